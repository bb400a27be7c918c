// The music player: the switch, track swaps, focus, volume and the fade.
#include <gtest/gtest.h>

#include "audio/MusicManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "support/SceneTest.h"
#include "support/TestClips.h"

using namespace engine;
using namespace mahjong;
using testsupport::makeClip;

namespace {

// Drives the music player frame by frame and checks its voice, the AudioSource on the same object,
// and the stored settings. A test usually makes a manager, steps a frame, swaps in a track and
// then works the switch, the focus, the volume or the fade. voice() and the static queries go
// through the singleton, so they show the live manager, which need not be the one made last.
class MusicManagerTest : public testsupport::SceneTest {
 protected:
  // The voice goes on first, so it is already there when the manager's creation code runs inside
  // addComponent. Pass false to get a manager with nothing to play through.
  MusicManager& makeManager(bool withVoice = true) {
    SceneObject& o = scene().createObject("MusicManager");
    if (withVoice) o.addComponent<AudioSource>();
    return o.addComponent<MusicManager>();
  }
  // Nothing is checked on the way, so call this only while a live manager with a voice exists.
  static AudioSource& voice() { return *MusicManager::GetInstance()->getComponent<AudioSource>(); }
  // Sixty seconds outlasts the longest run here, 10.5 s in the fade test, so silence comes from
  // the manager and not from the end of a clip.
  AudioClipRef title = makeClip("title", 60);
  AudioClipRef game = makeClip("game", 60);
};

}  // namespace

TEST_F(MusicManagerTest, SwitchingMusicOffAndOnRestartsTheTrackFromItsStartAndStoresTheChoice) {
  MusicManager& m = makeManager();
  step();
  m.SwapMusic(title);
  advance(2);
  EXPECT_TRUE(voice().isPlaying());
  // The position must be well past zero here, or the later check for a restart at 0 would prove
  // nothing.
  EXPECT_GT(voice().time(), 1.5f);
  m.TurnOn(false, true);
  EXPECT_FALSE(voice().isPlaying());
  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_EQ(store().getString("musicIsOn"), "false");
  m.TurnOn(true, true);
  EXPECT_EQ(store().getString("musicIsOn"), "true");
  EXPECT_TRUE(voice().isPlaying());
  EXPECT_FLOAT_EQ(voice().time(), 0);
  EXPECT_TRUE(voice().loop);
  EXPECT_EQ(MusicManager::GetPlayingAudioClip(), title);
}

TEST_F(MusicManagerTest, ASwappedTrackStartsAtOnceWhenMusicIsOnAndWaitsWhenItIsOff) {
  MusicManager& m = makeManager();
  step();
  m.SwapMusic(title);
  advance(1);
  m.SwapMusic(title);  // the same track again restarts it
  EXPECT_FLOAT_EQ(voice().time(), 0);
  EXPECT_TRUE(voice().isPlaying());
  m.TurnOn(false, false);
  m.SwapMusic(game);
  EXPECT_FALSE(voice().isPlaying());
  // The new track is remembered but not reported: the query answers null while nothing plays.
  EXPECT_EQ(MusicManager::GetPlayingAudioClip(), nullptr);
  m.TurnOn(true, false);
  EXPECT_EQ(MusicManager::GetPlayingAudioClip(), game);
  EXPECT_TRUE(voice().isPlaying());
}

TEST_F(MusicManagerTest, LosingFocusStopsMusicAndRegainingItRestoresTheSwitchWithoutStoringIt) {
  MusicManager& m = makeManager();
  step();
  m.SwapMusic(title);
  // With the key removed first, its absence at the end shows that neither focus change wrote it.
  store().deleteKey("musicIsOn");
  engine().notifyFocus(false);
  step();
  EXPECT_FALSE(voice().isPlaying());
  EXPECT_FALSE(MusicManager::IsOn());
  engine().notifyFocus(true);
  step();
  EXPECT_TRUE(voice().isPlaying());
  EXPECT_TRUE(MusicManager::IsOn());
  EXPECT_FALSE(store().hasKey("musicIsOn"));

  // With the switch off beforehand, regaining focus must bring back off, not simply turn music on.
  m.TurnOn(false, false);
  engine().notifyFocus(false);
  step();
  engine().notifyFocus(true);
  step();
  EXPECT_FALSE(MusicManager::IsOn());
  EXPECT_FALSE(voice().isPlaying());
}

