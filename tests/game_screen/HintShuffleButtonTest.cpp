// The hint counter, the shuffle indicators and their unlimited badges, showing the counts they are
// given (the play session's).
#include <gtest/gtest.h>

#include "game_screen/HintButton.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace mahjong;

namespace {
class HintShuffleButtonTest : public testsupport::SceneTest {
 protected:
  HintButton& hintButton(int startingHints) {
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject("HintButton");
    o.addComponent<BoxCollider2D>();
    HintButton& b = o.addComponent<HintButton>();
    // Set inside the build scope, so the button has its starting count before the scene is
    // finished.
    b.startingHints = startingHints;
    // The dash marks a counter that nobody has written to. The test for large starting counts
    // relies on it, so it must not be a text the button could show.
    scene().createObject("CounterText", &o).addComponent<TextMesh>().text = "-";
    scene().createObject("UnlimitedIndicator", &o);
    return b;
  }
  ShuffleButton& shuffleButton(int indicatorCount) {
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject("ShuffleButton");
    ShuffleButton& b = o.addComponent<ShuffleButton>();
    for (int i = 0; i < indicatorCount; ++i) {
      // Named Indicator1, Indicator2 and so on, each with an Unused and a Used sprite of which one
      // should be enabled at a time.
      SceneObject& ind = scene().createObject("Indicator" + std::to_string(i + 1), &o);
      scene().createObject("Unused", &ind).addComponent<SpriteRenderer>();
      scene().createObject("Used", &ind).addComponent<SpriteRenderer>();
    }
    scene().createObject("Unlimited", &o);  // not "...Indicator": that would count as a slot too
    return b;
  }
  std::string counter(HintButton& b) { return b.gameObject().find("CounterText")->getComponent<TextMesh>()->text; }
  // "U" unused, "X" used, "-" hidden, per indicator.
  static std::string indicators(ShuffleButton& b) {
    std::string out;
    for (auto& ind : b.indicators) {
      // Checked first, because the sprites of a hidden indicator say nothing about its state.
      if (!ind->activeSelf()) {
        out += '-';
        continue;
      }
      bool unused = ind->find("Unused")->getComponent<SpriteRenderer>()->enabled();
      bool used = ind->find("Used")->getComponent<SpriteRenderer>()->enabled();
      // Both sprites on or both off gives a question mark. No expected string contains one, so
      // such a state fails the comparison and shows up in its message.
      out += unused && !used ? 'U' : used && !unused ? 'X' : '?';
    }
    return out;
  }
};
}  // namespace

TEST_F(HintShuffleButtonTest, TheCounterShowsTheCountItIsGivenAndTheUnlimitedBadgeEmptiesIt) {
  HintButton& b = hintButton(1);
  // No call to show has been made yet, so the 1 comes from startingHints alone.
  EXPECT_EQ(counter(b), "1") << "the count a game starts with";
  b.show(0, false);
  EXPECT_EQ(counter(b), "0");
  EXPECT_FALSE(b.unlimitedIndicator->activeSelf());
  // The count is 0 as before, so the flag alone empties the text and brings up the badge.
  b.show(0, true);
  EXPECT_EQ(counter(b), "");
  EXPECT_TRUE(b.unlimitedIndicator->activeSelf());
}

TEST_F(HintShuffleButtonTest, AStartingCountOfAHundredOrMoreNeverTouchesTheCounter) {
  HintButton& b = hintButton(100);
  // 99 is below a hundred, yet the dash stays: the starting count decides, not the count being
  // shown.
  b.show(99, false);
  EXPECT_EQ(counter(b), "-");
  EXPECT_FALSE(b.unlimitedIndicator->activeSelf());
}

TEST_F(HintShuffleButtonTest, IndicatorsShowTheShufflesLeftAndSpentAndHideForTheUnlimitedBadge) {
  struct Case {
    int indicators, total, remaining;
    const char* shown;
  };
  // Indicators fill from the left: shuffles left, then shuffles spent, then hidden slots beyond
  // the total. With 3 indicators, a total of 2 and 1 remaining, that gives U, X and a dash. A
  // remaining count of -1 reads like 0.
  const Case cases[] = {
      {2, 2, 2, "UU"}, {2, 2, 1, "UX"}, {2, 2, 0, "XX"}, {2, 2, -1, "XX"}, {3, 2, 1, "UX-"}, {3, 2, 2, "UU-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ShuffleButton& b = shuffleButton(c.indicators);
    // Until a total is set and a count shown, all indicators are hidden, so two of them read as
    // two dashes.
    EXPECT_EQ(indicators(b), std::string(static_cast<size_t>(c.indicators), '-'));
    b.setNumberOfTotalShuffles(c.total);
    b.show(c.remaining, false);
    EXPECT_EQ(indicators(b), c.shown);
    // The next round builds another object of the same name, so this one has to go first.
    scene().destroyImmediate(b.gameObject());
  }
  ShuffleButton& b = shuffleButton(2);
  b.setNumberOfTotalShuffles(2);
  // Showing the spent state first proves that the dashes further down come from the unlimited flag
  // and not from indicators that were hidden all along.
  b.show(0, false);
  EXPECT_EQ(indicators(b), "XX");
  EXPECT_FALSE(b.unlimitedIndicator->activeSelf());
  b.show(0, true);
  EXPECT_EQ(indicators(b), "--");
  EXPECT_TRUE(b.unlimitedIndicator->activeSelf());
}
