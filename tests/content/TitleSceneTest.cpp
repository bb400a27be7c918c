// The title scene as a player meets it: its boards and the back key, the menu layer's guard after
// an answer, the reset of all progress, the developer-mode sequence and the corner icons' places.
#include <gtest/gtest.h>

#include <functional>

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "board/SavedPosition.h"
#include "content/BoardsLoader.h"
#include "content/Game.h"
#include "content/HeadlessBoard.h"
#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "screens/HelpBoardController.h"
#include "screens/InfoBoardController.h"
#include "screens/OptionsBoardController.h"
#include "screens/TitleBoardController.h"
#include "screens/TitleScreenController.h"
#include "services/GDPRDialogController.h"
#include "support/SceneTest.h"
#include "ui/ButtonController.h"
#include "ui/ConfirmDialog.h"
#include "ui/GenericButton.h"
#include "ui/LoadingScreenController.h"
#include "ui/UIEvents.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"
#include "util/Util.h"

using namespace engine;
using namespace mahjong;

namespace {

// Plays the title through taps, keys and the wheel, and reads the outcome from the boards, the
// dialogs, the store and the name of the next scene. open() loads the scene and lets it settle;
// tapOn() finds an object by path, projects it through the camera that draws it and taps there.
// Values a test wants the scene to start with go into the store before open(). Scene registry,
// device model and developer mode are static, so they outlast a scene and are set back by the
// destructor or by the test that uses them.
class TitleSceneTest : public testsupport::SceneTest {
 protected:
  TitleSceneTest() {
    content::registerScenes();
    // A player on the title has answered the consent question (the first scene asks it).
    store().setString(GDPRDialogController::kChoiceKey, "npa");
  }
  ~TitleSceneTest() override {
    SceneLoader::clearRegistry();
    Device::setModel("");
  }
  void open() {
    ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
    advance(1.0);  // the fader clears and the title board has dropped in
  }
  // Dereferences what it finds, so the title scene must be the active one: call open() first.
  TitleScreenController& title() { return *scene().findObjectOfType<TitleScreenController>(); }
  // Looks among inactive objects too, so that a dialog that is not up can still be asked whether
  // it is shown.
  ConfirmDialog& dialog(const char* name) {
    return *scene().findIncludingInactive(name)->getComponent<ConfirmDialog>();
  }
  // The frontmost camera that draws an object, and a finger's tap on it, then its animation.
  static const Camera* cameraFor(const SceneObject& o) {
    // Stays null when no active camera sees the object's layer. The comparison is strict, so of
    // two cameras at the same depth the first in the list wins.
    const Camera* cam = nullptr;
    for (Camera* c : Camera::allCameras())
      if (c->isActiveAndEnabled() && c->seesLayer(o.layer()) && (!cam || c->depth > cam->depth)) cam = c;
    return cam;
  }
  // Every tap also lets 0.3 s pass, which the tests that time the guard after an answer count on.
  void tapOn(const std::string& path) {
    SceneObject* o = scene().find(path);
    ASSERT_NE(o, nullptr) << path;
    const Camera* cam = cameraFor(*o);
    ASSERT_NE(cam, nullptr) << path;
    tap(cam->worldToScreenPoint(o->transform().position()).xy());
    advance(0.3);
  }
  // Both tests are needed for a board that counts as up: visible by its own account and its object
  // switched on. No board at all reads as not up.
  bool titleBoardUp() {
    auto* board = scene().findObjectOfType<TitleBoardController>(true);
    return board && board->IsVisible() && board->gameObject().activeSelf();
  }
};

}  // namespace

