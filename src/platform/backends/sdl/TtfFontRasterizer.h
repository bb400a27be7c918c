// TtfFontRasterizer: glyphs from the game's TrueType fonts (DejaVu Sans, regular and bold) via SDL2_ttf.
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

 private:
  TtfFontRasterizer() = default;
  void* font(bool bold, int pixelSize);  // TTF_Font*, set to the size

  void* regular_ = nullptr;
  void* bold_ = nullptr;
  int regularSize_ = 0, boldSize_ = 0;
};

}  // namespace engine::sdl
