// Checks a build's data folder: every picture and clip the game names exists and is sound.
//
//   asset_check DATA_DIR
//
// Pictures: both face sets have all 42 faces on one canvas size, every listed picture exists at
// 1x and at 2x with the listed size, backgrounds repeat without a seam. Sounds: every clip the
// scenes name exists as 16-bit PCM WAV (short effects) or Ogg Vorbis (clips of two seconds and
// more, and every tune), is audible, never clips, has no DC and starts and ends softly; the
// looping clips and tunes end where they begin.
#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compares a build's data folder with its manifests and with the names fixed in main, and turns
// the number of failures into the exit code. The manifests are read into maps first; their entries
// then say which files to open and what size or length to expect. Picture sizes come from the PNG
// header alone, backgrounds are also decoded to compare their edges, and sounds are decoded to
// 16-bit samples that one set of measurements covers for both formats. Results go through expect,
// which counts and carries on, so one run can report many faults.
int failures = 0;
int checks = 0;

// Prints failures only and never stops the caller. Code that cannot go on after a failed check has
// to return by itself, as checkTileable does when the picture does not load.
void expect(bool ok, const std::string& what) {
  ++checks;
  if (!ok) {
    ++failures;
    std::printf("FAIL: %s\n", what.c_str());
  }
}

struct Size {
  int w = 0, h = 0;
};

// Reads "name width height" separated by white space and stops at the first entry that does not
// parse. A file that cannot be opened gives an empty map, and a repeated name keeps its last size.
std::map<std::string, Size> readPictureManifest(const fs::path& file) {
  std::map<std::string, Size> m;
  std::ifstream in(file);
  std::string name;
  Size s;
  while (in >> name >> s.w >> s.h) m[name] = s;
  return m;
}

// Same reading rules as the picture manifest, with a length in seconds in place of the size.
std::map<std::string, double> readClipManifest(const fs::path& file) {
  std::map<std::string, double> m;
  std::ifstream in(file);
  std::string name;
  double seconds = 0;
  while (in >> name >> seconds) m[name] = seconds;
  return m;
}

// Width and height from a PNG's IHDR chunk; zero when the file is not a PNG.
Size pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24] = {};
  // The 24 bytes reach just to the end of the height field. A missing or shorter file fails the
  // read and gives 0 x 0, which matches no real listed size.
  if (!in.read(reinterpret_cast<char*>(b), 24) || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {};
  // PNG numbers have their high byte first: 0, 0, 1, 0 is 256.
  auto be32 = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
  return {be32(16), be32(20)};
}

// Mean colour difference across the wrap-around edge against the same between neighbouring
// pixels inside: a seam shows as an edge much harsher than the picture's own texture.
void checkTileable(const fs::path& file, const std::string& name) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  expect(loaded != nullptr, name + " loads");
  if (!loaded) return;
  // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which lets px find a
  // channel at x * 4 + c.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const int w = s->w, h = s->h;
  // Rows are stepped by pitch and not by w * 4, since a surface may pad its rows.
  auto px = [&](int x, int y, int c) { return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + c]; };
  // Mean difference per pixel and colour channel between two columns, from 0 to 255. Alpha is left
  // out.
  auto columnDiff = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < h; ++y)
      for (int c = 0; c < 3; ++c) sum += std::abs(px(a, y, c) - px(b, y, c));
    return sum / (h * 3);
  };
  auto rowDiff = [&](int a, int b) {
    double sum = 0;
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) sum += std::abs(px(x, a, c) - px(x, b, c));
    return sum / (w * 3);
  };
  // Each direction against its own texture: wood grain runs along x and is smooth that way.
  double insideX = 0, insideY = 0;
  for (int i = 0; i + 1 < w; ++i) insideX += columnDiff(i, i + 1);
  for (int i = 0; i + 1 < h; ++i) insideY += rowDiff(i, i + 1);
  // w columns have w - 1 neighbouring pairs.
  insideX /= w - 1;
  insideY /= h - 1;
  // When the picture repeats, its last column lies beside its first, so this pair is measured like
  // any inner one.
  const double seamX = columnDiff(w - 1, 0), seamY = rowDiff(h - 1, 0);
  expect(w == h, name + " is square");
  // With an inside mean of 2 the seam must stay below 1.5 * 2 + 1 = 4. The added 1 lets a flat
  // picture pass, where both values are 0.
  expect(seamX < 1.5 * insideX + 1, name + " repeats across its left and right edges (" + std::to_string(seamX) +
                                        " against " + std::to_string(insideX) + " inside)");
  expect(seamY < 1.5 * insideY + 1, name + " repeats across its top and bottom edges (" + std::to_string(seamY) +
                                        " against " + std::to_string(insideY) + " inside)");
  SDL_FreeSurface(s);
}