TEST_F(TitleSceneTest, TheBackKeyReturnsFromEveryBoardAndOnTheTitleBoardAsksWhetherToLeave) {
  struct Case {
    const char* what;
    const char* button;  // what opens the board
    // A function, not a value, as it is asked once after the tap and again after Escape.
    std::function<bool()> boardUp;
  };
  const Case cases[] = {
      {"options", "TitleBoard/OptionsIcon",
       [this] { return scene().findObjectOfType<OptionsBoardController>(true)->IsVisible(); }},
      {"help", "TitleBoard/HelpButton",
       [this] { return scene().findObjectOfType<HelpBoardController>(true)->IsVisible(); }},
      {"information", "TitleBoard/InfoIcon",
       [this] { return scene().findObjectOfType<InfoBoardController>(true)->IsVisible(); }},
  };
  open();
  // The scene is not loaded again between the cases: each one must end on the title board, where
  // the next one's button is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tapOn(c.button);
    advance(1.2);
    ASSERT_TRUE(c.boardUp());
    EXPECT_FALSE(titleBoardUp());
    pressKey(Key::Escape);
    advance(1.2);
    EXPECT_FALSE(c.boardUp());
    EXPECT_TRUE(titleBoardUp());
    // One Escape does one thing: the press that closes a board must not also raise the title's
    // question.
    EXPECT_FALSE(dialog("ExitConfirmDialog").IsShown());
  }
  pressKey(Key::Escape);
  EXPECT_TRUE(dialog("ExitConfirmDialog").IsShown()) << "on the title board: leave the game?";
  EXPECT_EQ(UIEvents::visibleDialogCount, 1);
}

TEST_F(TitleSceneTest, ClicksAreIgnoredForHalfASecondAfterAnAnswerAndWorkAfter) {
  open();
  pressKey(Key::Escape);
  ASSERT_TRUE(dialog("ExitConfirmDialog").IsShown());
  tapOn("TitleBoard/PlayButton");
  EXPECT_TRUE(LoadingScreenController::nextSceneName.empty()) << "not while the question is up";

  tapOn("ExitConfirmDialog/NoButton");
  ASSERT_FALSE(dialog("ExitConfirmDialog").IsShown());
  // The count stays up after the dialog has gone, and it is this count, not the dialog, that holds
  // clicks back.
  ASSERT_GT(UIEvents::visibleDialogCount, 0) << "the tap that answered is still settling";
  tapOn("TitleBoard/PlayButton");  // 0.3 s after the answer
  EXPECT_TRUE(LoadingScreenController::nextSceneName.empty());
  // The two taps took 0.3 s each, so this brings the time since the answer to about 0.9 s, past
  // the half second.
  advance(0.3);
  EXPECT_EQ(UIEvents::visibleDialogCount, 0);
  tapOn("TitleBoard/PlayButton");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
}

TEST_F(TitleSceneTest, BackPressedAgainWhileTheQuestionIsUpAnswersItAndNeverLocksTheInterface) {
  open();
  UIEvents& events = *scene().findObjectOfType<UIEvents>();
  pressKey(Key::Escape);
  pressKey(Key::Escape);
  EXPECT_FALSE(dialog("ExitConfirmDialog").IsShown()) << "the second back key is the answer: stay";
  // Opened twice by any way in, the question is counted once.
  events.ShowExitConfirmDialog();
  // Were it counted twice, the one answer below would leave the count at 1 and the Play button
  // dead, which the last checks would show.
  events.ShowExitConfirmDialog();
  // Right goes to the other answer and Left comes back, so Return must give the answer that stays
  // in the game.
  pressKey(Key::Right);
  pressKey(Key::Left);
  pressKey(Key::Return);  // the safe answer is selected again
  EXPECT_FALSE(dialog("ExitConfirmDialog").IsShown());
  EXPECT_FALSE(Application::quitRequested());
  advance(0.6);
  EXPECT_EQ(UIEvents::visibleDialogCount, 0);
  tapOn("TitleBoard/PlayButton");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
}

