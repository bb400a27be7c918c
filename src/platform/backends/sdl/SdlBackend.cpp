// The SDL window: events, pacing and drawing.
#include "platform/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/sdl/SdlDrawer.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/TtfFontRasterizer.h"
#include "platform/backends/vorbis/VorbisAudioStream.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/links/SystemBrowserLinkOpener.h"
#include "platform/render/Font.h"
#include "platform/render/Screen.h"

namespace engine::sdl {

namespace {
// Stick positions inside this fraction of full deflection read as centred.
constexpr float kDeadZone = 0.25f;

Key mapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return Key::Menu;
    case SDLK_HOME:
    case SDLK_AC_HOME:
      return Key::Home;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    default:
      break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  return Key::Count;
}

float stick(Sint16 v) {
  float f = std::max(-1.0f, static_cast<float>(v) / 32767.0f);
  if (std::abs(f) < kDeadZone) return 0;
  // Rescale past the dead zone so a small push still starts at 0 and full deflection reads 1.
  return (f - std::copysign(kDeadZone, f)) / (1 - kDeadZone);
}

void push(InputEvent::Type type, Vec2 at, int finger = 0) {
  InputEvent e;
  e.type = type;
  e.position = at;
  e.finger = finger;
  Input::push(e);
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(const SdlBackendOptions& options) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) != 0) {
    Log::error("SdlBackend: no display: ", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->options_ = options;
  b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    Log::error("SdlBackend: no window: ", SDL_GetError());
    return nullptr;
  }
  if (!options.softwareRenderer)
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    Log::error("SdlBackend: no renderer: ", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(b->renderer_, &info);
  b->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  Log::write("SdlBackend: ", SDL_GetCurrentVideoDriver(), " video, ", info.name,
             b->accelerated_ ? " (accelerated)" : " (software)", " renderer");
  b->drawer_ = std::make_unique<SdlDrawer>(b->renderer_);
  if (!options.iconPath.empty() && std::filesystem::exists(options.iconPath)) {
    if (SDL_Surface* icon = IMG_Load(options.iconPath.c_str())) {
      SDL_SetWindowIcon(b->window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  b->frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  b->startCounter_ = SDL_GetPerformanceCounter();
  return b;
}

void SdlBackend::start() {
  Assets::setImageDecoder(&decodeImage);
  Assets::setAudioStreamOpener(&vorbis::openStream);
  if (auto fonts = TtfFontRasterizer::open()) GlyphAtlas::setRasterizer(std::move(fonts));
  SDL_Window* window = window_;
  Device::setHooks({[window] {
    SDL_MinimizeWindow(window);
    return true;
  }});
  // Pages open in the desktop's browser, started without a shell.
  LinkOpener::setCurrent(std::make_unique<SystemBrowserLinkOpener>());
  updateScreenSize();
}

SdlBackend::~SdlBackend() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  Device::setHooks({});
  SDL_Quit();
}

const char* SdlBackend::rendererName() const {
  static SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  return info.name;
}

double SdlBackend::now() {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) / frequency_;
}

void SdlBackend::waitForNextFrame(double frameStart, int targetFps) {
  if (targetFps <= 0) return;  // the display's refresh (vsync) paces the loop
  const double remaining = frameStart + 1.0 / targetFps - now();
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

void SdlBackend::updateScreenSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Screen::setSize(w, h);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (!options_.keepDpi && display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
    // The display's density, scaled by how many pixels a window point holds (high-DPI screens).
    Screen::setDpi(ddpi * (ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f));
  }
  Assets::setPreferHighResolution(w > 1600 || h > 1000 || Screen::dpi() >= 240);
}

Vec2 SdlBackend::windowToScreen(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, ww));
  const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, wh));
  return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

void SdlBackend::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::warning("SdlBackend: fullscreen is not available: ", SDL_GetError());
  updateScreenSize();
}

int SdlBackend::fingerSlot(long long id, bool create) {
  for (int i = 0; i < kFingers; ++i)
    if (fingerUsed_[i] && fingers_[i] == id) return i;
  if (!create) return -1;
  for (int i = 0; i < kFingers; ++i)
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = id;
      return i;
    }
  return -1;
}

