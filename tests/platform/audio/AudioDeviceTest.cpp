// What the audio device is asked to do as sources play, pause, resume, stop and change.
#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneTest.h"

using namespace engine;
using Kind = RecordingAudioDevice::Event::Kind;

namespace {
// Gives the engine a device that only records what it is asked to do, and one source with a
// half-second clip. The tests change the source, step a frame, and compare the recorded events in
// order.
class AudioDeviceTest : public testsupport::SceneTest {
 protected:
  AudioDeviceTest() {
    auto d = std::make_unique<RecordingAudioDevice>();
    // Kept for reading the events; the engine owns the device, so the pointer is good only while
    // the engine keeps that device.
    device = d.get();
    engine().setAudioDevice(std::move(d));
    clip = std::make_shared<AudioClip>();
    clip->name = "click";
    clip->sampleRate = 1000;
    clip->samples.assign(500, 0);  // half a second
    SceneObject& o = scene().createObject("Channel");
    source = &o.addComponent<AudioSource>();
    source->clip = clip;
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> k;
    // Reduces the events to their kinds, so that one comparison checks order, count and the
    // absence of extra events.
    for (const auto& e : device->events()) k.push_back(e.kind);
    return k;
  }
  RecordingAudioDevice* device = nullptr;
  AudioClipRef clip;
  AudioSource* source = nullptr;
};
}  // namespace

TEST_F(AudioDeviceTest, AVoiceStartsPausesResumesAndStopsAsItsSourceDoes) {
  // Set before play(), these values travel inside the Start event; the exact list below shows that
  // no separate Volume, Pitch or Loop event follows.
  source->volume = 0.4f;
  source->pitch = 1.5f;
  source->loop = true;
  source->play();
  step();
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Start}));
  const auto& start = device->events()[0];
  EXPECT_EQ(start.source, "Channel");
  EXPECT_EQ(start.clip, "click");
  EXPECT_FLOAT_EQ(start.value, 0.4f);
  EXPECT_FLOAT_EQ(start.pitch, 1.5f);
  EXPECT_TRUE(start.loop);
  EXPECT_FLOAT_EQ(start.from, 0);

  source->pause();
  step();
  source->unPause();
  step();
  source->stop();
  step();
  // Going on after a pause is a Resume, not a second Start, so the voice keeps its place.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Start, Kind::Pause, Kind::Resume, Kind::Stop}));
  // Each at the time of the frame in which it happened.
  for (size_t i = 1; i < device->events().size(); ++i)
    EXPECT_GT(device->events()[i].time, device->events()[i - 1].time);
}

TEST_F(AudioDeviceTest, VolumePitchAndLoopChangesOfAPlayingSourceReachTheDevice) {
  source->play();
  step();
  // Three changes within one frame give three events, in the order volume, pitch, loop.
  source->volume = 0.25f;
  source->pitch = 0.8f;
  source->loop = true;
  step();
  step();  // nothing changed: nothing more is sent
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Start, Kind::Volume, Kind::Pitch, Kind::Loop}));
  EXPECT_FLOAT_EQ(device->eventsOf(Kind::Volume)[0].value, 0.25f);
  EXPECT_FLOAT_EQ(device->eventsOf(Kind::Pitch)[0].value, 0.8f);
}

TEST_F(AudioDeviceTest, AOneShotStopsAtItsEndAndPlayingAgainRestartsTheVoice) {
  source->play();
  step();
  advance(0.6);  // past the half-second clip
  EXPECT_FALSE(source->isPlaying());
  // Nobody called stop(): the Stop comes from the source reaching its end.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Start, Kind::Stop}));
  device->clear();
  source->play();
  step();
  source->play();  // while playing: from the start again
  step();
  // A restart reaches the device as a Stop followed by a new Start.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Start, Kind::Stop, Kind::Start}));
}

TEST_F(AudioDeviceTest, ADestroyedOrSwitchedOffSourceStopsAndGivesItsVoiceBack) {
  source->play();
  step();
  source->gameObject().setActive(false);  // switching off stops it
  step();
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Start, Kind::Stop}));
  // Switching the object on again does not bring the sound back; play() has to be called.
  source->gameObject().setActive(true);
  source->play();
  step();
  // Still one voice after two starts: switching off sent a Stop but no Release, so the source kept
  // its voice.
  EXPECT_EQ(device->voiceCount(), 1u);
  // Destruction takes effect in the next step, where the voice is stopped first and then released.
  scene().destroy(source->gameObject());
  step();
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Start, Kind::Stop, Kind::Start, Kind::Stop, Kind::Release}));
  EXPECT_EQ(device->voiceCount(), 0u);
}

TEST_F(AudioDeviceTest, TheSilentDeviceLeavesEverySourcesStateToTheSource) {
  // A null device makes the engine fall back to the silent one.
  engine().setAudioDevice(nullptr);
  EXPECT_STREQ(engine().audio().name(), "silent");
  source->loop = true;
  source->play();
  advance(0.75);
  EXPECT_TRUE(source->isPlaying());
  // 0.75 s of playing a 0.5 s loop leaves the position at 0.25 s. The source keeps this time
  // itself, and the tolerance allows for whole frames.
  EXPECT_NEAR(source->time(), 0.25f, 0.02f);  // looped once
  source->pause();
  advance(0.5);
  EXPECT_TRUE(source->isPaused());
  EXPECT_NEAR(source->time(), 0.25f, 0.02f);
}
