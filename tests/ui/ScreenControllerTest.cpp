// Screens: pause and the time scale, the music hand-over, the volume messages, anchors and quit.
#include <gtest/gtest.h>

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "services/ScreenAds.h"
#include "support/SceneTest.h"
#include "support/TestClips.h"
#include "support/UiScene.h"
#include "ui/ScreenController.h"

using namespace engine;
using namespace mahjong;
using testsupport::makeClip;

namespace {

// A screen with a frame step of its own that does not call the base's, and a layout that does not
// record the screen size: the two ways a screen could lose or flood the screen-size watch.
class OwnFrameScreen : public ScreenController {
  ENGINE_COMPONENT(OwnFrameScreen)
 public:
  // Both overrides write to one list, so their order can be checked as well as their number. The
  // width in the layout entry tells one layout from the next.
  std::vector<std::string> journal;

 protected:
  void Update() override { journal.push_back("Update"); }
  void AdjustPositions() override { journal.push_back("AdjustPositions " + std::to_string(Screen::width())); }
};

class ScreenControllerTest : public testsupport::SceneTest {
 protected:
  ScreenControllerTest() { testsupport::makeMainCamera(scene()); }
  // The clip is set inside the build scope, before any frame runs. Tests call step() afterwards to
  // let the screen hand its music over.
  ScreenController& makeScreen(AudioClipRef music = nullptr) {
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject("ScreenController");
    // Away from the origin on purpose: a screen that recorded its position would then show
    // something other than zero.
    o.transform().setPosition({5, 5, 0});
    auto& s = o.addComponent<ScreenController>();
    s.musicAudioClip = std::move(music);
    return s;
  }
  MusicManager& makeMusic() {
    SceneObject& o = scene().createObject("MusicManager");
    o.addComponent<AudioSource>();
    return o.addComponent<MusicManager>();
  }
  // Dereferences the instance unchecked, so a test has to call makeMusic first. The source is
  // found on the manager's own object, where makeMusic puts it.
  static AudioSource& musicVoice() { return *MusicManager::GetInstance()->getComponent<AudioSource>(); }
};

// A store that counts how often it was made durable.
class CountingStore final : public KeyValueStore {
 public:
  int flushes = 0;

 protected:
  bool persist(const Changes&) override {
    ++flushes;
    return true;
  }
};

}  // namespace

