// The tile-style screen in its scene: the stored choice on start, one chosen button per row,
// saving by button name, the way back and on, and the game that follows using the choice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/Game.h"
#include "content/TileSelectScene.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "support/SceneTest.h"
#include "tiles/BackgroundButton.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/DifficultyButton.h"
#include "tiles/TileController2D.h"
#include "tiles/TileSetButton.h"
#include "tiles/TileStyleButton.h"
#include "ui/LoadingScreenController.h"

using namespace engine;
using mahjong::BackgroundButton;
using mahjong::CurrentGameSettings;
using mahjong::Difficulty;
using mahjong::DifficultyButton;
using mahjong::LoadingScreenController;
using mahjong::SelectableButton;
using mahjong::TileSetButton;
using mahjong::TileStyleButton;

namespace {

// Drives the tile-style screen with taps, keys and pad events and compares three places that must
// agree: the SelectedState child of each button, the fields of the shared CurrentGameSettings
// instance, and the strings in the store. The fixture registers the game's scenes, open() loads
// the screen by name, and tapButton() turns a button's place in the world into a tap. The
// parameterised suite reuses the fixture for the ways out of the screen, and two tests go further,
// on to the game scene and through the remote's focus.
class TileSelectSceneTest : public testsupport::SceneTest {
 protected:
  // The registration has to come before open(), which asks the loader for the scene by its name.
  // The screen size is set first because taps are aimed in screen points worked out by the camera.
  TileSelectSceneTest() {
    Screen::setSize(1280, 800);
    mahjong::content::registerScenes();
  }
  // The scene registry is static and would otherwise outlive the test.
  ~TileSelectSceneTest() override { SceneLoader::clearRegistry(); }

