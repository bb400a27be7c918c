// Input state per frame, and the input-script format.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "support/SceneTest.h"

using namespace engine;

using InputTest = testsupport::SceneTest;

TEST_F(InputTest, EdgesLastOneFrameAndTheMouseCountsAsOneTouchWhileHeld) {
  // The press and the key go in before a single step, so that one frame must report both edges
  // together.
  pointerDown({10, 20});
  keyDown(Key::Escape);
  step();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  // Nothing new arrives before this step, so both edge reads turn false while the held reads stay
  // true, and the touch goes from Began to Stationary.
  step();
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_FALSE(Input::getKeyDown(Key::Escape));
  EXPECT_TRUE(Input::getKey(Key::Escape));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  // The touch outlives the button by one frame: the release frame still has a touch, with phase
  // Ended, and the count drops to 0 only on the step after it. Code that reads touches can
  // therefore see the end of each one.
  pointerUp({10, 20});
  step();
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoQuickTapsInOnePlaceMakeADoubleTap) {
  tap({100, 100});
  // This press is 2 pixels across and 1 pixel up or down from the first tap, which still counts as
  // the same place, so the count reaches 2.
  pointerDown({102, 101});
  step();
  EXPECT_EQ(Input::getTouch(0).tapCount, 2);
  pointerUp({102, 101});
  // The release is taken in at the start of this second, and the rest of the wait makes the next
  // press too late to join the count, which begins again at 1.
  advance(1.0);
  pointerDown({102, 101});
  step();
  EXPECT_EQ(Input::getTouch(0).tapCount, 1) << "too late for a double tap";
  // A drag is not a tap, so a press right after it starts a new count.
  pointerMove({300, 101});
  // The pointer travels 198 pixels (from x = 102 to x = 300) while held. The press that follows is
  // prompt and lands exactly where the release was, so the drag alone explains why its count is 1
  // and not 2.
  step();
  pointerUp({300, 101});
  step();
  pointerDown({300, 101});
  step();
  EXPECT_EQ(Input::getTouch(0).tapCount, 1);
}

TEST_F(InputTest, TheAxesFollowTheArrowKeysAndTheStick) {
  keyDown(Key::Right);
  keyDown(Key::Up);
  step();
  EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);
  EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
  keyUp(Key::Right);
  keyUp(Key::Up);
  // The keys are let go in the same frame that the stick reports, so the values read after the
  // step are the stick's own. They come through unchanged, even one as small as 0.1.
  InputEvent stick;
  stick.type = InputEvent::Type::PadAxes;
  stick.axisX = -0.8f;
  stick.axisY = 0.1f;
  Input::push(stick);
  step();
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.8f);
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.1f);
  // An axis name that is not known reads as 0 and does not fail.
  EXPECT_EQ(Input::getAxis("Nothing"), 0.0f);
}

TEST(InputScript, ParsesEveryActionAndReportsTheFirstBadLine) {
  std::string error;
  auto script = InputScript::parse(
      "# a comment\n"
      "0.5 down 640 400\n"
      "0.6 move 650 400   # trailing comment\n"
      "0.7 up 650 400\n"
      "1 tap 10 20\n"
      "2 key down Escape\n"
      "2.1 key up Escape\n"
      "3 key Return\n"
      "4 pad 0\n"
      "4.5 axis 1 0\n"
      "5 touch down 1 30 40\n"
      "6 wheel 640 400 -1\n",
      error);
  ASSERT_TRUE(script) << error;
  // The script has eleven action lines. Eight give one event each, and tap, "key Return" and "pad
  // 0" give a down and an up each, so 8 + 3 * 2 = 14.
  EXPECT_EQ(script->actions().size(), 14u);  // tap, key and pad presses are two events each

  struct Bad {
    const char* text;
    const char* message;
  };
  const Bad bad[] = {
      {"1 down 5\n", "line 1: expected x and y pixels after 'down'"},
      {"\n1 key down Banana\n", "line 2: unknown key 'Banana'"},
      {"x down 1 2\n", "line 1: expected a time in seconds"},
      {"1 jump\n", "line 1: unknown action 'jump'"},
      {"1 up 1 2 3\n", "line 1: unexpected '3' at the end of the line"},
      {"1 touch down 0 1 2\n", "line 1: touch fingers are numbered 1 to 9 (0 is the primary pointer)"},
      // Every action refuses what follows it alike, presses included.
      {"1 tap 10 20 junk\n", "line 1: unexpected 'junk' at the end of the line"},
      {"1 key Return junk\n", "line 1: unexpected 'junk' at the end of the line"},
      {"1 pad 0 junk\n", "line 1: unexpected 'junk' at the end of the line"},
      {"1 pad 0x\n", "line 1: expected 'pad down N', 'pad up N' or 'pad N'"},
      {"1 axis 0 1 2\n", "line 1: unexpected '2' at the end of the line"},
      {"1 axis 3 0\n", "line 1: axis values go from -1 to 1"},
      {"1 wheel 10 20\n", "line 1: expected x and y pixels and the notches (up positive) after 'wheel'"},
      {"1 wheel 10 20 nan\n", "line 1: expected x and y pixels and the notches (up positive) after 'wheel'"},
      {"1 wheel 10 20 1000\n", "line 1: a wheel turns at most 100 notches at once"},
      // Numbers are finite decimals: these would make actions that never come or land nowhere.
      {"nan tap 1 2\n", "line 1: expected a time in seconds"},
      {"inf key Return\n", "line 1: expected a time in seconds"},
      {"1 tap nan 2\n", "line 1: expected x and y pixels after 'tap'"},
      {"1 down 1e999 2\n", "line 1: expected x and y pixels after 'down'"},
  };
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(InputScript::parse(b.text, why));
    EXPECT_EQ(why, b.message);
  }
}