TEST_F(ScreenControllerTest, UnpausingRestoresTheTimeScaleOfTheScreensStartNotOne) {
  // Has to be set before the screen exists, as the screen keeps the scale it started with. A value
  // other than 1 shows that unpausing restores that scale and does not simply write 1.
  Time::setTimeScale(0.5f);
  ScreenController& s = makeScreen();
  step();
  Log::Capture log;
  s.Pause(true);
  EXPECT_TRUE(s.IsPaused());
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(log.contains("ScreenController shouldPause=True"));
  s.Pause(false);
  EXPECT_FALSE(s.IsPaused());
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(ScreenControllerTest, AScreenNeverRecordsAPositionNorRunsAnInitialAction) {
  ScreenController& s = makeScreen();
  // Hide would leave the screen invisible, so if the action ran within the three frames, the
  // checks below would catch it.
  s.initialAction = "Hide";
  step(3);
  EXPECT_EQ(s.initialPosition, (Vec3{0, 0, 0}));
  EXPECT_TRUE(s.IsVisible());
  EXPECT_TRUE(s.gameObject().activeSelf());
}

TEST_F(ScreenControllerTest, TheScreensTrackReplacesADifferentOneButNeitherNoTrackNorTheSameTrackRestarts) {
  AudioClipRef title = makeClip("title", 60), game = makeClip("game", 60);
  MusicManager& music = makeMusic();
  step();
  music.SwapMusic(title);
  // Moves the track well away from its start. A restart would then show as a playing time near
  // zero, while an undisturbed track stays above 0.9.
  advance(1);

  makeScreen(nullptr);
  step();
  EXPECT_EQ(MusicManager::GetPlayingAudioClip(), title);
  EXPECT_GT(musicVoice().time(), 0.9f);

  makeScreen(title);
  step();
  EXPECT_GT(musicVoice().time(), 0.9f) << "the track already playing is not restarted";

  // Only a different clip takes over, and it starts from its beginning, hence the time below 0.1.
  makeScreen(game);
  step();
  EXPECT_EQ(MusicManager::GetPlayingAudioClip(), game);
  EXPECT_LT(musicVoice().time(), 0.1f);
}

TEST_F(ScreenControllerTest, ATrackHandedOverWhileMusicIsOffWaitsForTheSwitch) {
  MusicManager& music = makeMusic();
  step();
  // Music is off before the screen brings its track. The track must be remembered silently, so
  // that switching on is enough to start it, with no second hand-over.
  music.TurnOn(false, true);
  makeScreen(makeClip("title", 60));
  step();
  EXPECT_FALSE(musicVoice().isPlaying());
  music.TurnOn(true, true);
  EXPECT_TRUE(musicVoice().isPlaying());
  EXPECT_EQ(musicVoice().clip->name, "title");
}

TEST_F(ScreenControllerTest, TheVolumeMessagesSetAndStoreBothVolumesAsFractions) {
  scene().createObject("SoundFxManager").addComponent<SoundFxManager>();
  makeMusic();
  makeScreen();
  step();
  Log::Capture log;
  // The message carries a percentage, and 35 becomes 0.35. That fraction has to reach both the
  // store and the manager, and for music the playing source as well.
  scene().sendMessageToAll("OnSoundVolumeChanged", 35.0f);
  scene().sendMessageToAll("OnMusicVolumeChanged", 80.0f);
  EXPECT_FLOAT_EQ(store().getFloat("soundVolume"), 0.35f);
  EXPECT_FLOAT_EQ(SoundFxManager::GetInstance()->globalVolume, 0.35f);
  EXPECT_FLOAT_EQ(store().getFloat("musicVolume"), 0.8f);
  EXPECT_FLOAT_EQ(MusicManager::GetInstance()->globalVolume, 0.8f);
  EXPECT_FLOAT_EQ(musicVoice().volume, 0.8f);
  EXPECT_TRUE(log.contains("globalSoundVolume=0.35"));
  EXPECT_TRUE(log.contains("globalMusicVolume=0.8"));
}

TEST_F(ScreenControllerTest, TheAnchorsAreTheLeftEdgeAtTheBottomAndTopOfTheSafeArea) {
  // The area spans y 50 to 950, which is -4.5 to 4.5 around the middle at 100 pixels per unit. The
  // two x values differ: -7 is the left edge of the screen, while -6 is the left edge of the safe
  // area at pixel 100.
  Screen::setSafeArea({100, 50, 1200, 900});
  ScreenController& s = makeScreen();
  EXPECT_NEAR(s.bottomPosition.x, -7, 1e-4f);
  EXPECT_NEAR(s.bottomPosition.y, -4.5f, 1e-4f);
  EXPECT_NEAR(s.topPosition.x, -6, 1e-4f);
  EXPECT_NEAR(s.topPosition.y, 4.5f, 1e-4f);
}

TEST_F(ScreenControllerTest, TheQuitStepMakesTheStoreDurable) {
  ScreenController& s = makeScreen();
  step();
  CountingStore counting;
  // Swapped in only after the screen's first frame, so flushes made while starting up are not
  // counted.
  KeyValueStore::setInstance(&counting);
  counting.setInt("unsaved", 1);
  scene().runQuit();
  // The counting store is a local, so the instance must point back to the fixture's store before
  // the test ends, or it would be left dangling.
  KeyValueStore::setInstance(&store());
  EXPECT_EQ(counting.flushes, 1);
  (void)s;
}

TEST_F(ScreenControllerTest, WithoutAnAdsLayerNoAdIsAvailableAndAskingForOneIsHarmless) {
  makeScreen();
  step();
  // No ads layer has been installed in this test. These calls have no result to check; what
  // matters is that each returns and that the two queries below then answer false.
  ScreenAds::SetupAds();
  ScreenAds::ShowInterstitial();
  ScreenAds::ShowInterstitial(true);
  ScreenAds::ShowRewardAd();
  ScreenAds::ShowBannerAd(true);
  ScreenAds::HideBannerAd();
  ScreenAds::DisposeAllAds();
  EXPECT_FALSE(ScreenAds::IsRewardAdAvailable());
  EXPECT_FALSE(ScreenAds::IsInterstitialOpen());
}

TEST_F(ScreenControllerTest, AScreenWithItsOwnFrameStepStillLaysOutOncePerScreenSizeBeforeItsUpdate) {
  OwnFrameScreen* s;
  {
    Scene::BuildScope build(scene());
    s = &scene().createObject("ScreenController").addComponent<OwnFrameScreen>();
  }
  // Set before the first frame, so the list starts with a single layout, at width 1280.
  Screen::setSize(1280, 800);
  step(3);
  Screen::setSize(1000, 800);
  step(2);
  // Each size gives one layout, placed before the Update of the same frame, and the remaining
  // frames add only an Update. A second layout entry per size would mean that the watch relies on
  // the override to record the size.
  EXPECT_EQ(s->journal, (std::vector<std::string>{"AdjustPositions 1280", "Update", "Update", "Update",
                                                  "AdjustPositions 1000", "Update", "Update"}));
}