  // A test may call this again to come back to the screen in a freshly loaded scene. A failed
  // ASSERT ends only this helper, not the test that called it.
  void open() {
    ASSERT_TRUE(SceneLoader::loadNow("TileSelectScene"));
    step();
  }
  CurrentGameSettings& settings() { return *CurrentGameSettings::instance; }
  // Gives the names of all buttons of type T whose SelectedState child is switched on, so
  // comparing with a one-name list checks both which button is chosen and that no second one is.
  // Each such button must have that child, since the result of find is used without a check. With
  // nothing chosen the list is empty.
  template <class T>
  std::vector<std::string> chosen() {
    std::vector<std::string> names;
    for (T* b : scene().findObjectsOfType<T>())
      if (b->gameObject().find("SelectedState")->activeSelf()) names.push_back(b->gameObject().name());
    return names;
  }
  // Names are looked up under TileSettingsBoard, and a name that is not there would dereference
  // null, so a renamed button shows up as a crash rather than a failed expectation.
  SceneObject& object(const std::string& name) { return *scene().find("TileSettingsBoard/" + name); }
  // Goes through the main camera, so the button has to be where the camera sees it. The quarter
  // second lets the press take effect before the caller checks anything.
  void tapButton(const std::string& name) {
    tap(Camera::main()->worldToScreenPoint(object(name).transform().position()).xy());
    advance(0.25);
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(TileSelectSceneTest, OnAFirstStartTheFirstButtonOfEveryRowIsChosenAndItsLookTaken) {
  open();
  EXPECT_EQ(chosen<TileStyleButton>(), Names{"TileStyleButton1"});
  EXPECT_EQ(chosen<TileSetButton>(), Names{"TileSetButton1"});
  EXPECT_EQ(chosen<BackgroundButton>(), Names{"BackgroundButton1"});
  // The expected looks are read from the chosen buttons themselves, so new art for a first button
  // needs no change here apart from the tiling and texture name below.
  auto* faces = object("TileSetButton1").getComponent<TileSetButton>();
  auto* style = object("TileStyleButton1").getComponent<TileStyleButton>();
  auto* table = object("BackgroundButton1").getComponent<BackgroundButton>();
  EXPECT_EQ(settings().tileSpritesSet, faces->tileSpritesSet);
  EXPECT_EQ(settings().tileControllerPrefab.name(), style->tileControllerPrefab.name());
  EXPECT_EQ(settings().backgroundTexture, table->backgroundTexture);
  EXPECT_EQ(settings().backgroundTilingRepeat, 15);
  // An ASSERT, because the next check dereferences the texture.
  ASSERT_TRUE(table->backgroundTexture);
  EXPECT_EQ(table->backgroundTexture->name(), "backgrounds/felt") << "from its picture \"Bgr\"";
}

TEST_F(TileSelectSceneTest, EveryPressLeavesOneChosenButtonPerRowAndSavesItsNameAtOnce) {
  open();
  // The order matters: the style row goes to 3 and then 2, the background's third button is
  // pressed twice running, and the face row goes to 2 and back to 1. That covers a change, a
  // repeat and a return to the starting choice.
  const struct {
    const char* button;
    const char* key;
  } presses[] = {
      {"TileSetButton2", "tileSpriteSetButtonName"},          {"TileStyleButton3", "tileControllerPrefabButtonName"},
      {"TileStyleButton2", "tileControllerPrefabButtonName"}, {"BackgroundButton3", "backgroundTextureButtonName"},
      {"BackgroundButton3", "backgroundTextureButtonName"},   {"TileSetButton1", "tileSpriteSetButtonName"}};
  for (const auto& p : presses) {
    tapButton(p.button);
    EXPECT_EQ(store().getString(p.key, ""), p.button) << "saved at once";
    const std::string name = p.button;
    const Names expected{name};
    // The name's prefix picks the button type to ask for; "TileSet" and "TileStyle" differ from
    // their sixth letter on, and what is left is a background.
    const Names row = name.starts_with("TileSet")     ? chosen<TileSetButton>()
                      : name.starts_with("TileStyle") ? chosen<TileStyleButton>()
                                                      : chosen<BackgroundButton>();
    EXPECT_EQ(row, expected) << "pressed " << name << " (a second press changes nothing)";
    // All three rows are counted after each press, so a press that disturbs another row is caught
    // too.
    EXPECT_EQ(chosen<TileSetButton>().size(), 1u);
    EXPECT_EQ(chosen<TileStyleButton>().size(), 1u);
    EXPECT_EQ(chosen<BackgroundButton>().size(), 1u);
  }
  // The last press in each row decides: TileStyleButton2 came after TileStyleButton3, and
  // BackgroundButton3 was the only background pressed.
  EXPECT_EQ(settings().tileControllerPrefab.name(), "Tile2D_jade");
  EXPECT_EQ(settings().backgroundTexture->name(), "backgrounds/silk");
}

TEST_F(TileSelectSceneTest, TheDealsDifficultyIsChosenBesideTheLooksSavedAndChosenAgainOnReturn) {
  open();
  EXPECT_EQ(chosen<DifficultyButton>(), Names{"DifficultyButtonStandard"}) << "Standard on a first start";
  EXPECT_EQ(settings().difficulty, Difficulty::Standard);
  // The presses end on Hard, which is not the first-start choice, so the return to the screen
  // below cannot pass by merely falling back on Standard.
  const struct {
    const char* button;
    Difficulty difficulty;
  } presses[] = {{"DifficultyButtonHard", Difficulty::Hard},
                 {"DifficultyButtonRelaxed", Difficulty::Relaxed},
                 {"DifficultyButtonHard", Difficulty::Hard}};
  for (const auto& p : presses) {
    tapButton(p.button);
    EXPECT_EQ(chosen<DifficultyButton>(), Names{p.button});
    EXPECT_EQ(settings().difficulty, p.difficulty);
    EXPECT_EQ(store().getString("difficultyButtonName", ""), p.button) << "saved at once";
    EXPECT_EQ(chosen<TileSetButton>(), Names{"TileSetButton1"}) << "the looks stay as they were";
  }
  // A new run reads the choice from the store; the screen shows it again.
  settings().Load();
  EXPECT_EQ(settings().difficulty, Difficulty::Hard);
  open();
  EXPECT_EQ(chosen<DifficultyButton>(), Names{"DifficultyButtonHard"});
}

TEST_F(TileSelectSceneTest, AStoredNameThatMatchesNoButtonLeavesThatSettingAsItWas) {
  // The store is filled before open() because the screen restores its choices when it starts. One
  // name fits no button and the other fits a real one, which shows that a failed match in one row
  // does not stop the next.
  store().setString("tileSpriteSetButtonName", "TileSetButton9");
  store().setString("backgroundTextureButtonName", "BackgroundButton2");
  open();
  const auto before = settings().tileSpritesSet;
  EXPECT_TRUE(chosen<TileSetButton>().empty()) << "no face set button is that one";
  EXPECT_EQ(settings().tileSpritesSet, before);
  // The unmatched name is kept rather than replaced by the name of some existing button.
  EXPECT_EQ(settings().tileSpriteSetButtonName, "TileSetButton9");
  EXPECT_EQ(chosen<BackgroundButton>(), Names{"BackgroundButton2"}) << "the other rows restore as usual";
  EXPECT_EQ(settings().backgroundTexture->name(), "backgrounds/wood");
}

TEST_F(TileSelectSceneTest, AFaceSetIsRememberedAcrossTheScreensAndTheNextGameUsesIt) {
  open();
  tapButton("TileSetButton2");
  tapButton("BackButton");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
  // Half a second is enough for the loading scene to come and go, so the level screen is up before
  // the test jumps back with open().
  advance(0.5);
  ASSERT_EQ(scene().name(), "LevelSelectScene");
  open();
  // The scene was built anew by open(), so the mark on the second button comes from the remembered
  // choice and not from the old button objects.
  EXPECT_EQ(chosen<TileSetButton>(), Names{"TileSetButton2"});
  tapButton("ContinueButton");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "GameScene");
  // The longer wait covers the loading scene and gives the game time to set up its board and
  // tiles.
  advance(4);
  ASSERT_EQ(scene().name(), "GameScene");
  auto tiles = scene().findObjectsOfType<mahjong::TileController2D>();
  ASSERT_FALSE(tiles.empty());
  // Renderers may be null or have no sprite yet, so those are passed over, and one face from the
  // chosen set's folder is enough for the test.
  size_t largePrint = 0;
  for (auto* t : tiles)
    for (const auto& r : t->faceRenderers())
      if (r && r->sprite && r->sprite->name.starts_with("faces/largeprint/")) ++largePrint;
  EXPECT_GT(largePrint, 0u) << "the board's faces are the chosen set";
}

// One way of leaving the screen. The text in `what` serves three times: as the button to tap when
// `key` is false, as the test's name, and in the printed parameter.
struct WayCase {
  const char* what;
  bool key;  // a key (or pad button) rather than a button of the screen
  Key k;
  // Any value from 0 up is sent as a pad button; -1 means the way is not a pad button.
  int pad;
  const char* target;
  // When true, the test expects to be in the loading scene with `target` as the next scene; when
  // false, `target` must already be the current scene.
  bool throughLoading;
};
// GoogleTest finds this by its name and uses it to show the case by its label in messages instead
// of dumping the struct's bytes.
void PrintTo(const WayCase& c, std::ostream* os) {
  *os << c.what;
}

class TileSelectWayTest : public TileSelectSceneTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(TileSelectWayTest, ButtonsGoThroughTheLoadingSceneKeysStraight) {
  const WayCase& c = GetParam();
  open();
  Log::Capture log;
  // The pad is asked about before the key: PadB has `key` set but Key::Count in `k`, so it must
  // not reach pressKey.
  if (!c.key) {
    tapButton(c.what);
  } else if (c.pad >= 0) {
    InputEvent e;
    e.type = InputEvent::Type::PadButtonDown;
    e.button = c.pad;
    Input::push(e);
    // A pushed event is only queued, and this frame delivers it.
    step();
  } else {
    pressKey(c.k);
  }
  // One more frame lets a scene change that was asked for during the input take place.
  step();
  if (c.throughLoading) {
    EXPECT_EQ(LoadingScreenController::nextSceneName, c.target);
    EXPECT_EQ(scene().name(), "LoadingScene");
  } else {
    EXPECT_EQ(scene().name(), c.target);
  }
}

// The last argument names each test after `what`, so the labels must be unique and hold only
// letters, digits and underscores, as GoogleTest demands of parameter names.
INSTANTIATE_TEST_SUITE_P(Ways, TileSelectWayTest,
                         ::testing::Values(WayCase{"HomeButton", false, Key::Count, -1, "TitleScene", true},
                                           WayCase{"BackButton", false, Key::Count, -1, "LevelSelectScene", true},
                                           WayCase{"ContinueButton", false, Key::Count, -1, "GameScene", true},
                                           WayCase{"Escape", true, Key::Escape, -1, "LevelSelectScene", false},
                                           WayCase{"PadB", true, Key::Count, 1, "LevelSelectScene", false},
                                           WayCase{"Home", true, Key::Home, -1, "TitleScene", false},
                                           WayCase{"Menu", true, Key::Menu, -1, "TitleScene", false}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(TileSelectSceneTest, TheRemoteStartsOnPlayAndChoosesWithTheArrowsAndOk) {
  open();
  EXPECT_TRUE(object("ContinueButton").find("Highlighter")->activeSelf()) << "the focus starts on Play";
  pressKey(Key::Left);  // the last row's last button: Silk
  pressKey(Key::Up);    // Tinted
  pressKey(Key::Up);    // the faces' row has two: Large print
  advance(0.3);
  pressKey(Key::Return);
  advance(0.3);
  // Both the mark on the button and the stored name are checked, so confirming with Return has to
  // do the same work as a tap.
  EXPECT_EQ(chosen<TileSetButton>(), Names{"TileSetButton2"});
  EXPECT_EQ(store().getString("tileSpriteSetButtonName", ""), "TileSetButton2");
}
