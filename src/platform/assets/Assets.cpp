// Loading and caching pictures and sounds by name.
#include "platform/assets/Assets.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Turns names into files under the data folder and keeps the results in two maps, one for pictures
// and one for sounds, inside a single static state. A request looks in its map first and goes to
// disk only on a miss. Failures are stored too, as a placeholder or an empty clip, so a missing
// file is not tried again until its entry is dropped. The decoders come from outside and must be
// set before the first load that needs them. The state has no lock, so one thread at a time may
// use it.
struct AssetState {
  std::string dataDir = "data";
  bool preferHigh = false;
  Assets::ImageDecoder decoder;
  AudioStreamOpener streamOpener;
  struct Picture {
    TextureRef texture;
    int scale = 1;  // 2 for an @2x picture
  };
  // The transparent comparison lets find() take a string_view without building a string for each
  // cache hit.
  std::map<std::string, Picture, std::less<>> textures;
  std::map<std::string, AudioClipRef, std::less<>> clips;
};
AssetState& state() {
  static AssetState s;
  return s;
}

TextureRef placeholder(const std::string& name) {
  auto t = std::make_shared<Texture>(name, 16, 16);
  std::vector<uint8_t> px(16 * 16 * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = 255;
    px[i + 1] = 0;
    px[i + 2] = 255;
    px[i + 3] = 255;
  }
  t->setPixels(std::move(px));
  return t;
}

// Loads name.png or name@2x.png; `scale` says which one it was (1 or 2).
TextureRef loadPicture(std::string_view name, int& scale) {
  AssetState& s = state();
  std::string base = s.dataDir + "/assets/" + std::string(name);
  // The preferred resolution comes first and the other is the fallback; the scale is taken from
  // the file actually read, so either one keeps the right world size.
  const std::string candidates[2] = {s.preferHigh ? base + "@2x.png" : base + ".png",
                                     s.preferHigh ? base + ".png" : base + "@2x.png"};
  for (int i = 0; i < 2; ++i) {
    const std::string& path = candidates[i];
    if (!std::filesystem::exists(path)) continue;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // Without a decoder the second file could not be read either, so the search stops here.
    if (!s.decoder) {
      Log::warning("Assets: no image decoder to read ", path);
      break;
    }
    if (!s.decoder(path, w, h, rgba)) {
      Log::warning("Assets: cannot read ", path);
      continue;
    }
    scale = path.ends_with("@2x.png") ? 2 : 1;
    auto t = std::make_shared<Texture>(std::string(name), w, h);
    t->setPixels(std::move(rgba));
    return t;
  }
  Log::warning("Assets: missing picture ", name, " (looked in ", s.dataDir, "/assets)");
  scale = 1;
  return nullptr;
}
}  // namespace

void Assets::setDataDirectory(std::string dir) {
  state().dataDir = std::move(dir);
  // The maps are keyed by name without the folder, so entries from the old folder would otherwise
  // still be served.
  clearCache();
}
const std::string& Assets::dataDirectory() {
  return state().dataDir;
}
void Assets::setPreferHighResolution(bool prefer) {
  // Cached pictures were chosen under the old preference; dropping them makes the next request
  // choose again. Setting the same value keeps the cache.
  if (state().preferHigh != prefer) state().textures.clear();
  state().preferHigh = prefer;
}
void Assets::setImageDecoder(ImageDecoder decoder) {
  state().decoder = std::move(decoder);
}
void Assets::release(std::string_view name) {
  AssetState& s = state();
  if (auto it = s.textures.find(name); it != s.textures.end()) s.textures.erase(it);
}

void Assets::clearCache() {
  state().textures.clear();
  state().clips.clear();
}
// Keeps the folder and both decoders, but drops the caches and returns the resolution preference
// to 1x.
void Assets::reset() {
  std::string dir = state().dataDir;
  ImageDecoder dec = state().decoder;
  AudioStreamOpener opener = state().streamOpener;
  state() = AssetState{};
  state().dataDir = dir;
  state().decoder = dec;
  state().streamOpener = opener;
}

namespace {
// The reference points into the map. Adding other pictures leaves it valid, but erasing the entry
// or clearing the map ends it, so callers take what they need at once.
const AssetState::Picture& picture(std::string_view name) {
  AssetState& s = state();
  if (auto it = s.textures.find(name); it != s.textures.end()) return it->second;
  AssetState::Picture p;
  p.texture = loadPicture(name, p.scale);
  if (!p.texture) p.texture = placeholder(std::string(name));
  return s.textures.emplace(std::string(name), p).first->second;
}
}  // namespace

TextureRef Assets::texture(std::string_view name) {
  return picture(name).texture;
}

SpriteRef Assets::sprite(std::string_view name) {
  // With scale 2, a picture 400 pixels wide is divided by 200 and spans 2 units, just as its
  // 200-pixel 1x version does at 100.
  const AssetState::Picture& p = picture(name);
  // A 2x picture has twice the pixels for the same world size.
  auto s = Sprite::fromTexture(p.texture, kPixelsPerUnit * static_cast<float>(p.scale));
  s->name = std::string(name);
  return s;
}

bool Assets::hasPicture(std::string_view name) {
  std::string base = state().dataDir + "/assets/" + std::string(name);
  return std::filesystem::exists(base + ".png") || std::filesystem::exists(base + "@2x.png");
}

