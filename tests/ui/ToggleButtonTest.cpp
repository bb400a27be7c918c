// On/off buttons: touch and key paths, and the sound, music and keypad switches.
#include <gtest/gtest.h>

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "support/SceneTest.h"
#include "support/TestClips.h"
#include "support/UiScene.h"
#include "ui/KeypadToggleButton.h"
#include "ui/MusicToggleButton.h"
#include "ui/SoundToggleButton.h"
#include "ui/ToggleButton.h"

using namespace engine;
using namespace mahjong;

namespace {

// A handler that reads the toggle's value when it is told about the click.
class ValueReader : public IButtonHandler {
  ENGINE_COMPONENT(ValueReader)
 public:
  std::vector<bool> seen;
  // The value is read during the call, so seen proves that the toggle flipped before it told its
  // handler. The cast relies on this reader being attached only to toggle buttons, as make() does.
  void HandleButtonClick(GenericButton* b) override { seen.push_back(static_cast<ToggleButton*>(b)->IsOn()); }
};

class ToggleButtonTest : public testsupport::SceneTest {
 protected:
  ToggleButtonTest() {
    testsupport::makeMainCamera(scene());
    // Created before the buttons, because make() passes it to them as their handler.
    reader = &scene().createObject("Reader").addComponent<ValueReader>();
    centre = testsupport::screenOf({0, 0, 0});
  }
  template <class T = ToggleButton>
  T& make(const std::string& name) {
    T* b;
    {
      // The On and Off children are created in the same scope as the button, so they are there
      // when it first shows its state.
      Scene::BuildScope build(scene());
      b = &testsupport::makeButton<T>(scene(), name, {0, 0, 0}, reader);
      scene().createObject("On", &b->gameObject());
      scene().createObject("Off", &b->gameObject());
    }
    // This frame lets the toggle take its starting value, so a test must create the manager or
    // fill the store before calling make().
    step();
    return *b;
  }
  static bool shows(ToggleButton& b, const char* child) { return b.gameObject().find(child)->activeSelf(); }
  ValueReader* reader;
  Vec2 centre;
};

}  // namespace

TEST_F(ToggleButtonTest, AValidTapFlipsTheValueTellsTheHandlerTheNewOneAndShowsIt) {
  ToggleButton& t = make("VibrateToggle");
  // Setting the value directly does not notify the handler: seen holds a single entry after the
  // tap.
  t.SetIsOn(false);
  tap(centre);
  EXPECT_TRUE(t.IsOn());
  EXPECT_EQ(reader->seen, (std::vector<bool>{true}));
  EXPECT_TRUE(shows(t, "On"));
  EXPECT_FALSE(shows(t, "Off"));
  advance(0.6);
  // The second tap flips the value back, which shows that a tap inverts the state instead of
  // switching it on.
  tap(centre);
  EXPECT_FALSE(t.IsOn());
  EXPECT_TRUE(shows(t, "Off"));
}

TEST_F(ToggleButtonTest, AReleaseThatIsNoClickChangesNothingAndTellsNoOne) {
  ToggleButton& t = make("VibrateToggle");
  t.SetIsOn(false);
  pointerDown(centre);
  step();
  // Held for 3.2 s, the press is too long to count as a click although the pointer never left the
  // button.
  advance(3.2);
  pointerUp(centre);
  step();
  EXPECT_FALSE(t.IsOn());
  EXPECT_TRUE(shows(t, "Off"));
  EXPECT_TRUE(reader->seen.empty());
}

TEST_F(ToggleButtonTest, TheConfirmKeyAlwaysAppliesTheNewValue) {
  ToggleButton& t = make("VibrateToggle");
  t.SetIsOn(true);
  // The key path is called directly and takes effect before it returns: value, picture and handler
  // are checked without another frame.
  t.HandleKeyDownFromNonTouch();
  EXPECT_FALSE(t.IsOn());
  EXPECT_TRUE(shows(t, "Off"));
  EXPECT_EQ(reader->seen, (std::vector<bool>{false}));
}

TEST_F(ToggleButtonTest, TheSoundToggleStartsFromTheManagerAndSwitchesAndStoresTheSound) {
  // The setting must be stored before the manager is created, since the manager reads it and the
  // toggle then copies the manager's state. The value is the text "false", not a number.
  store().setString("soundIsOn", "false");
  auto& sfx = scene().createObject("SoundFxManager").addComponent<SoundFxManager>();
  SoundToggleButton& t = make<SoundToggleButton>("SoundToggle");
  EXPECT_FALSE(t.IsOn());
  EXPECT_TRUE(shows(t, "Off"));
  t.HandleKeyDownFromNonTouch();
  EXPECT_TRUE(sfx.IsOn());
  EXPECT_EQ(store().getString("soundIsOn"), "true");
}

TEST_F(ToggleButtonTest, TheMusicToggleStartsFromTheManagerAndSwitchesAndStoresTheMusic) {
  SceneObject& m = scene().createObject("MusicManager");
  m.addComponent<AudioSource>();
  auto& music = m.addComponent<MusicManager>();
  step();
  // A clip is playing before the tap, so isPlaying() being false afterwards shows that the toggle
  // stopped it.
  music.SwapMusic(testsupport::makeClip("title", 30));
  MusicToggleButton& t = make<MusicToggleButton>("MusicToggle");
  // Nothing was stored for the music in this test, so it starts switched on.
  EXPECT_TRUE(t.IsOn());
  tap(centre);
  EXPECT_FALSE(MusicManager::IsOn());
  EXPECT_FALSE(m.getComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(store().getString("musicIsOn"), "false");
}

TEST_F(ToggleButtonTest, TheKeypadIsShownAtEveryStartAndItsToggleStoresTheChoice) {
  // A stored 0 means hidden, yet starting the toggle overwrites it with 1 and shows the keypad.
  // The choice is kept as 0 or 1, unlike the texts used for sound and music.
  store().setInt("keypadVisible", 0);
  SceneObject* shown = &scene().createObject("KeypadButtons");
  KeypadToggleButton& t = make<KeypadToggleButton>("KeypadToggle");
  EXPECT_TRUE(t.IsOn());
  EXPECT_EQ(store().getInt("keypadVisible"), 1);
  EXPECT_TRUE(shown->activeSelf());
  t.HandleKeyDownFromNonTouch();
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_EQ(store().getInt("keypadVisible"), 0);
}
