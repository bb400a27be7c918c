// Assets: pictures and sounds by name, loaded once from the game's data folder and shared.
//
//   SpriteRef face = Assets::sprite("faces/classic/dots1");   // data/assets/faces/classic/dots1.png
//   AudioClipRef click = Assets::clip("button_click");        // data/sounds/button_click.wav or .ogg
//   AudioClipRef tune = Assets::music("title1");              // data/music/title1.ogg, streamed
//
// Pictures come at 1x (100 pixels per world unit) and 2x ("name@2x.png", 200 pixels per unit,
// the same world size); the 2x picture is used when the screen is large enough to show it. A
// missing file is logged once and gives a small magenta placeholder (or a silent clip), so content
// mistakes show on screen instead of crashing the game. A sound is a WAV file or, for long clips,
// Ogg Vorbis: an Ogg effect is decoded once into memory, an Ogg tune streams as it plays.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"

namespace engine {

class Assets {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // The folder holding assets/, sounds/, music/ and fonts/.
  static void setDataDirectory(std::string dir);
  static const std::string& dataDirectory();
  // Whether 2x pictures are preferred (set from the screen size by the backend).
  static void setPreferHighResolution(bool prefer);

  static TextureRef texture(std::string_view name);
  static SpriteRef sprite(std::string_view name);
  static AudioClipRef clip(std::string_view name);
  static AudioClipRef music(std::string_view name);
  // The path of a font file in the data folder ("DejaVuSans.ttf").
  static std::string fontPath(std::string_view file);
  // Whether a picture of that name exists (1x or 2x).
  static bool hasPicture(std::string_view name);

  // ---- decoders, provided by a backend -------------------------------------------------------------
  // Reads a PNG into RGBA8 pixels (rows from the top); false when the file cannot be read.
  using ImageDecoder = std::function<bool(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba)>;
  static void setImageDecoder(ImageDecoder decoder);
  // Opens compressed sounds (Ogg Vorbis) for decoding a piece at a time.
  static void setAudioStreamOpener(AudioStreamOpener opener);
  static void clearCache();
  // Forgets one picture: its texture is freed once nothing draws it any more, and the next
  // texture() or sprite() of that name loads it again.
  static void release(std::string_view name);
  static void reset();
};

// Reads a PCM WAV file (8 or 16 bit, any rate, mono or stereo); false with `error` set otherwise.
bool readWav(const std::string& path, AudioClip& out, std::string& error);

}  // namespace engine
