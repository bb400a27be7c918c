// Rasterising glyphs with SDL2_ttf.
#include "platform/backends/sdl/TtfFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace engine::sdl {

namespace {
// Glyphs are rendered by SDL_ttf from a regular face, a bold one and a CJK fallback, then cropped
// to their inked alpha. open starts the library and finds the files; only the regular face is
// required. Queries get their face from font or cjkFont, which set its size and style just before
// use, so a returned face keeps that setting only until the next request for it. Because of this
// shared state, calls on one rasterizer must not overlap between threads.
constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kSystemCjkFonts = "/usr/share/fonts/truetype/wqy/";
// Also the size at which provides asks, since which characters a face has does not depend on its
// size.
constexpr int kOpenSize = 32;

// The assets' own copy wins over the system's. A missing file is passed over silently, while one
// that exists but does not open is logged before the next is tried.
TTF_Font* openFont(const char* file, const char* systemFolder = kSystemFonts) {
  for (const std::string& path : {Assets::fontPath(file), std::string(systemFolder) + file}) {
    if (!std::filesystem::exists(path)) continue;
    if (TTF_Font* f = TTF_OpenFont(path.c_str(), kOpenSize)) return f;
    Log::warning("Fonts: cannot open ", path, ": ", TTF_GetError());
  }
  return nullptr;
}
}  // namespace

std::shared_ptr<TtfFontRasterizer> TtfFontRasterizer::open() {
  if (TTF_Init() != 0) {
    Log::warning("Fonts: SDL_ttf does not start: ", TTF_GetError());
    return nullptr;
  }
  // From here the object answers for TTF_Init: any return that drops it runs the destructor, which
  // calls TTF_Quit. The failure above returns earlier, with nothing to undo.
  std::shared_ptr<TtfFontRasterizer> r(new TtfFontRasterizer());
  r->regular_ = openFont("DejaVuSans.ttf");
  r->bold_ = openFont("DejaVuSans-Bold.ttf");
  if (!r->regular_) {
    Log::warning("Fonts: DejaVuSans.ttf not found in ", Assets::fontPath(""), " or ", kSystemFonts,
                 "; text is not drawn");
    return nullptr;  // the destructor closes what was opened
  }
  r->cjk_ = openFont("wqy-microhei.ttc", kSystemCjkFonts);
  if (!r->cjk_) Log::warning("Fonts: wqy-microhei.ttc not found; Chinese, Japanese and Korean show as '?'");
  // Records the size the faces were opened at, so that font and cjkFont can tell when a change is
  // needed.
  r->regularSize_ = r->boldSize_ = r->cjkSize_ = kOpenSize;
  return r;
}

// Faces must be closed while the library is still running, so TTF_Quit comes last.
TtfFontRasterizer::~TtfFontRasterizer() {
  if (regular_) TTF_CloseFont(static_cast<TTF_Font*>(regular_));
  if (bold_) TTF_CloseFont(static_cast<TTF_Font*>(bold_));
  if (cjk_) TTF_CloseFont(static_cast<TTF_Font*>(cjk_));
  TTF_Quit();
}

void* TtfFontRasterizer::font(bool bold, int pixelSize) {
  // Without a bold face the regular one is made bold by the library.
  const bool haveBold = bold && bold_;
  TTF_Font* f = static_cast<TTF_Font*>(haveBold ? bold_ : regular_);
  // Refers to the size of the face really chosen: emboldened text shares the regular face and
  // therefore regularSize_.
  int& current = haveBold ? boldSize_ : regularSize_;
  // Setting a size discards the library's cached glyphs, so it is skipped when nothing changes.
  if (current != pixelSize) {
    TTF_SetFontSize(f, pixelSize);
    current = pixelSize;
  }
  // Set on each call, because the regular face may have been left bold by the previous one.
  TTF_SetFontStyle(f, bold && !haveBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  return f;
}

void* TtfFontRasterizer::cjkFont(bool bold, int pixelSize) {
  TTF_Font* f = static_cast<TTF_Font*>(cjk_);
  if (!f) return nullptr;
  if (cjkSize_ != pixelSize) {
    TTF_SetFontSize(f, pixelSize);
    cjkSize_ = pixelSize;
  }
  TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  return f;
}

// Leaves the faces it asked at kOpenSize; the next request at another size sets them again.
bool TtfFontRasterizer::provides(uint32_t codepoint, bool bold) {
  if (TTF_GlyphIsProvided32(static_cast<TTF_Font*>(font(bold, kOpenSize)), codepoint)) return true;
  TTF_Font* cjk = static_cast<TTF_Font*>(cjkFont(bold, kOpenSize));
  return cjk && TTF_GlyphIsProvided32(cjk, codepoint);
}

bool TtfFontRasterizer::metrics(int pixelSize, bool bold, FontMetrics& out) {
  TTF_Font* f = static_cast<TTF_Font*>(font(bold, pixelSize));
  out.ascent = TTF_FontAscent(f);
  // SDL_ttf gives the descent as a negative offset from the baseline; out holds it as a distance,
  // so -8 becomes 8.
  out.descent = -TTF_FontDescent(f);
  out.lineSkip = TTF_FontLineSkip(f);
  return out.lineSkip > 0;
}

// False means that no face has the character or its metrics failed. True may still come with an
// empty bitmap, and then left and top are not written.
bool TtfFontRasterizer::glyph(uint32_t codepoint, int pixelSize, bool bold, GlyphBitmap& out) {
  TTF_Font* f = static_cast<TTF_Font*>(font(bold, pixelSize));
  // A character DejaVu lacks comes from the CJK font, on the same baseline.
  if (!TTF_GlyphIsProvided32(f, codepoint)) {
    f = static_cast<TTF_Font*>(cjkFont(bold, pixelSize));
    if (!f || !TTF_GlyphIsProvided32(f, codepoint)) return false;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(f, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
  out.advance = advance;
  out.width = out.height = 0;
  out.alpha.clear();
  // Drawn in white, since only the alpha channel, the glyph's coverage, is kept.
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered) return true;  // a blank glyph (a space): only its advance counts
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!s) return true;
  SDL_LockSurface(s);
  auto alphaAt = [&](int x, int y) { return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
  // The library renders a cell as high as the font with the baseline at the ascent; keep only
  // the inked part.
  int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
  // The bounds start inside out, so a cell without ink keeps x1 at -1 and is skipped below. Ink in
  // columns 3 to 9 gives x0 = 3, x1 = 9 and a width of 7.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 >= x0) {
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    // Column 0 of the cell is the pen position, or minx where the glyph reaches left of it: minx
    // -2 with ink from column 0 gives -2, minx 3 with ink from column 3 gives 3.
    out.left = std::min(0, minx) + x0;
    // The height of the top inked row above the baseline, by the ascent of the face used: ascent
    // 30 with ink from row 8 gives 22.
    out.top = TTF_FontAscent(f) - y0;
    out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) out.alpha[static_cast<size_t>(y * out.width + x)] = alphaAt(x0 + x, y0 + y);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace engine::sdl
