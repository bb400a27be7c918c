// The catalogue check: no text the player sees is without its entry. A language's catalogue has
// every text English has, with the same placeholders; every key the code names is in the
// template; and every screen, built in a marked copy of English, shows only texts that came
// through the catalogue (a literal typed into a builder would show unmarked).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/GDPRDialogTemplate.h"
#include "content/Game.h"
#include "content/GameDialogs.h"
#include "content/HelpTexts.h"
#include "content/MenuLayer.h"
#include "content/OptionsScreens.h"
#include "content/RateDialogTemplate.h"
#include "content/TutorialDialog.h"
#include "platform/render/Renderer.h"
#include "services/GDPRDialogController.h"
#include "support/DialogsScene.h"
#include "support/GameTexts.h"
#include "support/SceneTest.h"
#include "text/Catalogue.h"
#include "text/CatalogueCheck.h"
#include "text/Languages.h"
#include "text/Texts.h"
#include "util/ObjectNames.h"

using namespace engine;
using namespace mahjong;

namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

Catalogue load(const std::string& path) {
  std::string error;
  std::optional<Catalogue> c = Catalogue::load(path, &error);
  EXPECT_TRUE(c) << path << ": " << error;
  return c ? std::move(*c) : Catalogue{};
}

bool mentions(const std::vector<std::string>& problems, const std::string& words) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(words) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The languages the build compiled besides English (data/locale/<code>.mo).
std::vector<std::string> gameLanguages() {
  std::vector<std::string> codes = testsupport::gameLanguages();
  codes.erase(codes.begin());
  return codes;
}

std::string fixture(const char* code) {
  return std::string(MAHJONG_TEST_LOCALE_DIR) + "/" + code + ".mo";
}

}  // namespace

TEST(CatalogueCheckTest, EachFaultOfACatalogueIsFoundAndNamed) {
  const Catalogue english = load(fixture("en"));
  const std::vector<std::string> bad = CatalogueCheck::compare(english, load(fixture("bad")), "xx");
  EXPECT_TRUE(mentions(bad, "xx: hud.shuffle: no translation")) << joined(bad);
  EXPECT_TRUE(mentions(bad, "xx: hud.moves_left: English has plural forms")) << joined(bad);
  EXPECT_TRUE(mentions(bad, "xx: win.game_number: placeholders {board}, {numero} where English has {board}, {number}"))
      << joined(bad);
  EXPECT_TRUE(mentions(bad, "xx: gone.from.english: a text English no longer has")) << joined(bad);
  EXPECT_EQ(bad.size(), 4u) << joined(bad);
  // A sound catalogue that leaves one text to English is told about that one alone.
  const std::vector<std::string> ru = CatalogueCheck::compare(english, load(fixture("ru")), "ru");
  EXPECT_EQ(ru, std::vector<std::string>{"ru: only.english: no translation"});
  EXPECT_TRUE(CatalogueCheck::compare(english, english, "en").empty());
}

TEST(CatalogueCheckTest, PlaceholdersAreTheNamesInBracesButNotDoubledBraces) {
  EXPECT_EQ(CatalogueCheck::placeholders("{n} of {board}, {n} again"), (std::set<std::string>{"board", "n"}));
  EXPECT_EQ(CatalogueCheck::placeholders("{{literal}} and {x"), std::set<std::string>{});
}

TEST(CatalogueCheckTest, EveryLanguageTheGameShipsHasEveryEnglishTextWithItsPlaceholders) {
  const Catalogue english = load(testsupport::gameLocaleDirectory() + "/en.mo");
  EXPECT_GT(english.keys().size(), 150u);
  const std::vector<std::string> languages = gameLanguages();
  for (const char* code : {"de", "es", "fr"})
    EXPECT_NE(std::find(languages.begin(), languages.end(), code), languages.end()) << code;
  for (const std::string& code : languages) {
    const std::vector<std::string> problems =
        CatalogueCheck::compare(english, load(testsupport::gameLocaleDirectory() + "/" + code + ".mo"), code);
    EXPECT_TRUE(problems.empty()) << joined(problems);
  }
}

