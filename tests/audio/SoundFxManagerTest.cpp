// The pooled sound-effect player: channel choice, the sound switch, volumes and the ambient players.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/LoopingSoundPlayback.h"
#include "audio/RandomDelaySoundPlayback.h"
#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "support/AudioEvents.h"
#include "support/SceneTest.h"
#include "support/TestClips.h"

using namespace engine;
using namespace mahjong;
using testsupport::makeClip;

namespace {

// Drives the sound manager in a test scene and looks straight into its pool to see which channel
// holds which clip, at what volume and pitch. Tests create the manager with makeManager, start
// sounds, move time with advance or step, and then read the channels. A one-shot takes a channel,
// keeps it for its clip's length plus half a second and gives it back, while a loop keeps its
// channel until it is stopped, faded out or taken over. The sound switch and the volume are read
// from the store at creation, so stored values must be written before makeManager.
class SoundFxManagerTest : public testsupport::SceneTest {
 protected:
  SoundFxManager& makeManager() {
    SceneObject& o = scene().createObject("SoundFxManager");
    return o.addComponent<SoundFxManager>();
  }
  // Gives an empty name when the channel, its source or its clip is missing, so a free channel
  // shows as a failed comparison and not as a crash.
  static std::string clipOn(const PooledAudioSource* c) {
    return c && c->audioSource && c->audioSource->clip ? c->audioSource->clip->name : "";
  }
  static std::string clipOfChannel(SoundFxManager& m, int i) { return clipOn(m.audioSources[i].get()); }
  // At 0.5 s this clip frees its channel after 1 s. The 30 s clip outlasts every wait in these
  // tests.
  AudioClipRef shortClip = makeClip("click", 0.5f);
  AudioClipRef longClip = makeClip("long", 30.0f);
};

}  // namespace

TEST_F(SoundFxManagerTest, TheFirstManagerBuildsThirtyTwoChannelsAndOutlivesSceneLoads) {
  SoundFxManager& m = makeManager();
  EXPECT_EQ(SoundFxManager::GetInstance(), &m);
  ASSERT_EQ(m.audioSources.size(), 32u);
  for (auto& c : m.audioSources) {
    ASSERT_TRUE(c);
    EXPECT_EQ(c->gameObject().name(), "PooledAudioSource");
    EXPECT_EQ(c->gameObject().parent(), &m.gameObject());
    EXPECT_TRUE(c->isAvailable);
    EXPECT_FALSE(c->audioSource->playOnAwake);
  }
  SceneLoader::registerScene("Next", [](Scene& s) {
    // The next scene brings its own manager, which must give way to the first.
    s.createObject("SoundFxManager").addComponent<SoundFxManager>();
  });
  m.SetGlobalVolume(0.3f);
  // Capturing starts before the load so that the message of the manager that gives way is caught.
  Log::Capture log;
  SceneLoader::load("Next");
  step(2);
  EXPECT_EQ(SoundFxManager::GetInstance(), &m);
  EXPECT_EQ(scene().findObjectsOfType<SoundFxManager>().size(), 1u);
  EXPECT_FLOAT_EQ(SoundFxManager::GetInstance()->globalVolume, 0.3f);
  EXPECT_TRUE(log.contains("Destroying SoundFXManager"));
}

TEST_F(SoundFxManagerTest, OneShotsRotateThroughThePoolAndTheThirtyThirdTakesOverTheOldestChannel) {
  SoundFxManager& m = makeManager();
  // No time passes between these calls, so no channel is released and the clips fill channels 0 to
  // 31 in order.
  for (int i = 0; i < 32; ++i) m.Play(makeClip("s" + std::to_string(i), 5.0f));
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(clipOfChannel(m, i), "s" + std::to_string(i));
    EXPECT_FALSE(m.audioSources[i]->isAvailable);
  }
  m.Play(makeClip("s32", 5.0f));
  EXPECT_EQ(clipOfChannel(m, 0), "s32");
  EXPECT_EQ(clipOfChannel(m, 1), "s1");
  // The search start has moved on by one, so the take-overs follow the order in which the sounds
  // began.
  m.Play(makeClip("s33", 5.0f));
  EXPECT_EQ(clipOfChannel(m, 1), "s33");
}

TEST_F(SoundFxManagerTest, ALoopIsNeverTakenOverWhileAChannelWithoutALoopExists) {
  SoundFxManager& m = makeManager();
  PooledAudioSource* loop = m.Loop(longClip, 1.0f);
  // The rest of the test relies on the loop sitting where the search comes round again after 31
  // more sounds.
  ASSERT_EQ(loop, m.audioSources[0].get());
  for (int i = 1; i < 32; ++i) m.Play(makeClip("s" + std::to_string(i), 5.0f));
  // Every channel is busy and the search starts at the looping channel 0: the next one-shot
  // goes to channel 1 instead.
  m.Play(makeClip("next", 5.0f));
  EXPECT_EQ(clipOfChannel(m, 0), "long");
  EXPECT_TRUE(loop->audioSource->isPlaying());
  EXPECT_EQ(clipOfChannel(m, 1), "next");
}

