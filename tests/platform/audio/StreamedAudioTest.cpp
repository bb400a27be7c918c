// Streamed tunes: an Ogg file loads as a clip that streams, and OpenAL plays it through its
// buffer queue past what was decoded at the start, and round its loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/backends/openal/OpenAlAudioDevice.h"
#include "platform/backends/vorbis/VorbisAudioStream.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class StreamedAudioTest : public testsupport::SceneTest {
 protected:
  StreamedAudioTest() {
    Assets::setDataDirectory(MAHJONG_TEST_DATA_DIR);
    Assets::setAudioStreamOpener(&vorbis::openStream);
  }
};

struct Pcm {
  int rate = 0, channels = 0;
  std::vector<int16_t> samples;
  // Root mean square, in dB below full scale, of the samples between two moments.
  double rmsDb(double from, double to) const {
    const size_t a = static_cast<size_t>(from * rate) * channels, b = static_cast<size_t>(to * rate) * channels;
    double sum = 0;
    size_t n = 0;
    for (size_t i = a; i < b && i < samples.size(); ++i, ++n) sum += double(samples[i]) * samples[i];
    return n ? 20 * std::log10(std::sqrt(sum / double(n)) / 32768 + 1e-12) : -200;
  }
  double seconds() const { return rate && channels ? double(samples.size()) / channels / rate : 0; }
};

// The 16-bit WAV file OpenAL's "wave" output writes.
Pcm readWaveOutput(const std::filesystem::path& file) {
  Pcm p;
  std::ifstream in(file, std::ios::binary);
  std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](size_t at) { return static_cast<int>(uint8_t(all[at]) | (uint8_t(all[at + 1]) << 8)); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) | (static_cast<uint32_t>(u16(at + 2)) << 16); };
  for (size_t at = 12; at + 8 <= all.size();) {
    const std::string id(all.data() + at, 4);
    uint32_t size = u32(at + 4);
    if (id == "fmt ") {
      p.channels = u16(at + 10);
      p.rate = static_cast<int>(u32(at + 12));
    } else if (id == "data") {
      // The writer fills in the size when it closes; a size of 0 means "to the end".
      if (size == 0 || at + 8 + size > all.size()) size = static_cast<uint32_t>(all.size() - at - 8);
      for (size_t i = 0; i + 1 < size; i += 2) p.samples.push_back(static_cast<int16_t>(u16(at + 8 + i)));
    }
    at += 8 + size + (size & 1);
  }
  return p;
}

}  // namespace

TEST_F(StreamedAudioTest, AnOggTuneStreamsAndAnOggEffectIsDecodedWhole) {
  AudioClipRef tune = Assets::music("title1");
  ASSERT_TRUE(tune->isStreamed());
  EXPECT_TRUE(tune->samples.empty()) << "a tune is not held whole in memory";
  EXPECT_GT(tune->length(), 45.0f);
  EXPECT_EQ(tune->channels, 2);
  // Each voice gets a decoder of its own: reading one does not move the other.
  auto a = tune->openStream(), b = tune->openStream();
  ASSERT_TRUE(a && b);
  std::vector<int16_t> first(2000), second(2000);
  ASSERT_EQ(a->read(first.data(), 1000), 1000u);
  ASSERT_EQ(b->read(second.data(), 1000), 1000u);
  EXPECT_EQ(first, second);

  AudioClipRef cheer = Assets::clip("win_cheer");  // over two seconds: shipped as Ogg
  EXPECT_FALSE(cheer->isStreamed());
  EXPECT_NEAR(cheer->length(), 3.4f, 0.3f);
  AudioClipRef click = Assets::clip("button_click");  // short: still WAV
  EXPECT_FALSE(click->samples.empty());

  std::string error;
  EXPECT_EQ(vorbis::openStream(std::string(MAHJONG_TEST_DATA_DIR) + "/sounds/button_click.wav", error), nullptr);
  EXPECT_NE(error.find("is not an Ogg Vorbis file"), std::string::npos) << error;
}

// OpenAL's wave-file output stands in for a sound card, so the test hears what a player would.
TEST_F(StreamedAudioTest, OpenAlKeepsATunePlayingPastItsFirstBuffersAndRoundItsLoop) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mahjong-stream-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path out = dir / "heard.wav";
  std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers=wave\nfrequency=22050\nchannels=stereo\n"
                                        "sample-type=int16\n[wave]\nfile="
                                     << out.string() << "\n";
  setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  auto device = openal::OpenAlAudioDevice::open();
  if (!device) GTEST_SKIP() << "OpenAL's wave output is not available here";
  engine().setAudioDevice(std::move(device));

  AudioClipRef tune = Assets::music("title1");
  auto& source = scene().createObject("Music").addComponent<AudioSource>();
  source.clip = tune;
  source.loop = true;
  // One second before the end: what is heard after that second comes round the loop.
  source.setTime(tune->length() - 1.0f);
  source.play();
  step();
  // The device holds two seconds decoded ahead; four seconds of playing need the refills.
  std::this_thread::sleep_for(std::chrono::milliseconds(4200));
  source.stop();
  step();
  engine().setAudioDevice(std::make_unique<SilentAudioDevice>());  // closes OpenAL, which writes the file

  const Pcm heard = readWaveOutput(out);
  ASSERT_EQ(heard.channels, 2);
  ASSERT_GE(heard.seconds(), 3.5) << "the output ran for as long as the tune played";
  EXPECT_GT(heard.rmsDb(0.1, 0.9), -45) << "the end of the tune";
  EXPECT_GT(heard.rmsDb(1.2, 2.0), -45) << "round the loop: the start again";
  EXPECT_GT(heard.rmsDb(2.6, 3.4), -45) << "past the two seconds decoded at the start";
  unsetenv("ALSOFT_CONF");
  std::filesystem::remove_all(dir);
}
