// Every label of the bar in its box, on every screen shape the game is checked on and in every
// language the game ships: the clock past an hour inside its pill and clear of the clock face, a
// long board title between the timer (or the counts) and the buttons, the counts clear of both,
// nothing out of the safe area.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BoardSceneTest.h"
#include "content/BoardsLoader.h"
#include "game_screen/GameUI.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "support/BoardScreenProbe.h"
#include "support/GameTexts.h"
#include "support/ScreenShapes.h"
#include "text/Texts.h"
#include "ui/FittedText.h"
#include "util/BoardsData.h"
#include "util/PlaySettings.h"

using namespace engine;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {

// The number of characters of a UTF-8 text.
size_t characters(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The longest name of the game's boards in the language spoken.
std::string longestBoardName() {
  std::string longest;
  for (const mahjong::BoardData& b : mahjong::content::BoardsLoader::gameBoards())
    if (const std::string n = mahjong::shownBoardName(b); characters(n) > characters(longest)) {
      longest = n;
    }
  return longest;
}

struct Box {
  float x0, y0, x1, y1;  // screen pixels
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "[" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}
bool overlap(const Box& a, const Box& b) {
  constexpr float e = 0.5f;
  return a.x0 < b.x1 - e && b.x0 < a.x1 - e && a.y0 < b.y1 - e && b.y0 < a.y1 - e;
}

class BarFitTest : public BoardSceneTest {
 protected:
  Camera& gui() { return *scene().find("GUICamera")->getComponent<Camera>(); }
  Box onScreen(const Renderer& r) {
    const Bounds b = r.bounds();
    const Vec3 lo = gui().worldToScreenPoint(b.min()), hi = gui().worldToScreenPoint(b.max());
    return {lo.x, lo.y, hi.x, hi.y};
  }
  Box of(std::string_view path) {
    SceneObject* o = scene().find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    if (auto* t = o->getComponent<TextMesh>()) return onScreen(*t);
    return onScreen(*o->getComponent<SpriteRenderer>());
  }
};

}  // namespace

TEST_F(BarFitTest, TheClockTheTitleAndTheCountsStayInTheirPlacesWithTheLongestWords) {
  for (const std::string& language : testsupport::gameLanguages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(mahjong::Texts::use(testsupport::gameLocaleDirectory(), language));
    mahjong::PlaySettings::setBoardCounts(true);
    // The longest title of the game's boards, and a board added by the player with a long name
    // (which may be shortened).
    const std::string name = longestBoardName();
    const std::string gameTitle = mahjong::Texts::format("bar.title", {{"number", "24"}, {"name", name}});
    const std::string addedTitle =
        mahjong::Texts::format("bar.title", {{"number", "31"}, {"name", "Twin Towers of the Old Garden"}});
    // The counts as they come (never switched: on by default), then switched off.
    for (bool counts : {true, false}) {
      if (!counts) mahjong::PlaySettings::setBoardCounts(false);
      for (const testsupport::ScreenShape& shape : testsupport::kScreenShapes)
        for (const std::string& longTitle : {gameTitle, addedTitle}) {
          SCOPED_TRACE(std::string(shape.what) + (counts ? ", counts as they come, " : ", counts off, ") + longTitle);
          const bool added = longTitle == addedTitle;
          shape.apply();
          build(gameBoard(3));
          ASSERT_TRUE(board().isBoardReady());
          the<mahjong::GameUI>().setBoardTitle(longTitle);
          advance(1.5);  // the bar's slide
          // The clock past an hour, fitted as the board writes it.
          SceneObject* time = scene().find("Bar/Timer/Text");
          ASSERT_NE(time, nullptr);
          time->getComponent<TextMesh>()->setText("07:03:41");
          time->getComponent<mahjong::FittedText>()->fit();

          const Rect safe = Screen::safeArea();
          const Box pill = of("Bar/Timer/Panel");
          const Box clock = of("Bar/Timer/Text");
          // The pill's clock face is its left 52 of 180 pixels.
          const float face = pill.x0 + (pill.x1 - pill.x0) * 52 / 180;
          EXPECT_GE(clock.x0, face) << clock << " clear of the clock face of " << pill;
          EXPECT_LE(clock.x1, pill.x1) << clock << " in " << pill;
          EXPECT_GE(clock.y0, pill.y0);
          EXPECT_LE(clock.y1, pill.y1);
          EXPECT_GE(pill.x0, safe.x);

          std::vector<std::pair<const char*, Box>> parts = {{"timer", pill}};
          for (const char* button : {"UndoButton", "RedoButton", "ShuffleButton", "HintButton", "OptionsButton"})
            parts.push_back({button, of(std::string("Bar/") + button)});
          SceneObject* title = scene().find("Bar/BoardTitle");
          SceneObject* countsText = scene().find("Bar/BoardCounts");
          if (title) parts.push_back({"title", onScreen(*title->getComponent<TextMesh>())});
          if (countsText) parts.push_back({"counts", onScreen(*countsText->getComponent<TextMesh>())});
          // The title always shows where the counts are off; beside the counts the bar keeps room for
          // at least the board's name.
          if (!counts) {
            EXPECT_NE(title, nullptr) << "the title is shown";
          }
          if (title) {
            EXPECT_GE(title->getComponent<TextMesh>()->characterSize * 10, 0.36f * 0.8f - 1e-4f) << "readable";
            if (!added) {
              EXPECT_NE(title->getComponent<TextMesh>()->text.find(name), std::string::npos)
                  << title->getComponent<TextMesh>()->text << ": at least the name, whole";
            }
          }
          for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GE(parts[i].second.x0, safe.x - 0.5f) << parts[i].first;
            EXPECT_LE(parts[i].second.x1, safe.xMax() + 0.5f) << parts[i].first;
            for (size_t j = i + 1; j < parts.size(); ++j)
              EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
                  << parts[i].first << " " << parts[i].second << " over " << parts[j].first << " " << parts[j].second;
          }
          if (counts && !added) {
            // On by default wherever they fit: every shape here has room for them beside the name.
            EXPECT_NE(countsText, nullptr) << "the counts show";
            EXPECT_NE(title, nullptr) << "and the title beside them";
          }
          clearScene();
          Screen::clearSafeArea();
          Device::setModel("");
        }
    }
  }
  testsupport::useGameEnglish();
}