TEST_F(SoundFxManagerTest, WhenEveryChannelLoopsTheChannelAfterTheSearchStartIsTakenOver) {
  SoundFxManager& m = makeManager();
  // After 32 loops the search start is back at channel 0, with no free or one-shot channel left to
  // choose.
  for (int i = 0; i < 32; ++i) m.Loop(makeClip("loop" + std::to_string(i), 5.0f), 1.0f);
  m.Play(shortClip);
  EXPECT_EQ(clipOfChannel(m, 0), "loop0");
  EXPECT_EQ(clipOfChannel(m, 1), "click");
}

TEST_F(SoundFxManagerTest, AOneShotReleasesItsChannelHalfASecondAfterItsClipOnGameTimeOnly) {
  SoundFxManager& m = makeManager();
  m.Play(shortClip);
  PooledAudioSource* c = m.audioSources[0].get();
  // The release is due at 0.5 + 0.5 = 1 s. At 0.9 s the channel is still held, the 2 s at time
  // scale 0 add nothing, and the last 0.2 s bring game time to 1.1 s.
  advance(0.9);
  EXPECT_FALSE(c->isAvailable);
  Time::setTimeScale(0);
  advance(2.0);
  EXPECT_FALSE(c->isAvailable) << "no channel is released while the game is paused";
  Time::setTimeScale(1);
  advance(0.2);
  EXPECT_TRUE(c->isAvailable);
  EXPECT_EQ(c->audioSource->clip, nullptr);
}

TEST_F(SoundFxManagerTest, AnEarlierSoundsReleaseTimerDoesNotCutOffTheNextSoundOnTheSameChannel) {
  SoundFxManager& m = makeManager();
  PooledAudioSource* c = m.audioSources[0].get();
  // Plays on the channel itself, because going through the manager would put the second sound on
  // another channel.
  c->Play(shortClip);  // released after 1 s
  advance(0.5);
  c->Play(longClip);  // released after 30.5 s
  // Time is now 1.5 s: past the first sound's release at 1 s, well before the second's at 31 s.
  advance(1.0);
  EXPECT_FALSE(c->isAvailable);
  EXPECT_TRUE(c->audioSource->isPlaying());
  EXPECT_EQ(clipOn(c), "long");
}

TEST_F(SoundFxManagerTest, SwitchingSoundOffPausesLoopsAndSwitchingItOnResumesThemWhereTheyWere) {
  SoundFxManager& m = makeManager();
  PooledAudioSource* loop = m.Loop(longClip);
  m.Play(makeClip("oneshot", 10.0f));
  // The loop was started first and holds channel 0, so the one-shot is on channel 1.
  PooledAudioSource* oneShot = m.audioSources[1].get();
  advance(1.0);
  m.TurnOn(false);
  EXPECT_EQ(store().getString("soundIsOn"), "false");
  EXPECT_TRUE(loop->audioSource->isPaused());
  EXPECT_TRUE(oneShot->audioSource->isPlaying()) << "one-shots already playing go on";
  const float pausedAt = loop->audioSource->time();
  advance(1.0);
  EXPECT_FLOAT_EQ(loop->audioSource->time(), pausedAt);
  m.TurnOn(true);
  EXPECT_EQ(store().getString("soundIsOn"), "true");
  EXPECT_TRUE(loop->audioSource->isPlaying());
  // No time has passed since the switch, so the position must equal the paused one; a restart
  // would read 0.
  EXPECT_FLOAT_EQ(loop->audioSource->time(), pausedAt);
}

TEST_F(SoundFxManagerTest, WhileSoundIsOffNothingPlaysButALoopStartsPausedAndResumesLater) {
  SoundFxManager& m = makeManager();
  m.TurnOn(false);
  m.Play(shortClip);
  m.Play(shortClip, 0.5f);
  m.Play(shortClip, 0.5f, 1.2f);
  m.PlayRandomPitch(shortClip, true, -1);
  // Has to come before the loop below, which does take a channel while the sound is off.
  for (auto& c : m.audioSources) EXPECT_TRUE(c->isAvailable);
  PooledAudioSource* loop = m.Loop(longClip);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->audioSource->isPaused());
  m.TurnOn(true);
  EXPECT_TRUE(loop->audioSource->isPlaying());
  EXPECT_EQ(m.Loop(nullptr), nullptr);
}

