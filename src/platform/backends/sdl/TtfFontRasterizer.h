// TtfFontRasterizer: glyphs from the game's TrueType fonts via SDL2_ttf: DejaVu Sans (regular and
// bold) for Latin, Greek and Cyrillic, and for every character it lacks (Chinese, Japanese, Korean)
// WenQuanYi Micro Hei, the font of the tiles' characters (made bold by the library).
#pragma once

#include <memory>
#include <string>

#include "platform/render/Font.h"

namespace engine::sdl {

class TtfFontRasterizer : public FontRasterizer {
 public:
  // Looks for the fonts in the data folder's fonts/, then in the system's DejaVu folder. Returns
  // null (with a log line) when neither has them; text is then not drawn.
  static std::shared_ptr<TtfFontRasterizer> open();
  ~TtfFontRasterizer() override;

  bool metrics(int pixelSize, bool bold, FontMetrics& out) override;
  bool glyph(uint32_t codepoint, int pixelSize, bool bold, GlyphBitmap& out) override;
  // Whether one of the fonts has the character (a text of it shows no '?').
  bool provides(uint32_t codepoint, bool bold);
  // Whether the CJK font was found.
  bool hasCjkFont() const { return cjk_ != nullptr; }

 private:
  TtfFontRasterizer() = default;
  void* font(bool bold, int pixelSize);     // TTF_Font*, set to the size
  void* cjkFont(bool bold, int pixelSize);  // the CJK font, set to the size; null without it

  void* regular_ = nullptr;
  void* bold_ = nullptr;
  void* cjk_ = nullptr;
  int regularSize_ = 0, boldSize_ = 0, cjkSize_ = 0;
};

}  // namespace engine::sdl
