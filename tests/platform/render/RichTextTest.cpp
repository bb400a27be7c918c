// Splitting rich text into styled runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/RichText.h"

using namespace engine;

namespace {
// A run written compactly: its text, then b for bold, #rrggbb for a colour, sN for a size, or
// "\n" alone for a line break.
std::string describe(const TextRun& r) {
  if (r.lineBreak) return "\\n";
  std::string s = std::string(r.text);
  if (r.bold) s += "|b";
  if (r.hasColor) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<int>(r.color.r * 255 + 0.5f),
                  static_cast<int>(r.color.g * 255 + 0.5f), static_cast<int>(r.color.b * 255 + 0.5f));
    s += std::string("|") + hex;
  }
  if (r.size) s += "|s" + std::to_string(r.size);
  return s;
}
std::vector<std::string> runs(std::string_view text, bool rich = true) {
  std::vector<TextRun> out;
  parseRichText(text, rich, out);
  std::vector<std::string> d;
  for (const TextRun& r : out) d.push_back(describe(r));
  return d;
}
}  // namespace

TEST(RichText, TagsStyleTheirRunsAndNest) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"plain", {"plain"}},
      {"a <b>bold</b> word", {"a ", "bold|b", " word"}},
      {"<color=#ff8000>orange <b>and bold</b></color>!", {"orange |#ff8000", "and bold|b|#ff8000", "!"}},
      {"<size=24>small</size> big", {"small|s24", " big"}},
      {"two\nlines", {"two", "\\n", "lines"}},
      {"<b>x\ny</b>", {"x|b", "\\n", "y|b"}},
      // Anything that is not a well-formed tag of the subset is shown as written.
      {"1 < 2 and <i>italic</i>", {"1 < 2 and <i>italic</i>"}},
      {"<color=red>x</color>", {"<color=red>x</color>"}},
      {"<size=big>x", {"<size=big>x"}},
      {"x</b>", {"x</b>"}},
      {"<b>unclosed", {"unclosed|b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(runs(c.text), c.expected) << c.text;
}

TEST(RichText, PlainModeKeepsTagsAsTextAndStillBreaksLines) {
  EXPECT_EQ(runs("<b>a</b>\nb", false), (std::vector<std::string>{"<b>a</b>", "\\n", "b"}));
}

TEST(RichText, Utf8DecodesAndBrokenSequencesBecomeReplacementCharacters) {
  const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x80\x84\xC3";  // a é € 🀄, then a cut-off sequence
  std::vector<uint32_t> cps;
  for (size_t i = 0; i < s.size();) cps.push_back(nextCodepoint(s, i));
  EXPECT_EQ(cps, (std::vector<uint32_t>{'a', 0xE9, 0x20AC, 0x1F004, 0xFFFD}));
}
