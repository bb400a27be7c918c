// Every character of every shipped text has a glyph in the game's fonts: no language shows a '?'
// where a letter should be. The fonts are the ones the game draws with (DejaVu Sans, and the CJK
// font of the faces for the characters DejaVu lacks), opened from the build's data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/backends/sdl/TtfFontRasterizer.h"
#include "support/GameTexts.h"
#include "text/Catalogue.h"
#include "text/Languages.h"

using namespace mahjong;

namespace {

// The code points of a UTF-8 text; a malformed byte is U+FFFD (which no catalogue should hold).
std::vector<uint32_t> codepoints(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    uint32_t cp = length == 1 ? c : c & (0x7f >> length);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

// The characters of `text` that no font of the game has, regular or bold (titles and buttons are
// bold). Line breaks are not drawn.
std::set<uint32_t> missingGlyphs(engine::sdl::TtfFontRasterizer& fonts, const std::string& text) {
  std::set<uint32_t> missing;
  for (uint32_t cp : codepoints(text)) {
    if (cp == '\n') continue;
    if (!fonts.provides(cp, false) || !fonts.provides(cp, true)) missing.insert(cp);
  }
  return missing;
}

std::string hex(const std::set<uint32_t>& cps) {
  std::string out;
  char buf[16];
  for (uint32_t cp : cps) {
    std::snprintf(buf, sizeof buf, " U+%04X", cp);
    out += buf;
  }
  return out;
}

class FontCoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::setDataDirectory(MAHJONG_TEST_DATA_DIR);
    fonts_ = engine::sdl::TtfFontRasterizer::open();
    ASSERT_NE(fonts_, nullptr);
    ASSERT_TRUE(fonts_->hasCjkFont()) << "the CJK font is not in the data folder";
  }
  std::shared_ptr<engine::sdl::TtfFontRasterizer> fonts_;
};

}  // namespace

TEST_F(FontCoverageTest, EveryCharacterOfEveryCatalogueHasAGlyph) {
  int catalogues = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testsupport::gameLocaleDirectory())) {
    if (entry.path().extension() != ".mo") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::string error;
    std::optional<Catalogue> c = Catalogue::load(entry.path().string(), &error);
    ASSERT_TRUE(c) << error;
    ++catalogues;
    for (const std::string& key : c->keys())
      for (const std::string& form : *c->forms(key)) {
        const std::set<uint32_t> missing = missingGlyphs(*fonts_, form);
        EXPECT_TRUE(missing.empty()) << key << ": \"" << form << "\" has no glyph for" << hex(missing);
      }
  }
  EXPECT_GE(catalogues, 4);
}

TEST_F(FontCoverageTest, TheOptionsNameEveryLanguageInItsOwnScript) {
  for (const Languages::Language& language : Languages::shipped()) {
    const std::set<uint32_t> missing = missingGlyphs(*fonts_, language.nativeName);
    EXPECT_TRUE(missing.empty()) << language.code << ": " << language.nativeName << hex(missing);
  }
  // Kana, Hangul and both Chinese scripts, which only the CJK font has.
  EXPECT_TRUE(missingGlyphs(*fonts_, "ひらがな カタカナ 한글 简体 繁體 「」、。").empty());
}

TEST_F(FontCoverageTest, AScriptNoFontHasIsFound) {
  // Devanagari and Thai: scripts the game does not ship, which would need a font of their own.
  EXPECT_EQ(missingGlyphs(*fonts_, "क ก"), (std::set<uint32_t>{0x0915, 0x0E01}));
}