TEST(CatalogueCheckTest, EveryKeyTheCodeNamesIsInTheTemplate) {
  const std::string pot = readAll(std::string(MAHJONG_TEST_SOURCE_DIR) + "/../po/mahjong.pot");
  std::set<std::string> keys, prefixes;
  const std::regex context(R"re(msgctxt "([^"]+)")re");
  for (auto it = std::sregex_iterator(pot.begin(), pot.end(), context); it != std::sregex_iterator(); ++it) {
    keys.insert((*it)[1]);
    prefixes.insert((*it)[1].str().substr(0, (*it)[1].str().find('.')));
  }
  ASSERT_GT(keys.size(), 150u);
  // Any literal of the keys' shape ("bar.counts.moves") whose first part is one of the template's.
  const std::regex literal(R"re("([a-z_]+(?:\.[a-z0-9_]+)+)")re");
  int named = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(MAHJONG_TEST_SOURCE_DIR) + "/../src")) {
    const std::string ext = entry.path().extension().string();
    // The services' settings file has keys of that shape of its own.
    if ((ext != ".cpp" && ext != ".h") || entry.path().string().find("services/ads") != std::string::npos) continue;
    const std::string code = readAll(entry.path());
    for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it) {
      const std::string key = (*it)[1];
      if (!prefixes.count(key.substr(0, key.find('.')))) continue;
      ++named;
      EXPECT_TRUE(keys.count(key)) << entry.path().filename().string() << " names " << key
                                   << ", which po/mahjong.pot does not have";
    }
  }
  EXPECT_GT(named, 150);
}

namespace {

class ScreensSpeakTheCatalogueTest : public testsupport::SceneTest {
 protected:
  ScreensSpeakTheCatalogueTest() {
    content::registerScenes();
    testsupport::registerDialogsScene();
  }
  ~ScreensSpeakTheCatalogueTest() override {
    SceneLoader::clearRegistry();
    content::applyLaunchSettings({});
    testsupport::useGameEnglish();
  }

  // Every screen a player meets, the game's board among them.
  static constexpr const char* kScreens[] = {"FirstScene",      "TitleScene", "LevelSelectScene",
                                             "TileSelectScene", "GameScene",  "Dialogs"};

  void open(const char* screen) {
    content::applyLaunchSettings({3, false, 0, "", ""});
    ASSERT_TRUE(SceneLoader::loadNow(screen)) << screen;
    advance(2.0);
  }

  // Every text of the scene, shown or not yet.
  std::vector<std::pair<std::string, std::string>> texts() {
    std::vector<std::pair<std::string, std::string>> out;
    std::vector<SceneObject*> objects;
    for (const auto& root : scene().roots()) objects.push_back(root.get());
    for (size_t k = 0; k < objects.size(); ++k) {
      for (size_t i = 0; i < objects[k]->childCount(); ++i) objects.push_back(&objects[k]->child(i));
      if (auto* t = objects[k]->getComponent<TextMesh>()) out.emplace_back(objects[k]->name(), t->text);
    }
    return out;
  }
};

// Texts no catalogue writes: numbers and times being counted, signs, the names of the fonts and
// libraries the acknowledgements thank, and the languages' own names on the options' language
// button (the marked English, which is none of them, is named by its code).
bool isLanguageFree(const std::string& text) {
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return !std::isalpha(c); })) return true;
  if (text == Texts::language()) return true;
  for (const Languages::Language& l : Languages::shipped())
    if (text == l.nativeName) return true;
  for (const auto& credits : {content::fontCredits(), content::libraryCredits()})
    for (const content::Credit& c : credits)
      if (text == c.what) return true;
  return false;
}

}  // namespace

TEST_F(ScreensSpeakTheCatalogueTest, EveryScreenFindsEveryTextItLooksUp) {
  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    Texts::forgetMissingKeys();
    open(screen);
    EXPECT_EQ(Texts::missingKeys(), std::vector<std::string>{}) << "looked up, and in no catalogue";
  }
}

TEST_F(ScreensSpeakTheCatalogueTest, EveryTextOnEveryScreenComesThroughTheCatalogue) {
  std::string error;
  std::optional<Catalogue> marked = Catalogue::load(fixture("pseudo"), &error);
  ASSERT_TRUE(marked) << error;
  std::optional<Catalogue> english = Catalogue::load(testsupport::gameLocaleDirectory() + "/en.mo", &error);
  ASSERT_TRUE(english) << error;
  Texts::use("pseudo", std::move(marked), std::move(english));
  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    open(screen);
    int checked = 0;
    for (const auto& [name, text] : texts()) {
      if (text.empty() || isLanguageFree(text)) continue;
      ++checked;
      EXPECT_NE(text.find("[["), std::string::npos) << name << " shows \"" << text << "\", not from the catalogue";
    }
    EXPECT_GT(checked, 0);
  }
}