namespace {
// An Ogg file as a clip: streamed (music), or decoded whole into memory (effects, which start
// many at a time and must start at once).
bool readOgg(const std::string& path, bool stream, AudioClip& out, std::string& error) {
  const AudioStreamOpener& opener = state().streamOpener;
  if (!opener) {
    error = "no Ogg decoder to read " + path;
    return false;
  }
  // Opened even for a streamed clip, to learn its format and length and to report an unreadable
  // file at load time.
  std::unique_ptr<AudioStream> decoder = opener(path, error);
  if (!decoder) return false;
  out.sampleRate = decoder->sampleRate();
  out.channels = decoder->channels();
  if (stream) {
    out.streamFrames = decoder->frames();
    // The opener and path are captured by copy, so the clip can outlive the cache or a change of
    // opener. Each call opens a new decoder, giving every playback its own position.
    out.openStream = [opener, path] {
      std::string why;
      std::unique_ptr<AudioStream> fresh = opener(path, why);
      if (!fresh) Log::warning("Assets: ", why);
      return fresh;
    };
    return true;
  }
  // Lengths and read() count frames, while the buffer counts samples: 1000 stereo frames need 2000
  // samples. A negative length is taken as zero.
  out.samples.resize(static_cast<size_t>(std::max<int64_t>(0, decoder->frames())) * static_cast<size_t>(out.channels));
  size_t done = 0;
  const size_t total = out.samples.size() / static_cast<size_t>(out.channels);
  while (done < total) {
    const size_t n = decoder->read(out.samples.data() + done * static_cast<size_t>(out.channels), total - done);
    // The decoder may end before its stated length; the final resize then cuts the unread tail.
    if (n == 0) break;
    done += n;
  }
  out.samples.resize(done * static_cast<size_t>(out.channels));
  return true;
}

AudioClipRef loadClip(std::string_view folder, std::string_view name, bool stream) {
  AssetState& s = state();
  // The folder is part of the key, so an effect and a tune with the same name stay separate
  // entries.
  std::string key = std::string(folder) + "/" + std::string(name);
  if (auto it = s.clips.find(key); it != s.clips.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  std::string error;
  const std::string base = s.dataDir + "/" + key;
  std::error_code ec;
  // An Ogg file wins when both kinds exist. With the error code, a failed check does not throw and
  // falls through to the WAV path.
  const bool ok = std::filesystem::exists(base + ".ogg", ec) ? readOgg(base + ".ogg", stream, *clip, error)
                                                             : readWav(base + ".wav", *clip, error);
  if (!ok) Log::warning("Assets: ", error);
  s.clips.emplace(key, clip);
  return clip;
}
}  // namespace

AudioClipRef Assets::clip(std::string_view name) {
  return loadClip("sounds", name, /*stream=*/false);
}
AudioClipRef Assets::music(std::string_view name) {
  return loadClip("music", name, /*stream=*/true);
}
void Assets::setAudioStreamOpener(AudioStreamOpener opener) {
  state().streamOpener = std::move(opener);
}
std::string Assets::fontPath(std::string_view file) {
  return state().dataDir + "/fonts/" + std::string(file);
}

// Walks the chunks after the 12-byte header, skips those it does not know and returns at the first
// data chunk, so the format chunk must come before it. The clip is written only once the format
// has been accepted.
bool readWav(const std::string& path, AudioClip& out, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "missing sound " + path;
    return false;
  }
  std::vector<char> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, data.data() + at, 4);
    return v;
  };
  auto u16 = [&](size_t at) {
    uint16_t v;
    std::memcpy(&v, data.data() + at, 2);
    return v;
  };
  if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0) {
    error = path + " is not a WAV file";
    return false;
  }
  int channels = 0, rate = 0, bits = 0, format = 0;
  size_t pos = 12;
  bool haveFormat = false;
  while (pos + 8 <= data.size()) {
    uint32_t size = u32(pos + 4);
    size_t body = pos + 8;
    if (body + size > data.size()) size = static_cast<uint32_t>(data.size() - body);  // tolerate a short last chunk
    // The size was already cut to what the file holds, so requiring 16 bytes keeps the field reads
    // below, which end at byte 15, inside the buffer.
    if (std::memcmp(data.data() + pos, "fmt ", 4) == 0 && size >= 16) {
      format = u16(body);
      channels = u16(body + 2);
      rate = static_cast<int>(u32(body + 4));
      bits = u16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(data.data() + pos, "data", 4) == 0) {
      if (!haveFormat || format != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 || rate <= 0) {
        error = path + ": only 8- or 16-bit PCM, mono or stereo, is supported";
        return false;
      }
      // Counts samples over all channels: 400 bytes of 16-bit stereo give 200 samples, or 100
      // frames. An odd last byte of 16-bit data is dropped.
      size_t n = size / (bits / 8);
      out.samples.resize(n);
      for (size_t i = 0; i < n; ++i) {
        if (bits == 16) {
          int16_t v;
          std::memcpy(&v, data.data() + body + i * 2, 2);
          out.samples[i] = v;
        } else {
          // 8-bit WAV samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768
          // and 255 becomes 32512.
          out.samples[i] = static_cast<int16_t>((static_cast<uint8_t>(data[body + i]) - 128) << 8);
        }
      }
      out.channels = channels;
      out.sampleRate = rate;
      return true;
    }
    // Chunks are padded to an even length that the size field leaves out, so a 5-byte chunk is
    // stepped over as 6; otherwise the next header would be read one byte early.
    pos = body + size + (size & 1);
  }
  error = path + " has no sound data";
  return false;
}

}  // namespace engine
