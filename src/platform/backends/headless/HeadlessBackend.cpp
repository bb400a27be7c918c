// The simulated clock of the headless backend, and its pictures on request.
#include "platform/backends/headless/HeadlessBackend.h"

#include "platform/assets/Assets.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/backends/sdl/TtfFontRasterizer.h"
#include "platform/backends/vorbis/VorbisAudioStream.h"
#include "platform/render/Font.h"
#include "platform/render/Screen.h"

namespace engine {

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::start() {
  // Pictures decode for real, so screenshots show what a player would see.
  Assets::setImageDecoder(&sdl::decodeImage);
  Assets::setAudioStreamOpener(&vorbis::openStream);
  // Fonts open when text is first measured or drawn: runs that do neither never pay for them.
  GlyphAtlas::setRasterizerSource([] { return sdl::TtfFontRasterizer::open(); });
}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::waitForNextFrame(double frameStart, int targetFps, std::optional<double> idleUntil) {
  clock_ = frameStart + 1.0 / (targetFps > 0 ? targetFps : 60);
  if (sleepsWhenIdle_ && idleUntil && *idleUntil > clock_) {
    sleptSeconds_ += *idleUntil - clock_;
    clock_ = *idleUntil;
  }
}

bool HeadlessBackend::render(const std::vector<Scene*>&) {
  if (!sleepsWhenIdle_) return true;
  if (!watch_.changed()) return false;
  list_.build();
  return !damage_.update(list_, Screen::width(), Screen::height()).empty();
}

const sdl::SoftwareCanvas* HeadlessBackend::drawPicture() {
  GlyphAtlas::hasRasterizer();
  if (!canvas_) canvas_ = std::make_unique<sdl::SoftwareCanvas>();
  if (!canvas_->resize(Screen::width(), Screen::height())) return nullptr;
  list_.build();
  canvas_->draw(list_);
  return canvas_.get();
}

bool HeadlessBackend::saveScreenshot(const std::string& path, const std::vector<Scene*>&) {
  const sdl::SoftwareCanvas* picture = drawPicture();
  return picture && picture->savePng(path);
}

}  // namespace engine