TEST_F(SoundFxManagerTest, StopAllSoundsFreesEveryChannelLoopsIncluded) {
  SoundFxManager& m = makeManager();
  m.Loop(longClip);
  m.Play(shortClip);
  EXPECT_TRUE(m.IsPlaying(longClip));
  m.StopAllSounds();
  for (auto& c : m.audioSources) {
    EXPECT_TRUE(c->isAvailable);
    EXPECT_FALSE(c->audioSource->isPlaying());
    EXPECT_FALSE(c->IsLooping());
  }
  EXPECT_FALSE(m.IsPlaying(longClip));
  EXPECT_EQ(m.GetAudioSourcePlaying(shortClip), nullptr);
}

TEST_F(SoundFxManagerTest, TheStoredSoundSwitchMeansOnOnlyWhenItIsTrue) {
  struct Case {
    const char* stored;  // null: no key
    bool on;
  };
  for (Case c : {Case{nullptr, true}, Case{"true", true}, Case{"false", false}, Case{"yes", false}, Case{"", false}}) {
    // Forgets the manager of the pass before. Otherwise the new one would give way to it and the
    // stored value would not be tested afresh.
    SoundFxManager::mInstance.reset();
    if (c.stored)
      store().setString("soundIsOn", c.stored);
    else
      store().deleteKey("soundIsOn");
    EXPECT_EQ(makeManager().IsOn(), c.on) << (c.stored ? c.stored : "(absent)");
  }
}

TEST_F(SoundFxManagerTest, TheEffectVolumeIsReadAtCreationStoredWhenSetAndFollowsTheVolumeMessage) {
  store().setFloat("soundVolume", 0.4f);
  SoundFxManager& m = makeManager();
  EXPECT_FLOAT_EQ(m.globalVolume, 0.4f);
  m.Play(shortClip);
  EXPECT_FLOAT_EQ(m.audioSources[0]->audioSource->volume, 0.4f);
  m.SetGlobalVolume(0.7f);
  EXPECT_FLOAT_EQ(store().getFloat("soundVolume"), 0.7f);
  // The message carries a percentage: 25 becomes a volume of 0.25.
  scene().sendMessageToAll("OnSoundVolumeChanged", 25.0f);
  EXPECT_FLOAT_EQ(m.globalVolume, 0.25f);
  EXPECT_FLOAT_EQ(store().getFloat("soundVolume"), 0.7f) << "the message alone is not stored";
}

TEST_F(SoundFxManagerTest, PitchAndVolumeOfTheFreeChannelPlays) {
  SoundFxManager& m = makeManager();
  m.globalVolume = 0.6f;
  // A volume of -1 stands for the manager's own volume, here 0.6.
  m.Play(shortClip, -1, 1.3f);
  EXPECT_FLOAT_EQ(m.audioSources[0]->audioSource->pitch, 1.3f);
  EXPECT_FLOAT_EQ(m.audioSources[0]->audioSource->volume, 0.6f);
  // 200 plays go round the 32 channels more than six times, so each channel, the first one
  // included, ends with a random pitch and the volume 0.2.
  for (int i = 0; i < 200; ++i) m.PlayRandomPitch(shortClip, true, 0.2f);
  for (auto& c : m.audioSources) {
    EXPECT_GE(c->audioSource->pitch, 0.9f - 1e-5f);
    EXPECT_LE(c->audioSource->pitch, 1.65f + 1e-5f);
    EXPECT_FLOAT_EQ(c->audioSource->volume, 0.2f);
  }
  m.PlayRandomPitch(shortClip, false, -1);
  // The index names the channel where the next search starts, and adding 31 modulo 32 steps back
  // by one: after 202 plays it is 10, and 41 % 32 = 9 is the channel just used.
  PooledAudioSource* last = m.audioSources[(m.currentAudioSourceIndex + 31) % 32].get();
  EXPECT_FLOAT_EQ(last->audioSource->pitch, 1.0f);
  // A plain play resets the pitch a random play left behind.
  m.Play(shortClip);
  EXPECT_FLOAT_EQ(m.audioSources[(m.currentAudioSourceIndex + 31) % 32]->audioSource->pitch, 1.0f);
}

TEST_F(SoundFxManagerTest, AFadeLowersTheVolumeByAnEighthPerSecondThenStopsTheChannel) {
  SoundFxManager& m = makeManager();
  PooledAudioSource* c = m.Loop(longClip, 1.0f);
  m.FadeOut(longClip);
  // 1 - 4 / 8 = 0.5. The fade reaches zero after 8 s, so the further 4.2 s go just past its end.
  advance(4.0);
  EXPECT_NEAR(c->audioSource->volume, 0.5f, 0.01f);
  EXPECT_FALSE(c->isAvailable);
  advance(4.2);
  EXPECT_TRUE(c->isAvailable);
  EXPECT_FALSE(c->audioSource->isPlaying());
}