// Samples are interleaved by channel, so a stereo clip holds left, right, left, right. The zero
// defaults stand for a file that could not be read and fail the format check in checkSound.
struct Wav {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<int16_t> samples;
};

Wav readWav(const fs::path& file) {
  Wav w;
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return w;
  char header[8];
  // Walks the chunks in file order. A chunk of another kind is read as well and then ignored,
  // which brings the stream to the next header.
  while (in.read(header, 8)) {
    // The size is stored low byte first. The casts to uint8_t keep bytes of 128 and more from
    // turning negative, and the top byte is widened to unsigned before its shift so that it cannot
    // reach a sign bit.
    const uint32_t size = static_cast<uint8_t>(header[4]) | (static_cast<uint8_t>(header[5]) << 8) |
                          (static_cast<uint8_t>(header[6]) << 16) |
                          (static_cast<uint32_t>(static_cast<uint8_t>(header[7])) << 24);
    std::vector<char> body(size);
    in.read(body.data(), size);
    auto u16 = [&](size_t at) {
      return static_cast<int>(static_cast<uint8_t>(body[at]) | (static_cast<uint8_t>(body[at + 1]) << 8));
    };
    // The last field read lies at bytes 14 and 15, hence at least 16 bytes.
    if (std::string(header, 4) == "fmt " && size >= 16) {
      w.format = u16(0);
      w.channels = u16(2);
      w.rate = u16(4) | (u16(6) << 16);
      w.bits = u16(14);
    } else if (std::string(header, 4) == "data") {
      w.samples.resize(size / 2);
      // The cast restores the sign: 65535 becomes -1.
      for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = static_cast<int16_t>(u16(i * 2));
    }
  }
  return w;
}

// An Ogg Vorbis file decoded whole, as 16-bit samples like a WAV file's.
Wav readOgg(const fs::path& file) {
  Wav w;
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return w;
  const vorbis_info* info = ov_info(&vf, -1);
  // These describe the decoded samples, not the file: ov_read is asked below for signed 16-bit
  // values, so the PCM check holds for both formats.
  w.format = 1;
  w.bits = 16;
  w.channels = info ? info->channels : 0;
  w.rate = info ? static_cast<int>(info->rate) : 0;
  std::vector<char> chunk(1 << 16);
  int section = 0;
  // ov_read returns the number of bytes decoded, 0 at the end and a negative value for a damaged
  // stretch, which is skipped. The arguments 0, 2, 1 ask for low byte first, two bytes per sample
  // and signed values.
  for (long n; (n = ov_read(&vf, chunk.data(), static_cast<int>(chunk.size()), 0, 2, 1, &section)) != 0;) {
    if (n < 0) continue;
    for (long i = 0; i + 1 < n; i += 2)
      w.samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(chunk[static_cast<size_t>(i)]) |
                                               (static_cast<uint8_t>(chunk[static_cast<size_t>(i + 1)]) << 8)));
  }
  ov_clear(&vf);
  return w;
}

