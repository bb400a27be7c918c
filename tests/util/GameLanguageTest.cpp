// The language of a run: the command line's, else the one saved in the options, else the closest to
// the device's, else English; a choice in the options is saved and spoken at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/device/Device.h"
#include "support/GameTexts.h"
#include "support/SceneTest.h"
#include "text/Texts.h"
#include "util/GameLanguage.h"

using namespace engine;
using namespace mahjong;

namespace {
class GameLanguageTest : public testsupport::SceneTest {
 protected:
  ~GameLanguageTest() override {
    Device::setHooks({});
    testsupport::useGameEnglish();
  }
  static void deviceSays(std::vector<std::string> languages) {
    Device::Hooks hooks;
    hooks.preferredLanguages = [languages] { return languages; };
    Device::setHooks(std::move(hooks));
  }
};
}  // namespace

TEST_F(GameLanguageTest, TheCommandLineThenTheSavedChoiceThenTheDeviceThenEnglish) {
  struct Case {
    const char* what;
    std::string commandLine, saved;
    std::vector<std::string> device;
    const char* chosen;
  } cases[] = {
      {"nothing known", "", "", {}, "en"},
      {"the device's first it ships", "", "", {"sv-SE", "de-AT", "fr"}, "de"},
      {"the device's Chinese by its region", "", "", {"zh-TW"}, "zh-Hant"},
      {"the saved choice over the device", "", "fr", {"de-DE"}, "fr"},
      {"a saved choice no longer shipped follows the device", "", "tlh", {"es-MX"}, "es"},
      {"the command line over all", "ja", "fr", {"de-DE"}, "ja"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().deleteAll();
    if (!c.saved.empty()) store().setString(GameLanguage::kSettingKey, c.saved);
    deviceSays(c.device);
    EXPECT_EQ(GameLanguage::choose(c.commandLine), c.chosen);
  }
}

TEST_F(GameLanguageTest, AChoiceInTheOptionsIsSavedSpokenAtOnceAndTheButtonGoesRoundTheLanguages) {
  Assets::setDataDirectory(MAHJONG_TEST_DATA_DIR);
  GameLanguage::chooseAndSave("de");
  EXPECT_EQ(store().getString(GameLanguage::kSettingKey), "de");
  EXPECT_EQ(Texts::language(), "de");
  EXPECT_EQ(Texts::get("title.play"), "Spielen");
  EXPECT_EQ(GameLanguage::choose(), "de") << "the next run speaks it too";
  // The button steps to the next language the build has a catalogue of, and after the last back
  // to English: never to one without a catalogue, which would speak English and stay there.
  std::vector<std::string> round{"de"};
  for (int i = 0; i < 30 && (round.size() == 1 || round.back() != "de"); ++i) {
    GameLanguage::chooseAndSave(GameLanguage::next());
    EXPECT_EQ(Texts::language(), store().getString(GameLanguage::kSettingKey)) << "spoken as saved";
    round.push_back(Texts::language());
  }
  for (const std::string& code : testsupport::gameLanguages())
    EXPECT_NE(std::find(round.begin(), round.end(), code), round.end()) << code << " is on the way round";
  EXPECT_EQ(round.back(), "de") << "round to where it began";
  EXPECT_EQ(round.size(), testsupport::gameLanguages().size() + 1);
}
