// A text fitted into its room never has a word cut: a little smaller first, then on two lines where
// the room is high enough, then its last words left out for an ellipsis, and last, where not even
// its first word fits, smaller than the least size but whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextFit.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
class TextFitTest : public testsupport::SceneTest {
 protected:
  TextMesh& mesh() { return scene().createObject("Label").addComponent<TextMesh>(); }
};
}  // namespace

TEST_F(TextFitTest, EachWayOfFittingKeepsEveryWordItShowsWholeInsideTheRoom) {
  const std::string ellipsis = "\xE2\x80\xA6";
  struct Case {
    const char* what;
    std::string words;
    float width, height;  // in units of the words' width at line height 1
    std::string shown;    // with the line break as a space
    bool fits, twoLines, atOrAboveLeast;
  } cases[] = {
      {"it fits", "Werbung und Datenschutz", 1.1f, 0, "Werbung und Datenschutz", true, false, true},
      {"a little smaller", "Werbung und Datenschutz", 0.9f, 0, "Werbung und Datenschutz", true, false, true},
      {"on two lines", "Werbung und Datenschutz", 0.6f, 2.6f, "Werbung und Datenschutz", true, true, true},
      {"Japanese on two lines, between two characters", "もうクリアできません", 0.6f, 2.6f, "もうクリア できません",
       true, true, true},
      {"its last words left out", "Werbung und Datenschutz", 0.5f, 0, "Werbung und" + ellipsis, false, false, true},
      {"one long word, smaller and whole", "Datenschutzeinstellungen", 0.3f, 0, "Datenschutzeinstellungen", false,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextMesh& m = mesh();
    const float whole = measureText(m, c.words, 1.0f);
    ASSERT_GT(whole, 0);
    const TextFitRule rule{c.width * whole, c.height, 1.0f, 0.8f};
    EXPECT_EQ(fitText(m, c.words, rule), c.fits);
    std::string shown = m.text;
    for (char& ch : shown)
      if (ch == '\n') ch = ' ';
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(m.text.find('\n') != std::string::npos, c.twoLines);
    EXPECT_LE(m.measure().x, rule.width) << "inside the room";
    const float lineHeight = m.characterSize * 10;
    EXPECT_EQ(lineHeight >= rule.lineHeight * rule.leastScale - 1e-4f, c.atOrAboveLeast) << lineHeight;
  }
}