TEST_F(MusicManagerTest, AFadeFromHalfVolumeStopsTheMusicAfterAboutTenSecondsAndLeavesNoTrack) {
  MusicManager& m = makeManager();
  step();
  m.SwapMusic(title);
  EXPECT_FLOAT_EQ(voice().volume, 0.5f);
  m.FadeOutMusic();
  m.FadeOutMusic();  // asking twice does not fade twice as fast
  advance(9.5);
  EXPECT_TRUE(voice().isPlaying());
  // The fade takes 0.05 a second: 0.5 - 9.5 * 0.05 = 0.025. Two fades at once would have ended
  // after five seconds.
  EXPECT_NEAR(voice().volume, 0.025f, 0.005f);
  advance(1);
  EXPECT_FALSE(voice().isPlaying());
  EXPECT_EQ(voice().clip, nullptr);
  m.TurnOn(false, false);
  m.TurnOn(true, false);
  EXPECT_FALSE(voice().isPlaying()) << "nothing to play until a track is swapped in";
  m.SwapMusic(game);
  EXPECT_TRUE(voice().isPlaying());
  EXPECT_FLOAT_EQ(voice().volume, 0.5f);
}

TEST_F(MusicManagerTest, StoppingAFadeLeavesTheVolumeWhereItWas) {
  MusicManager& m = makeManager();
  step();
  m.SwapMusic(title);
  m.FadeOutMusic();
  advance(2);
  // Two seconds of fading bring 0.5 down to about 0.4. The last check needs that drop, since a
  // fade that never ran would also leave the volume steady.
  m.StopFadingOut();
  const float v = voice().volume;
  advance(2);
  EXPECT_FLOAT_EQ(voice().volume, v);
  EXPECT_LT(v, 0.5f);
}

TEST_F(MusicManagerTest, TheStoredSwitchMeansOffOnlyWhenItIsFalse) {
  struct Case {
    const char* stored;  // null: no key
    bool on;
  };
  for (Case c : {Case{nullptr, true}, Case{"true", true}, Case{"false", false}, Case{"off", true}}) {
    if (c.stored)
      store().setString("musicIsOn", c.stored);
    else
      store().deleteKey("musicIsOn");
    // Even a copy that gives way to the live manager reads the stored switch first.
    makeManager();
    EXPECT_EQ(MusicManager::IsOn(), c.on) << (c.stored ? c.stored : "(absent)");
  }
  // No frame has run during the loop, so the live manager and its three copies all still exist.
  EXPECT_EQ(scene().findObjectsOfType<MusicManager>().size(), 4u) << "copies go at the end of the frame";
  step();
  EXPECT_EQ(scene().findObjectsOfType<MusicManager>().size(), 1u);
}

TEST_F(MusicManagerTest, TheVolumeIsReadAtCreationAndStoredWhenSet) {
  MusicManager& m = makeManager();
  EXPECT_FLOAT_EQ(m.globalVolume, 0.5f);
  m.SetGlobalVolume(0.8f);
  EXPECT_FLOAT_EQ(voice().volume, 0.8f);
  EXPECT_FLOAT_EQ(store().getFloat("musicVolume"), 0.8f);
  // Clearing the singleton lets the next manager become the live one instead of giving way as a
  // copy.
  MusicManager::mInstance.reset();
  store().setFloat("musicVolume", 0.2f);
  MusicManager& silent = makeManager(false);
  EXPECT_FLOAT_EQ(silent.globalVolume, 0.2f);
  // Without a voice the volume cannot change; the unchanged one is stored.
  silent.SetGlobalVolume(0.9f);
  EXPECT_FLOAT_EQ(store().getFloat("musicVolume"), 0.2f);
  silent.SwapMusic(title);
  silent.TurnOn(true, false);
  EXPECT_FALSE(MusicManager::IsPlaying());
}

TEST_F(MusicManagerTest, TheFirstManagerOutlivesSceneLoadsAndKeepsPlaying) {
  makeManager();
  step();
  MusicManager::GetInstance()->SwapMusic(title);
  SceneLoader::registerScene("Next", [](Scene&) {});
  SceneLoader::load("Next");
  step(2);
  // This has to stop the test on null, because voice() dereferences the instance.
  ASSERT_NE(MusicManager::GetInstance(), nullptr);
  EXPECT_TRUE(voice().isPlaying());
}