TEST_F(SoundFxManagerTest, AnOtherObjectsOwnSourcePlaysAtTheEffectVolumeOnlyWhileSoundIsOn) {
  SoundFxManager& m = makeManager();
  m.globalVolume = 0.5f;
  // This source belongs to another object and not to the pool, so the manager only sets its volume
  // and starts it.
  AudioSource& own = scene().createObject("Dialog").addComponent<AudioSource>();
  own.clip = shortClip;
  m.TurnOn(false);
  m.Play(&own);
  EXPECT_FALSE(own.isPlaying());
  m.TurnOn(true);
  m.Play(&own);
  EXPECT_TRUE(own.isPlaying());
  EXPECT_FLOAT_EQ(own.volume, 0.5f);
  m.Play(&own, 0.9f);
  EXPECT_FLOAT_EQ(own.volume, 0.9f);
}

// ---- ambient players ------------------------------------------------------------------------------

TEST_F(SoundFxManagerTest, LoopingPlaybackLoopsEachSoundAtFullVolumeUntilStopped) {
  SoundFxManager& m = makeManager();
  // Differs from the 1.0 expected below, which shows that the ambient loops do not start at the
  // manager's volume.
  m.globalVolume = 0.3f;
  SceneObject& o = scene().createObject("Ambience");
  {
    // The sounds are assigned inside the build scope, before the step that starts the player.
    Scene::BuildScope build(scene());
    o.addComponent<LoopingSoundPlayback>().sounds = {makeClip("rain", 4), makeClip("wind", 4)};
  }
  auto* player = o.getComponent<LoopingSoundPlayback>();
  step();  // autostart in the first-enable step
  ASSERT_EQ(player->audioSources.size(), 2u);
  for (auto& c : player->audioSources) {
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->IsLooping());
    EXPECT_FLOAT_EQ(c->audioSource->volume, 1.0f);
  }
  player->Play();  // already looping: no second channel
  EXPECT_EQ(testsupport::playingNow().size(), 2u);
  scene().sendMessageToAll("OnSoundVolumeChanged", 40.0f);
  EXPECT_FLOAT_EQ(player->audioSources[0]->audioSource->volume, 0.4f);
  player->Stop();
  // Stopping also clears the player's references to its channels, so it no longer holds on to
  // channels that the pool may give to other sounds.
  for (auto& c : player->audioSources) EXPECT_FALSE(c);
  EXPECT_TRUE(testsupport::playingNow().empty());
  (void)m;
}

TEST_F(SoundFxManagerTest, RandomDelayPlaybackRunsOneChainPerSoundPlusOneAfterTheInitialDelay) {
  makeManager();
  auto& rec = testsupport::recordAudio(engine());
  SceneObject& o = scene().createObject("Birds");
  {
    Scene::BuildScope build(scene());
    auto& p = o.addComponent<RandomDelaySoundPlayback>();
    p.sounds = {makeClip("chirp", 0.1f)};
    // Equal bounds take the chance out of the delay, so the start times can be listed exactly.
    p.minDelayInSeconds = p.maxDelayInSeconds = 5;
    p.initialDelayInSeconds = 1;
  }
  // Chains: 5, 10, 15 ... and 1, 6, 11 ...
  advance(10.5);
  std::vector<int> at;
  // Adding 0.5 before the cut rounds to the nearest second, which absorbs the small offset of the
  // frame in which a sound starts.
  for (auto& p : testsupport::starts(rec)) at.push_back(static_cast<int>(p.time + 0.5));
  EXPECT_EQ(at, (std::vector<int>{1, 5, 6, 10}));
  Time::setTimeScale(0);
  // Unpaused, these 10 s would have brought the starts at 11, 15, 16 and 20 s.
  advance(10);
  EXPECT_EQ(testsupport::starts(rec).size(), 4u) << "no sound is scheduled on while the game is paused";
}

TEST_F(SoundFxManagerTest, PlayingMakesNoNewAudioObjects) {
  SoundFxManager& m = makeManager();
  // Counted after the manager has built its pool. The kept objects are included because the
  // manager outlives scene loads.
  const size_t objects = SceneLoader::keep().objectCount() + scene().objectCount();
  const size_t voices = AudioSource::all().size();
  for (int i = 0; i < 100; ++i) {
    m.Play(shortClip);
    m.PlayRandomPitch(shortClip, true, -1);
    // Only ten loops are started, so they can never fill the 32 channels.
    if (i % 10 == 0) m.Loop(longClip);
    step();
  }
  EXPECT_EQ(SceneLoader::keep().objectCount() + scene().objectCount(), objects);
  EXPECT_EQ(AudioSource::all().size(), voices);
}