// name.ogg or name.wav in the folder: the format follows the clip's length.
void checkSound(const fs::path& folder, const std::string& name, double listedSeconds, bool music, bool loops) {
  const fs::path ogg = folder / (name + ".ogg"), wav = folder / (name + ".wav");
  const bool isOgg = fs::exists(ogg);
  // Fails when both files exist as well as when neither does.
  expect(isOgg != fs::exists(wav), name + " is there once, as .ogg or .wav");
  // A clip of exactly 2.0 s already has to be Ogg.
  expect(isOgg == (music || listedSeconds >= 2.0), name + (isOgg ? " is Ogg though short" : " is WAV though long"));
  const Wav w = isOgg ? readOgg(ogg) : readWav(wav);
  expect(w.format == 1 && w.bits == 16, name + " is 16-bit PCM");
  if (music)
    expect(w.channels == 2 && (w.rate == 44100 || w.rate == 22050), name + " is stereo at 44.1 or 22.05 kHz");
  else
    expect(w.channels == 1 && w.rate == 44100, name + " is mono at 44.1 kHz");
  // The measurements below divide by the sample count, the channels and the rate, so an unreadable
  // file ends here.
  if (w.samples.empty() || w.channels == 0 || w.rate == 0) {
    expect(false, name + " has samples");
    return;
  }
  // The vector counts the samples of all channels: 5292000 in stereo at 44100 Hz are 60 s.
  const double seconds = double(w.samples.size()) / w.channels / w.rate;
  expect(std::abs(seconds - listedSeconds) < 0.01, name + " lasts as long as the manifest says");
  if (music) expect(seconds >= 45 && seconds <= 90, name + " lasts 45 to 90 s (" + std::to_string(seconds) + ")");

  double sum = 0, squares = 0, steps = 0;
  int peak = 0;
  for (size_t i = 0; i < w.samples.size(); ++i) {
    const int v = w.samples[i];
    sum += v;
    squares += double(v) * v;
    peak = std::max(peak, std::abs(v));
    // Compares each sample with the previous one of the same channel, which lies w.channels back;
    // the first frame has none.
    if (i >= size_t(w.channels)) steps += std::abs(v - w.samples[i - w.channels]);
  }
  const double n = double(w.samples.size());
  // Level relative to full scale. The tiny addend keeps the logarithm finite: pure silence gives
  // -240 dB.
  const double rmsDb = 20 * std::log10(std::sqrt(squares / n) / 32768 + 1e-12);
  expect(rmsDb > -45, name + " is audible (" + std::to_string(rmsDb) + " dBFS RMS)");
  // The limit is about 32112, a little under the largest 16-bit value.
  expect(peak < 32768 * 0.98, name + " never clips (peak " + std::to_string(peak) + ")");
  expect(std::abs(sum / n) < 0.005 * 32768, name + " has no DC offset");
  const double typicalStep = steps / (n - w.channels);
  // A loop may start and end at any level as long as the jump from its last frame to its first is
  // no harsher than its usual movement. With a typical step of 50 the worst channel may jump by
  // 202. A sound played once has to begin and end near zero instead.
  if (loops) {
    double seam = 0;
    for (int c = 0; c < w.channels; ++c)
      seam = std::max(seam, double(std::abs(w.samples[w.samples.size() - w.channels + c] - w.samples[c])));
    expect(seam <= 4 * typicalStep + 2, name + " loops without a click (seam " + std::to_string(seam) +
                                            ", typical step " + std::to_string(typicalStep) + ")");
  } else {
    expect(std::abs(w.samples.front()) < 300 && std::abs(w.samples.back()) < 300, name + " starts and ends softly");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: asset_check DATA_DIR\n");
    // Wrong usage returns 2, so a calling script can tell it from failed checks, which return 1.
    return 2;
  }
  const fs::path data = argv[1];
  IMG_Init(IMG_INIT_PNG);

  // Pictures.
  const auto pictures = readPictureManifest(data / "assets" / "manifest.txt");
  // Without this an empty manifest would leave the loop over the listed pictures with nothing to
  // check.
  expect(!pictures.empty(), "the picture manifest lists pictures");
  std::vector<std::string> faces;
  for (const char* suit : {"dots", "bamboo", "characters"})
    for (int n = 1; n <= 9; ++n) faces.push_back(suit + std::to_string(n));
  for (const char* id : {"wind_east", "wind_south", "wind_west", "wind_north", "dragon_red", "dragon_green",
                         "dragon_white", "season_spring", "season_summer", "season_autumn", "season_winter",
                         "flower_plum", "flower_orchid", "flower_chrysanthemum", "flower_bamboo"})
    faces.push_back(id);
  for (const char* set : {"classic", "largeprint"}) {
    // Collects the distinct sizes, so one entry means that all the faces found agree. If none is
    // found the set is empty, and that fails too.
    std::set<std::pair<int, int>> canvases;
    for (const std::string& face : faces) {
      const std::string path = std::string("faces/") + set + "/" + face;
      const auto it = pictures.find(path);
      expect(it != pictures.end(), path + " is in the manifest");
      if (it != pictures.end()) canvases.insert({it->second.w, it->second.h});
    }
    expect(canvases.size() == 1, std::string("every face of ") + set + " has the same canvas");
  }
  for (const char* path : {"tiles/ivory/body", "tiles/ivory/selected", "tiles/ivory/cantselect", "tiles/jade/body",
                           "tiles/jade/selected", "tiles/jade/cantselect", "tiles/tinted/body", "backgrounds/felt",
                           "backgrounds/wood", "backgrounds/silk", "icon/app", "fx/sparkle", "fx/star"})
    expect(pictures.count(path) == 1, std::string(path) + " is in the manifest");
  for (const auto& [path, size] : pictures) {
    // A missing file reads as 0 x 0 and so shows up as a wrong size.
    const Size one = pngSize(data / "assets" / (path + ".png"));
    const Size two = pngSize(data / "assets" / (path + "@2x.png"));
    expect(one.w == size.w && one.h == size.h, path + ".png exists at its listed size");
    expect(two.w == 2 * size.w && two.h == 2 * size.h, path + "@2x.png exists at twice that size");
    // True only for paths that start with "backgrounds/"; other pictures need not repeat.
    if (path.rfind("backgrounds/", 0) == 0) {
      checkTileable(data / "assets" / (path + ".png"), path);
      checkTileable(data / "assets" / (path + "@2x.png"), path + "@2x");
    }
  }
  const Size icon = pngSize(data / "icon.png");
  expect(icon.w == 256 && icon.h == 256, "icon.png is 256 x 256");

  // Sounds and music.
  const auto clips = readClipManifest(data / "sounds" / "manifest.txt");
  for (const char* clip :
       {"button_click",   "click1a",       "click1b",       "bad_click",        "match1",     "match2",
        "match3",         "match4",        "last_tiles",    "win_jingle",       "win_cheer",  "win_cheer_santa",
        "start_game",     "no_more_hints", "no_more_moves", "menu_sliding",     "popup_open", "joystick_nav",
        "new_high_score", "score",         "unlock",        "after_bonus_video"})
    expect(clips.count(clip) == 1, std::string(clip) + " is in the sound manifest");
  // Covers each listed clip, including those not named above. Only win_jingle is held to the rule
  // for loops.
  for (const auto& [clip, seconds] : clips) checkSound(data / "sounds", clip, seconds, false, clip == "win_jingle");
  const auto tunes = readClipManifest(data / "music" / "manifest.txt");
  for (const char* tune : {"title1", "title2", "game"}) {
    expect(tunes.count(tune) == 1, std::string(tune) + " is in the music manifest");
    // The count guards tunes.at, which throws for an absent name.
    if (tunes.count(tune)) checkSound(data / "music", tune, tunes.at(tune), true, true);
  }

  for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
    expect(fs::file_size(data / "fonts" / font) > 100000, std::string("fonts/") + font + " is copied");

  std::printf("asset_check: %zu pictures, %zu clips, %zu tunes\n", pictures.size(), clips.size(), tunes.size());
  std::printf("%d passed, %d failed\n", checks - failures, failures);
  IMG_Quit();
  return failures == 0 ? 0 : 1;
}