TEST_F(TitleSceneTest, ErasingAllProgressForgetsEveryStoredValueAndTheRunningGameFollowsAtOnce) {
  // All of this is stored before open(), as the asserts after it expect the loaded game to have
  // taken it up already.
  store().setInt("level3isBeaten", 1);
  store().setInt("level3wins", 2);
  store().setInt("level3bestTime", 61000);
  store().setFloat("soundVolume", 0.4f);
  store().setFloat("musicVolume", 0.9f);
  store().setString(std::string(GameInProgress::kBoard), "level3");  // a game in progress
  open();
  // These make sure the stored values were really in use, so that the checks after the reset show
  // a change and not a state that was there all along.
  ASSERT_TRUE(LevelManager::IsBeaten(3));
  ASSERT_FLOAT_EQ(SoundFxManager::GetInstance()->globalVolume, 0.4f);
  ASSERT_NE(MusicManager::GetInstance(), nullptr);
  ASSERT_FLOAT_EQ(MusicManager::GetInstance()->globalVolume, 0.9f);
  SceneObject* carryOn = scene().find("TitleBoard/ContinueGameButton");
  ASSERT_TRUE(carryOn && carryOn->activeInHierarchy()) << "the title offers to carry the game on";
  tapOn("TitleBoard/OptionsIcon");
  advance(1.2);
  tapOn("OptionsBoard/ResetGame/ResetGameButton");
  ASSERT_TRUE(dialog("ResetGameConfirmDialog").IsShown());
  tapOn("ResetGameConfirmDialog/NoButton");
  EXPECT_TRUE(LevelManager::IsBeaten(3)) << "keep";
  // Waits out the half second after the No, or the next tap would be ignored.
  advance(0.6);
  tapOn("OptionsBoard/ResetGame/ResetGameButton");
  tapOn("ResetGameConfirmDialog/YesButton");
  EXPECT_FALSE(LevelManager::IsBeaten(3)) << "a won board reads as not won";
  EXPECT_EQ(LevelManager::GetNumberOfWins(3), 0);
  EXPECT_EQ(LevelManager::GetBestTimeMiliseconds(3), 0);
  // Empty also means that setting the volumes back did not write the defaults into the store as
  // new entries.
  EXPECT_TRUE(store().entries().empty()) << "every key, of every part of the game";
  // What the sliders read is what plays: the defaults, at once, not at the next launch.
  auto& options = *scene().findObjectOfType<OptionsBoardController>(true);
  // The defaults, 1.0 for sound and 0.5 for music, differ from the stored 0.4 and 0.9, so a value
  // left over cannot pass for one.
  EXPECT_FLOAT_EQ(SoundFxManager::GetInstance()->globalVolume, 1.0f);
  EXPECT_FLOAT_EQ(options.soundVolumeSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(MusicManager::GetInstance()->globalVolume, 0.5f);
  EXPECT_FLOAT_EQ(options.musicVolumeSlider->value(), 0.5f);
  // No game to continue: the title offers Play alone, where it stands without one.
  EXPECT_FALSE(carryOn->activeSelf());
  // The options board is still up and the title board put away, so its parts are looked up among
  // inactive objects, and the Continue button above is asked for its own switch, not for its state
  // in the hierarchy.
  SceneObject* play = scene().findIncludingInactive("TitleBoard/PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_FLOAT_EQ(play->transform().localPosition().x, 0);
  auto* focus = scene().findIncludingInactive("TitleBoard")->getComponent<ButtonController>();
  ASSERT_NE(focus, nullptr);
  // The focus must sit on a button that is still offered, so that Return on the title starts a
  // game.
  EXPECT_EQ(focus->activeButton.get(), play->getComponent<GenericButton>());
  advance(0.6);
  pressKey(Key::Escape);
  advance(1.2);
  EXPECT_TRUE(titleBoardUp());
  // Only now that the title board is back does the state in the hierarchy say something about the
  // button itself.
  EXPECT_FALSE(carryOn->activeInHierarchy()) << "back on the title, Play stands alone";
}

TEST_F(TitleSceneTest, TheMouseWheelScrollsTheHelpPage) {
  open();
  tapOn("TitleBoard/HelpButton");
  advance(1.2);
  ASSERT_TRUE(scene().findObjectOfType<HelpBoardController>(true)->IsVisible());
  SceneObject* page = scene().find("HelpBoard/HelpScrollingPlane");
  ASSERT_NE(page, nullptr);
  // Pushes one wheel event, with the pointer at a fixed place, and gives the page half a second to
  // come to rest. Positive notches scroll towards the top.
  auto turn = [this](float notches) {
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.axisY = notches;
    wheel.position = {640, 400};
    Input::push(wheel);
    advance(0.5);
  };
  const float top = page->transform().position().y;
  turn(1);
  EXPECT_FLOAT_EQ(page->transform().position().y, top) << "above the top there is nothing";
  turn(-2);
  const float down = page->transform().position().y;
  EXPECT_GT(down, top) << "towards the player the page moves up, showing what lies below";
  // One notch back after two down must end strictly between the two places: it neither stays put
  // nor jumps to the top.
  turn(1);
  EXPECT_LT(page->transform().position().y, down);
  EXPECT_GT(page->transform().position().y, top);
}

// A player with a mouse sees no focus ring: the keys' ring shows only once the keys are used.
TEST_F(TitleSceneTest, APointerPressLightsNoFocusRing) {
  // Gives the names of the buttons whose ring is lit, so a failed comparison prints which ones
  // they are.
  auto litRings = [this] {
    std::string lit;
    for (GenericButton* b : scene().findObjectsOfType<GenericButton>())
      if (b->highlighter && b->highlighter->activeInHierarchy()) lit += b->name() + " ";
    return lit;
  };
  open();
  EXPECT_EQ(litRings(), "") << "a mouse player starts without rings";
  struct Case {
    const char* what;
    std::function<void()> clicks;
  };
  const Case cases[] = {
      {"About, then back to the title",
       [this] {
         tapOn("TitleBoard/InfoIcon");
         advance(1.2);
         tapOn("InfoBoard/HomeButton");
         advance(1.2);
       }},
      {"a volume slider",
       [this] {
         tapOn("TitleBoard/OptionsIcon");
         advance(1.2);
         SceneObject& slider = scene().findObjectOfType<OptionsBoardController>(true)->soundVolumeSlider->gameObject();
         // The slider is reached through its controller and not by a path, so the projection
         // tapOn() does is repeated here.
         tap(cameraFor(slider)->worldToScreenPoint(slider.transform().position()).xy());
         advance(0.5);
       }},
  };
  // The cases run on in one scene: the first must come back to the title, since the second starts
  // from its options icon.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.clicks();
    EXPECT_EQ(litRings(), "");
  }
  pressKey(Key::Down);
  // Also proves that litRings() can see a ring, without which the empty results above would mean
  // nothing.
  EXPECT_NE(litRings(), "") << "an arrow key brings the ring";
}

TEST_F(TitleSceneTest, TheVolumeSlidersShowTheStoredVolumesAndTheKeysMoveAndStoreThem) {
  store().setFloat("soundVolume", 0.734f);
  store().setFloat("musicVolume", 0.25f);
  open();
  // The sliders are read while the options board is still closed: they take the stored values on
  // loading, not on opening.
  auto& options = *scene().findObjectOfType<OptionsBoardController>(true);
  EXPECT_FLOAT_EQ(options.soundVolumeSlider->value(), 0.73f) << "whole percent";
  EXPECT_FLOAT_EQ(options.musicVolumeSlider->value(), 0.25f);
  Util::SetTouchDetected(false);  // keys drive the focus
  tapOn("TitleBoard/OptionsIcon");
  advance(1.2);
  // The focus starts on the sound slider: Right raises it a tenth and the screens store it.
  pressKey(Key::Right);
  // The step starts from the value shown, not the one stored: 0.73 + 0.1 = 0.83, while 0.734 would
  // have given 0.834, outside the tolerance.
  EXPECT_NEAR(store().getFloat("soundVolume"), 0.83f, 1e-4);
  EXPECT_NEAR(SoundFxManager::GetInstance()->globalVolume, 0.83f, 1e-4);
  pressKey(Key::Down);
  pressKey(Key::Left);
  // The music volume goes down by the same tenth: 0.25 - 0.1 = 0.15.
  EXPECT_NEAR(store().getFloat("musicVolume"), 0.15f, 1e-4);
  EXPECT_NEAR(options.soundVolumeSlider->value(), 0.83f, 1e-4) << "Down moved the focus, not the volume";
}

TEST_F(TitleSceneTest, TheDeveloperModeNeedsTheOptionsOnceThenSevenHelpOpeningsInARow) {
  // The two sides of the limit: six openings must leave the mode off, seven must turn it on.
  for (int openings : {6, 7}) {
    SCOPED_TRACE(openings);
    // The flag is static and a newly loaded scene does not stand for a cleared one, so each round
    // starts by switching it off.
    LevelManager::DEBUG_MODE = false;
    open();
    // Calls the controller directly, as only the order of the openings matters here and no board
    // has to finish moving in.
    title().ShowOptionsBoard();
    for (int i = 0; i < openings; ++i) title().ShowHelpBoard();
    EXPECT_EQ(LevelManager::DEBUG_MODE, openings >= TitleScreenController::kDeveloperModeHelpOpenings);
  }
  LevelManager::DEBUG_MODE = false;
  open();
  // Nine is more than the seven needed, so what keeps the mode off can only be the options not yet
  // opened.
  for (int i = 0; i < 9; ++i) title().ShowHelpBoard();
  EXPECT_FALSE(LevelManager::DEBUG_MODE) << "help alone does not do it";
  title().ShowOptionsBoard();
  EXPECT_TRUE(LevelManager::DEBUG_MODE) << "the options opened after that many help openings do";
}

TEST_F(TitleSceneTest, TheCornerIconsStandInTheSafeAreaBelowTheBannerAndFurtherInOnATv) {
  struct Case {
    const char* what;
    Rect safe;           // pixels from the bottom-left
    const char* model;   // "AFTB": a TV box
    float adAreaHeight;  // 0: no banner
    float insetTop, insetRight, insetLeft;
  };
  const Case cases[] = {
      {"a window", {0, 0, 1280, 800}, "", 0, 0, 0, 0},
      {"a phone with a cut-out on the left", {90, 0, 2250, 1080}, "", 0, 0, 0, 0},
      {"a TV box", {0, 0, 1920, 1080}, "AFTB", 0, 0.2f, 0.3f, 0.5f},
      {"under a banner", {0, 0, 1280, 800}, "", 1.0f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The screen ends where the safe area does on the right and at the top, so the phone is 90 +
    // 2250 = 2340 pixels wide and only its left strip lies outside.
    Screen::setSize(static_cast<int>(c.safe.x + c.safe.width), static_cast<int>(c.safe.height));
    Screen::setSafeArea(c.safe);
    Device::setModel(c.model);
    // Size, safe area and model are set before the load, so the scene finds them in place from its
    // first frame.
    ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
    if (c.adAreaHeight > 0) {
      // The banner's area can only be made once the scene exists, but it must be there before the
      // frames below run, in which the icons take their places.
      SceneObject& ad = scene().createObject("AdArea");
      ad.addComponent<BoxCollider2D>().size = {8, c.adAreaHeight};
    }
    advance(1.0);
    const Camera& gui = *scene().find("GUICamera")->getComponent<Camera>();
    // The corners of the safe area in world units, so one set of expected distances holds for
    // every screen size.
    const Vec3 topRight = gui.screenToWorldPoint({c.safe.x + c.safe.width, c.safe.y + c.safe.height, 0});
    const Vec3 topLeft = gui.screenToWorldPoint({c.safe.x, c.safe.y + c.safe.height, 0});
    const Bounds quit = scene().find("TitleBoard/QuitIcon")->getComponent<Collider>()->bounds();
    const Bounds options = scene().find("TitleBoard/OptionsIcon")->getComponent<Collider>()->bounds();
    const float padding = 0.3f;  // the scene's "HorizontalPadding"
    // On the TV box the quit icon's right edge stands 0.3 + 0.3 = 0.6 in from the corner, and the
    // options icon's left edge 0.3 + 0.5 = 0.8.
    EXPECT_NEAR(quit.max().x, topRight.x - padding - c.insetRight, 0.01f);
    // The icons keep clear of the banner by 1.35 times its height: a height of 1.0 puts their top
    // edge 1.35 below the top, no banner leaves it at the inset alone.
    EXPECT_NEAR(quit.max().y, topRight.y - c.insetTop - c.adAreaHeight * 1.35f, 0.01f);
    EXPECT_NEAR(options.min().x, topLeft.x + padding + c.insetLeft, 0.01f);
    EXPECT_NEAR(options.max().y, quit.max().y, 0.01f);
  }
  // The safe area is static like the model, but the destructor sets back the model only.
  Screen::clearSafeArea();
}

TEST_F(TitleSceneTest, TheTitleLeadsToTheLevelSelectAndEscapeLeadsBack) {
  open();  // the focus is on the play button
  pressKey(Key::Return);
  // The scene change is asked for by the button, so its name is read after the press has played
  // out.
  advance(0.3);  // the button's press animation
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
  advance(1.0);
  ASSERT_EQ(scene().name(), "LevelSelectScene") << "through the loading scene";
  pressKey(Key::Escape);
  step();
  EXPECT_EQ(scene().name(), "TitleScene") << "the level select goes back to the title at once";
}

TEST_F(TitleSceneTest, AGameInProgressOnTheLastBoardIsCarriedOnFromTheTitlesContinue) {
  // The game in progress of the last built-in board, as the board writes it after its deal.
  const auto& boards = content::BoardsLoader::gameBoards();
  // Pins the last board to number 24, which the stored key, the deal and the expected log line all
  // use.
  ASSERT_EQ(boards.size(), 24u);
  // Dealt without a screen from the same board and game number that are stored below, so the saved
  // position is a real deal of that game.
  content::HeadlessBoard dealt(boards.back().xmlTextData, {24, 4711});
  ASSERT_EQ(dealt.run(), content::HeadlessBoard::Outcome::Dealt);
  store().setString(GameInProgress::kBoard, LevelManager::levelKey(24, ""));
  // The hash ties the saved game to this layout of the board.
  store().setString(GameInProgress::kLayout, GameInProgress::layoutHash(boards.back().xmlTextData));
  store().setInt(GameInProgress::kGame, 4711);
  store().setString(GameInProgress::kPosition, SavedPosition::write(dealt.model()));
  store().setInt(GameInProgress::kSteps, 0);
  store().setInt(GameInProgress::kDone, 0);
  store().setInt(GameInProgress::kClock, 61000);
  // Starts before the scene loads, so that no message on the way to the board is missed.
  Log::Capture captured;
  open();
  ASSERT_NE(scene().find("TitleBoard/ContinueGameButton"), nullptr) << "Continue stands beside Play";
  tapOn("TitleBoard/ContinueGameButton");
  // Waits for the message itself, for at most 600 x 0.1 = 60 s, as loading and restoring take no
  // fixed number of frames.
  for (int k = 0; k < 600 && !captured.contains("Carrying on game"); ++k) advance(0.1);
  EXPECT_EQ(scene().name(), "GameScene");
  EXPECT_TRUE(captured.contains("Carrying on game 4711 of board 24 after 0 steps"));
  EXPECT_FALSE(captured.contains("does not fit board"));
  auto* board = scene().findObjectOfType<BoardScreenController>();
  ASSERT_NE(board, nullptr);
  // The log only tells that a game was taken up; this shows that the board holds the very position
  // that was saved.
  EXPECT_EQ(board->model().position(), dealt.model().position()) << "the faces as they were dealt";
}