void SdlBackend::handlePadAxes() {
  // The D-pad wins over the stick while it is held.
  float x = padX_ != 0 ? padX_ : stickX_, y = padY_ != 0 ? padY_ : stickY_;
  if (x == lastAxisX_ && y == lastAxisY_) return;
  lastAxisX_ = x;
  lastAxisY_ = y;
  InputEvent e;
  e.type = InputEvent::Type::PadAxes;
  e.axisX = x;
  e.axisY = y;
  Input::push(e);
}

void SdlBackend::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        Engine::current().notifyFocus(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Engine::current().notifyFocus(true);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Engine::current().notifyFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            Engine::current().notifyFocus(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            updateScreenSize();
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
             windowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        push(InputEvent::Type::PointerMove,
             windowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (slot < 0) break;
        const Vec2 at{e.tfinger.x * static_cast<float>(Screen::width()),
                      (1 - e.tfinger.y) * static_cast<float>(Screen::height())};
        using T = InputEvent::Type;
        T type = e.type == SDL_FINGERDOWN ? (slot == 0 ? T::PointerDown : T::TouchDown)
                 : e.type == SDL_FINGERUP ? (slot == 0 ? T::PointerUp : T::TouchUp)
                                          : (slot == 0 ? T::PointerMove : T::TouchMove);
        push(type, at, slot);
        if (e.type == SDL_FINGERUP) fingerUsed_[slot] = false;
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const SDL_Keycode k = e.key.keysym.sym;
        const bool down = e.type == SDL_KEYDOWN;
        if (down && !e.key.repeat) {
          if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
            toggleFullscreen();
            break;
          }
          if (k == SDLK_F12) {
            char stamp[32];
            std::time_t t = std::time(nullptr);
            std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
            Engine::current().saveScreenshot(options_.screenshotFolder + "/screenshot-" + stamp + ".png");
            break;
          }
        }
        if (e.key.repeat) break;
        const Key key = mapKey(k);
        if (key == Key::Count) break;
        InputEvent ev;
        ev.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        ev.key = key;
        Input::push(ev);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
          const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
          bool known = false;
          for (auto& p : pads_) known |= p.first == id;
          if (known) {
            SDL_GameControllerClose(pad);
          } else {
            pads_.emplace_back(id, pad);
            Log::write("SdlBackend: game controller ", SDL_GameControllerName(pad));
          }
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        for (auto it = pads_.begin(); it != pads_.end(); ++it)
          if (it->first == e.cdevice.which) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            break;
          }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        switch (e.cbutton.button) {
          case SDL_CONTROLLER_BUTTON_A:
          case SDL_CONTROLLER_BUTTON_B: {
            InputEvent ev;
            ev.type = down ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
            ev.button = e.cbutton.button == SDL_CONTROLLER_BUTTON_A ? 0 : 1;
            Input::push(ev);
            break;
          }
          case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            padX_ = down ? -1.0f : (padX_ < 0 ? 0.0f : padX_);
            break;
          case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            padX_ = down ? 1.0f : (padX_ > 0 ? 0.0f : padX_);
            break;
          case SDL_CONTROLLER_BUTTON_DPAD_UP:
            padY_ = down ? 1.0f : (padY_ > 0 ? 0.0f : padY_);
            break;
          case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            padY_ = down ? -1.0f : (padY_ < 0 ? 0.0f : padY_);
            break;
          default:
            break;
        }
        handlePadAxes();
        break;
      }
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = stick(e.caxis.value);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = -stick(e.caxis.value);  // SDL's y points down
        handlePadAxes();
        break;
      default:
        break;
    }
  }
}

void SdlBackend::render(const std::vector<Scene*>&) {
  list_.build();
  drawer_->draw(list_);
  SDL_RenderPresent(renderer_);
}

bool SdlBackend::saveScreenshot(const std::string& path, const std::vector<Scene*>&) {
  // Drawn again and read back before it is presented, so the picture is this frame's.
  list_.build();
  drawer_->draw(list_);
  const int w = Screen::width(), h = Screen::height();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    Log::error("Screenshot ", path, " not saved: ", SDL_GetError());
    return false;
  }
  return writePng(path, w, h, pixels.data());
}

}  // namespace engine::sdl
