// Catalogues as msgfmt compiles them from the translators' files: texts by key, plural forms by
// the language's own rule, English answering what a language lacks, and damaged files refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/GameTexts.h"
#include "text/Catalogue.h"
#include "text/Texts.h"

using mahjong::Catalogue;
using mahjong::Texts;

namespace {
std::string fixture(const std::string& name) {
  return std::string(MAHJONG_TEST_LOCALE_DIR) + "/" + name;
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Back to the game's English that every other test reads.
struct TextsReset {
  ~TextsReset() { testsupport::useGameEnglish(); }
};
}  // namespace

TEST(CatalogueTest, ALanguagesTextsAndPluralsComeByKeyAndEnglishAnswersWhatItLacks) {
  TextsReset reset;
  std::string error;
  ASSERT_TRUE(Texts::use(MAHJONG_TEST_LOCALE_DIR, "ru", &error)) << error;
  EXPECT_EQ(Texts::language(), "ru");
  EXPECT_EQ(Texts::get("hud.shuffle"), "Перемешать");
  EXPECT_EQ(Texts::plural("hud.moves_left", 1), "1 ход");
  EXPECT_EQ(Texts::plural("hud.moves_left", 3), "3 хода");
  EXPECT_EQ(Texts::plural("hud.moves_left", 16), "16 ходов");
  EXPECT_EQ(Texts::plural("hud.moves_left", 21), "21 ход");
  // The translation puts the placeholders in its own order.
  EXPECT_EQ(Texts::format("win.game_number", {{"number", "4711"}, {"board", "Черепаха"}}), "Черепаха: партия 4711");
  // Untranslated (an empty msgstr) and unknown keys.
  EXPECT_EQ(Texts::get("only.english"), "Not translated");
  EXPECT_EQ(Texts::get("no.such.key"), "no.such.key");

  ASSERT_TRUE(Texts::use(MAHJONG_TEST_LOCALE_DIR, "en", &error)) << error;
  EXPECT_EQ(Texts::plural("hud.moves_left", 1), "1 move");
  EXPECT_EQ(Texts::plural("hud.moves_left", 0), "0 moves");
}

TEST(CatalogueTest, AMissingLanguageFileLeavesTheGameInEnglishWithTheReason) {
  TextsReset reset;
  std::string error;
  EXPECT_FALSE(Texts::use(MAHJONG_TEST_LOCALE_DIR, "ko", &error));
  EXPECT_NE(error.find("ko.mo"), std::string::npos) << error;
  EXPECT_EQ(Texts::language(), "en");
  EXPECT_EQ(Texts::get("hud.shuffle"), "Shuffle");
}

TEST(CatalogueTest, ADamagedFileIsRefusedWithItsReasonNeverReadOutOfBounds) {
  const std::string good = bytesOf(fixture("ru.mo"));
  ASSERT_TRUE(Catalogue::fromMo(good));
  auto refusedWith = [](const std::string& bytes) {
    std::string error;
    EXPECT_FALSE(Catalogue::fromMo(bytes, &error));
    return error;
  };
  EXPECT_NE(refusedWith("").find("too short"), std::string::npos);
  EXPECT_NE(refusedWith(std::string(64, 'x')).find("signature"), std::string::npos);
  // Cut short: the tables point past the end.
  EXPECT_NE(refusedWith(good.substr(0, good.size() / 2)).find("outside"), std::string::npos);
  // An entry count far beyond the file.
  std::string counted = good;
  counted[8] = counted[9] = counted[10] = '\x7f';
  EXPECT_FALSE(refusedWith(counted).empty());
  // Every single byte of the tables flipped in turn: refused or read, never a crash (the sanitizers watch).
  for (std::size_t i = 8; i < 64 && i < good.size(); ++i) {
    std::string flipped = good;
    flipped[i] = static_cast<char>(~flipped[i]);
    (void)Catalogue::fromMo(flipped);
  }
}