TEST(InputScript, LoadReadsOnlyRegularFilesOfAPageOrSo) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mahjong-input-script-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "good.txt") << "0 tap 1 2\n";
  // 2 << 20 is 2,097,152 bytes. All of them are '#', which would parse as one long comment, so the
  // size is the only ground for refusing this file.
  std::ofstream(dir / "huge.txt") << std::string(2 << 20, '#');
  struct Case {
    std::string path;
    bool loads;
    const char* because;
  };
  // The directory and the device both exist and must be turned down for their kind. Reading
  // /dev/zero would never reach an end, so the kind has to be checked before the contents are
  // read.
  const Case cases[] = {
      {(dir / "good.txt").string(), true, ""},
      {dir.string(), false, "it is not a regular file"},
      {"/dev/zero", false, "it is not a regular file"},
      {(dir / "absent.txt").string(), false, "there is no such file"},
      {(dir / "huge.txt").string(), false, "a script is at most"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = InputScript::load(c.path, error);
    EXPECT_EQ(script.has_value(), c.loads) << c.path;
    // Searching for an empty string succeeds at position 0, so the good file's row passes here
    // whatever the error holds. The other rows need their fragment somewhere in the message.
    EXPECT_NE(error.find(c.because), std::string::npos) << c.path << ": " << error;
  }
  std::filesystem::remove_all(dir);
}

TEST(InputScript, AnActionAtTimeZeroParsesAndEveryPressReleasesAtFiveHundredthsOfASecond) {
  using Type = InputEvent::Type;
  std::string error;
  // Four lines become seven actions: the tap, the key and the pad press each add a release 0.05 s
  // later, while "pad down" stays a single event.
  auto script = InputScript::parse("0 tap 10 20\n1 key Return\n2 pad 1\n2.5 pad down 0\n", error);
  ASSERT_TRUE(script) << error;
  // The key is Key::Count in rows that are not about a key, and the button is 0 in rows that are
  // not about a pad button. The loop compares every field in every row, so these unused fields
  // must keep their defaults too.
  struct Expected {
    double time;
    Type type;
    Key key;
    int button;
  };
  const Expected expected[] = {
      {0.0, Type::PointerDown, Key::Count, 0},   {0.05, Type::PointerUp, Key::Count, 0},
      {1.0, Type::KeyDown, Key::Return, 0},      {1.05, Type::KeyUp, Key::Return, 0},
      {2.0, Type::PadButtonDown, Key::Count, 1}, {2.05, Type::PadButtonUp, Key::Count, 1},
      {2.5, Type::PadButtonDown, Key::Count, 0},  // a plain "down" has no release of its own
  };
  const auto& actions = script->actions();
  // This has to stop the test when it fails, because the loop below runs over the actions and
  // indexes the expected table with the same number.
  ASSERT_EQ(actions.size(), std::size(expected));
  for (size_t i = 0; i < actions.size(); ++i) {
    SCOPED_TRACE(i);
    // Release times are sums such as 1 + 0.05, which a double may not hold exactly, hence the
    // small tolerance.
    EXPECT_NEAR(actions[i].time, expected[i].time, 1e-9);
    EXPECT_EQ(actions[i].event.type, expected[i].type);
    EXPECT_EQ(actions[i].event.key, expected[i].key);
    EXPECT_EQ(actions[i].event.button, expected[i].button);
  }
  EXPECT_EQ(actions[0].event.position, (Vec2{10, 20}));
  EXPECT_EQ(actions[1].event.position, (Vec2{10, 20})) << "a tap goes up where it went down";
}

TEST_F(InputTest, TheWheelsNotchesOfAFrameAddUpAndLastThatFrame) {
  EXPECT_EQ(Input::mouseScrollDelta(), 0);
  // Both events are pushed before one step, so the frame must report their sum, 1 + 0.5 = 1.5, and
  // not just the last one.
  for (float notches : {1.0f, 0.5f}) {
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.axisY = notches;
    wheel.position = {30, 40};
    Input::push(wheel);
  }
  step();
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.5f);
  EXPECT_EQ(Input::mouseScrollPosition(), (Vec2{30, 40}));
  EXPECT_FALSE(Input::getMouseButton(0)) << "a wheel presses nothing";
  // With no new wheel event the sum starts again from 0, so one turn of the wheel is not applied
  // twice.
  step();
  EXPECT_EQ(Input::mouseScrollDelta(), 0);
}

TEST_F(InputTest, AScriptPlaysItsEventsAtTheirTimesInScreenshotCoordinates) {
  Screen::setSize(800, 600);
  std::string error;
  auto script = InputScript::parse("0.1 down 100 50\n0.2 up 100 50\n", error);
  ASSERT_TRUE(script);
  engine().setInputScript(*script);
  advance(0.05);
  EXPECT_FALSE(Input::getMouseButton(0));
  // The two waits add up to 0.15 s, after the down at 0.1 and before the up at 0.2, so the button
  // is held here.
  advance(0.1);
  EXPECT_TRUE(Input::getMouseButton(0));
  // Scripts count y from the top of the picture, while the input state counts it from the bottom
  // of the screen: 600 - 50 = 550.
  EXPECT_EQ(Input::mousePosition(), (Vec2{100, 550}));
}