TEST_F(BarFitTest, TheLostBoardNoticeCoversNoTileAndStaysInTheBarOnEveryScreen) {
  for (const std::string& language : testsupport::gameLanguages())
    for (const testsupport::ScreenShape& shape : testsupport::kScreenShapes) {
      SCOPED_TRACE(language + ", " + shape.what);
      ASSERT_TRUE(mahjong::Texts::use(testsupport::gameLocaleDirectory(), language));
      shape.apply();
      build(gameBoard(3));
      ASSERT_TRUE(board().isBoardReady());
      advance(1.5);
      // Its place does not hang on the verdict: shown as the board shows it (which takes it away
      // again in its next frame, the position being clearable), and laid out as the bar does.
      scene().findIncludingInactive("LostBoardNotice")->setActive(true);
      the<mahjong::GameUI>().layOutCounts();
      const Box ground = onScreen(*scene().find("LostBoardNotice")->getComponent<QuadRenderer>());
      const Box words = of("LostBoardNotice/Text");
      const Box undo = of("LostBoardNotice/UndoToClearableButton");
      // Inside its ground, apart, and clear of the timer and the row of buttons.
      for (const Box& part : {words, undo}) {
        EXPECT_GE(part.x0, ground.x0 - 0.5f) << part << " in " << ground;
        EXPECT_LE(part.x1, ground.x1 + 0.5f) << part << " in " << ground;
        EXPECT_GE(part.y0, ground.y0 - 0.5f) << part << " in " << ground;
        EXPECT_LE(part.y1, ground.y1 + 0.5f) << part << " in " << ground;
      }
      EXPECT_FALSE(overlap(words, undo)) << words << " over " << undo;
      for (const char* other :
           {"Bar/Timer/Panel", "Bar/UndoButton", "Bar/RedoButton", "Bar/ShuffleButton", "Bar/HintButton"})
        EXPECT_FALSE(overlap(ground, of(other))) << other;
      EXPECT_GE(words.y1 - words.y0, 0.28f * 0.85f * Screen::height() / 10 * 0.99f) << "readable";
      // No tile under it: each tile's footprint, with its side, on the screen.
      const Camera& world = *Camera::main();
      const float s = scene().find("TilesContainer")->transform().lossyScale().x;
      const float w = board().tileWidth() * s, h = board().tileHeight() * s;
      int tiles = 0;
      for (const auto& t : board().unmatchedTiles()) {
        const Vec3 p = t->transform().position();
        const Vec3 lo = world.worldToScreenPoint({p.x - w / 2, p.y - h / 2 - w / 8, p.z});
        const Vec3 hi = world.worldToScreenPoint({p.x + w / 2 + w / 8, p.y + h / 2, p.z});
        EXPECT_FALSE(overlap(ground, {lo.x, lo.y, hi.x, hi.y})) << "a tile under the notice";
        ++tiles;
      }
      EXPECT_EQ(tiles, 144);
      // The title and the counts make way.
      EXPECT_EQ(scene().find("Bar/BoardTitle"), nullptr);
      EXPECT_EQ(scene().find("Bar/BoardCounts"), nullptr);
      clearScene();
      Screen::clearSafeArea();
      Device::setModel("");
    }
  testsupport::useGameEnglish();
}

TEST_F(BarFitTest, TheTimeAHintOrAShuffleAddsShowsAtTheClockAtOnce) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(1.5);
  struct Case {
    const char* what;
    std::function<void()> press;
    const char* shown;
    int seconds;
  };
  const Case cases[] = {
      {"a hint", [&] { probe(b).onHintButtonClicked(); }, "+30 s", 30},
      {"a shuffle", [&] { probe(b).onShuffleButtonClicked(); }, "+120 s", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    probe(b).UpdateTime();
    const int before = probe(b).gameLengthMilliseconds();
    c.press();
    // In the same frame: the clock has the seconds, and the words stand in the time's place.
    EXPECT_GE(probe(b).gameLengthMilliseconds() - before, c.seconds * 1000);
    SceneObject* penalty = scene().find("Bar/Timer/PenaltyText");
    ASSERT_NE(penalty, nullptr);
    EXPECT_EQ(penalty->getComponent<TextMesh>()->text, c.shown);
    EXPECT_EQ(scene().find("Bar/Timer/Text")->getComponent<TextMesh>()->color.a, 0) << "the time makes way";
    const Box words = onScreen(*penalty->getComponent<TextMesh>());
    const Box pill = of("Bar/Timer/Panel");
    EXPECT_GE(words.x0, pill.x0 + (pill.x1 - pill.x0) * 52 / 180 - 0.5f) << "on the pill, clear of its clock face";
    EXPECT_LE(words.x1, pill.x1 + 0.5f);
    advance(mahjong::GameUI::kPenaltySeconds + 0.2);
    EXPECT_EQ(scene().find("Bar/Timer/PenaltyText"), nullptr) << "briefly";
    EXPECT_EQ(scene().find("Bar/Timer/Text")->getComponent<TextMesh>()->color.a, 1);
    stepUntilSettled();
  }
}
