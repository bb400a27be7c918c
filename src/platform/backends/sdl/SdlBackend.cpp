// The SDL window: events, pacing and drawing.
#include "platform/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/sdl/GlxPartialPresent.h"
#include "platform/backends/sdl/SdlDrawer.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/TtfFontRasterizer.h"
#include "platform/backends/vorbis/VorbisAudioStream.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/links/SystemBrowserLinkOpener.h"
#include "platform/render/Font.h"
#include "platform/render/Screen.h"

#if defined(__ANDROID__)
#include <jni.h>
#endif

namespace engine::sdl {

namespace {
#if defined(__ANDROID__)
// Activity.moveTaskToBack(true): the task goes behind the launcher and keeps its state.
bool moveAndroidTaskToBack() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) return false;
  jclass type = env->GetObjectClass(activity);
  jmethodID method = env->GetMethodID(type, "moveTaskToBack", "(Z)Z");
  const bool moved = method && env->CallBooleanMethod(activity, method, JNI_TRUE);
  env->DeleteLocalRef(type);
  env->DeleteLocalRef(activity);
  return moved;
}
#endif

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
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::Control;
    case SDLK_z:
      return Key::Z;
    case SDLK_y:
      return Key::Y;
    default:
      break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  return Key::Count;
}

// Turns a raw axis value into -1 to 1. For example 16384 is about 0.5, which is past the dead zone
// and becomes (0.5 - 0.25) / 0.75, about 0.33. The lower limit is needed because -32768 / 32767
// falls just below -1.
float stick(Sint16 v) {
  float f = std::max(-1.0f, static_cast<float>(v) / 32767.0f);
  if (std::abs(f) < kDeadZone) return 0;
  // Rescale past the dead zone so a small push still starts at 0 and full deflection reads 1.
  return (f - std::copysign(kDeadZone, f)) / (1 - kDeadZone);
}

// Positions are in screen pixels with y pointing up. The mouse uses finger 0, the same number as
// the first touch.
void push(InputEvent::Type type, Vec2 at, int finger = 0) {
  InputEvent e;
  e.type = type;
  e.position = at;
  e.finger = finger;
  Input::push(e);
}
}  // namespace

bool parseRendererChoice(const std::string& name, RendererChoice& out) {
  if (name == "auto")
    out = RendererChoice::Auto;
  else if (name == "software")
    out = RendererChoice::Software;
  else if (name == "opengl")
    out = RendererChoice::OpenGL;
  else
    return false;
  return true;
}

bool isSoftwareRasteriser(const std::string& glRenderer) {
  std::string name = glRenderer;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* s : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
    if (name.find(s) != std::string::npos) return true;
  return false;
}

namespace {
// Whether the machine has a graphics device at all; without one, OpenGL can only be a software
// rasteriser, and asking it would load it (tens of megabytes, a thread per core) for nothing.
bool hasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec) || std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;  // no way to tell here: OpenGL is asked
#endif
}

// The GL_RENDERER string of OpenGL on this display, from a context on a hidden window; empty
// when there is no OpenGL.
std::string openGlRendererName() {
  SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return "";
  std::string name;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      if (const unsigned char* text = getString(kGlRenderer)) name = reinterpret_cast<const char*>(text);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);  // the last GL window: SDL unloads the GL library with it
  return name;
}

// Whether the software renderer should draw, and why.
bool chooseSoftware(RendererChoice choice, std::string& reason) {
  switch (choice) {
    case RendererChoice::Software:
      reason = "as asked";
      return true;
    case RendererChoice::OpenGL:
      reason = "as asked";
      return false;
    case RendererChoice::Auto:
      break;
  }
  if (!hasGraphicsDevice()) {
    reason = "no graphics device here";
    return true;
  }
  const std::string gl = openGlRendererName();
  if (gl.empty()) {
    reason = "no OpenGL here";
    return true;
  }
  if (isSoftwareRasteriser(gl)) {
    reason = "OpenGL here is " + gl + ", a software rasteriser";
    return true;
  }
  reason = "OpenGL here is " + gl;
  return false;
}
}  // namespace

bool isInvisibleVideoDriver(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy";
}

std::unique_ptr<SdlBackend> SdlBackend::open(const SdlBackendOptions& options) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) != 0) {
    Log::error("SdlBackend: no display: ", SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back on a driver that draws into memory: a window nobody sees,
  // waiting for a click that cannot come. Such a driver is only taken when it is asked for by name
  // (SDL_VIDEODRIVER, as the tests do).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && isInvisibleVideoDriver(driver) && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    Log::error("SdlBackend: no display (SDL found only its ", driver, " video driver)");
    SDL_Quit();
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
  bool software = chooseSoftware(options.renderer, b->rendererReason_);
  if (!software) {
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) {
      b->rendererReason_ += std::string("; no accelerated renderer: ") + SDL_GetError();
      software = true;
    }
  }
  if (software) {
    // The window's surface in plain memory: SDL would otherwise back it with a texture of an
    // OpenGL renderer, which on a software rasteriser costs more than the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!b->renderer_) {
    Log::error("SdlBackend: no renderer: ", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(b->renderer_, &info);
  b->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  uint32_t targetFormat = SDL_GetWindowPixelFormat(b->window_);
  if (!b->accelerated_)
    if (SDL_Surface* surface = SDL_GetWindowSurface(b->window_)) targetFormat = surface->format->format;
  Log::write("SdlBackend: ", SDL_GetCurrentVideoDriver(), " video, ", info.name,
             b->accelerated_ ? " (accelerated)" : " (software)", " renderer: ", b->rendererReason_);
  b->drawer_ = std::make_unique<SdlDrawer>(b->renderer_, targetFormat);
  if (b->accelerated_) {
    b->partialPresent_ = GlxPartialPresent::open(b->window_);
    b->drawer_->setRetainedTarget(b->partialPresent_ != nullptr);
    Log::write("SdlBackend: ", b->partialPresent_ ? "presents only the changed areas (GLX_MESA_copy_sub_buffer)"
                                                  : "presents the whole window, drawn from a layer of the picture");
  }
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

namespace {
// The device's languages as SDL reads them (the desktop's LANGUAGE and LANG, Android's settings):
// "de_CH", "en".
std::vector<std::string> preferredLocales() {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  for (SDL_Locale* l = locales; l && l->language; ++l)
    languages.push_back(std::string(l->language) + (l->country ? std::string("-") + l->country : std::string()));
  SDL_free(locales);
  return languages;
}
}  // namespace

void SdlBackend::start() {
  Assets::setImageDecoder(&decodeImage);
  Assets::setAudioStreamOpener(&vorbis::openStream);
  if (auto fonts = TtfFontRasterizer::open()) GlyphAtlas::setRasterizer(std::move(fonts));
  // A desktop has no background to send the game to: a minimised window would keep the process,
  // and the data folder's lock, alive behind the player's back, so leaving ends the program there.
  // Android keeps the activity and moves its task back, as its own apps do.
  Device::Hooks hooks;
#if defined(__ANDROID__)
  hooks.moveTaskToBack = [] { return moveAndroidTaskToBack(); };
#endif
  hooks.preferredLanguages = &preferredLocales;
  Device::setHooks(std::move(hooks));
  // Pages open in the desktop's browser, started without a shell.
  LinkOpener::setCurrent(std::make_unique<SystemBrowserLinkOpener>());
  // A call handed over by another thread (an ad's answer) wakes the loop from its event wait;
  // pushing an event is safe from any thread, and the event loop ignores this kind.
  MainThread::setWaker([] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  });
  updateScreenSize();
}

SdlBackend::~SdlBackend() {
  MainThread::setWaker({});
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  drawer_.reset();
  partialPresent_.reset();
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

void SdlBackend::waitForNextFrame(double frameStart, int targetFps, std::optional<double> idleUntil) {
  // Without a rate an accelerated renderer's present waits for the display (vsync); a frame that
  // presented nothing keeps to 60 per second instead of spinning.
  const int fps = targetFps > 0 ? targetFps : (accelerated_ && !presentedLastFrame_ ? 60 : 0);
  pressArrived_ = false;
  eventsRead_ = 0;
  if (fps > 0) waitForPress(frameStart + 1.0 / fps);
  // Whatever was read in that wait is for the next frame: no idle wait past it. The drawer may
  // have something to let go meanwhile (the layer of a run of changes that stopped): the wait
  // ends then, and that frame's render lets it go.
  if (idleUntil && eventsRead_ == 0) {
    double until = *idleUntil;
    if (const auto letGo = drawer_ ? drawer_->nextLetGo() : std::nullopt) {
      const uint64_t ticks = SDL_GetTicks64();
      until = std::min(until, now() + static_cast<double>(*letGo > ticks ? *letGo - ticks : 0) / 1000.0);
    }
    waitForEvents(until - now(), fps > 0 ? fps : 60);
  }
}

bool SdlBackend::blocksInEventWait() const {
  // X11 and Wayland block in the display's connection until something arrives. Other drivers,
  // and any with a game controller attached, are polled by SDL every millisecond inside its wait.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  return (name == "x11" || name == "wayland") && SDL_NumJoysticks() == 0;
}

void SdlBackend::waitForPress(double until) {
  // A press or a release that arrives while the frame waits is answered at once, by the next
  // frame, rather than when the frame's time is up: a tap shows within a frame of the event.
  // Pointer moves are read as they come and wait for the frame.
  if (!blocksInEventWait()) {
    const double remaining = until - now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
    return;
  }
  for (;;) {
    pollEvents();
    if (pressArrived_) return;
    const double left = until - now();
    if (left <= 0) return;
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(left * 1000))));
  }
}

void SdlBackend::waitForEvents(double seconds, int targetFps) {
  if (seconds <= 0) return;
  // Drivers that cannot block are looked at once a frame instead, which still answers within a frame.
  if (blocksInEventWait()) {
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000))));
    return;
  }
  const double end = now() + seconds;
  for (;;) {
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    const double left = end - now();
    if (left <= 0) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, 1.0 / targetFps)));
  }
}

// Works with two sizes: the renderer's output in pixels, which becomes the Screen size, and the
// window's size in points. They differ on high-DPI displays.
void SdlBackend::updateScreenSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Screen::setSize(w, h);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // With keepDpi set, or when the display does not report its density, Screen keeps the value it
  // has. A density of 110 with 2880 pixels across 1440 points gives 220.
  if (!options_.keepDpi && display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
    // The display's density, scaled by how many pixels a window point holds (high-DPI screens).
    Screen::setDpi(ddpi * (ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f));
  }
  // Comes last because it reads the size and density settled above. A 2880 pixel wide output
  // prefers 2x pictures even at 220 dpi, as one of the three conditions is enough.
  Assets::setPreferHighResolution(w > 1600 || h > 1000 || Screen::dpi() >= 240);
}

// Scales window points to pixels and flips y, since SDL counts from the top and Screen from the
// bottom. In a 1440 x 900 window with 2880 x 1800 pixels, (100, 100) becomes (200, 1600). The
// lower limit of 1 avoids dividing by zero.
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

// Gives SDL's arbitrary finger ids small slot numbers that stay the same until the finger lifts. A
// new finger takes the lowest free slot: with slots 0 and 1 in use, lifting the first and touching
// again gives 0. The result is -1 when all slots are taken, or when the id is unknown and create
// is false.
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
  // Buttons and stick movements all end up here, and only a changed pair is sent on. With the
  // stick at 0.4, pressing left on the D-pad sends -1 and letting go sends 0.4 again.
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
    ++eventsRead_;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
      case SDL_QUIT:
        pressArrived_ = true;
        break;
      default:
        break;
    }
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
          case SDL_WINDOWEVENT_EXPOSED:
            // The display server needs the window's pixels again; the software renderer still
            // has them, and so has an accelerated one (its back buffer, or its layer).
            presentWhole_ = true;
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
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // Up (away from the player) positive, whatever the system's "natural" scrolling says.
        float notches = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        InputEvent wheel;
        wheel.type = InputEvent::Type::Wheel;
        wheel.position = windowToScreen(static_cast<float>(x), static_cast<float>(y));
        wheel.axisY = notches;
        Input::push(wheel);
        break;
      }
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
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        invalidatePicture();
        break;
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
          case SDL_CONTROLLER_BUTTON_B:
          case SDL_CONTROLLER_BUTTON_X:
          case SDL_CONTROLLER_BUTTON_Y: {
            InputEvent ev;
            ev.type = down ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
            ev.button = e.cbutton.button == SDL_CONTROLLER_BUTTON_A   ? 0
                        : e.cbutton.button == SDL_CONTROLLER_BUTTON_B ? 1
                        : e.cbutton.button == SDL_CONTROLLER_BUTTON_X ? 2
                                                                      : 3;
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

bool SdlBackend::drawChanges() {
  // Nothing the picture is made of changed: no list to build, nothing to draw.
  if (!watch_.changed()) return false;
  ++builtFrames_;
  list_.build();
  const auto& areas = damage_.update(list_, Screen::width(), Screen::height());
  if (areas.empty()) return false;
  drawer_->drawChanges(list_, damage_);
  unpresented_.insert(unpresented_.end(), areas.begin(), areas.end());
  return true;
}

void SdlBackend::invalidatePicture() {
  watch_.invalidate();
  damage_.invalidate();
  drawer_->invalidateLayer();
}

void SdlBackend::present() {
  ++presentedFrames_;
  const int w = Screen::width(), h = Screen::height();
  if (accelerated_ && !partialPresent_) {
    SDL_RenderPresent(renderer_);
    presentedPixels_ += static_cast<long long>(w) * h;
  } else if (accelerated_) {
    SDL_RenderFlush(renderer_);
    if (presentWhole_ || damage_.wholeScreen()) {
      partialPresent_->present({{0, 0, w, h}}, h);
      presentedPixels_ += static_cast<long long>(w) * h;
    } else {
      partialPresent_->present(unpresented_, h);
      for (const DamageTracker::Area& a : unpresented_) presentedPixels_ += static_cast<long long>(a.width) * a.height;
    }
  } else {
    presentSurface();
  }
  unpresented_.clear();
  presentWhole_ = false;
}

void SdlBackend::presentSurface() {
  // Only the areas that changed go to the display server.
  SDL_RenderFlush(renderer_);
  if (presentWhole_ || damage_.wholeScreen()) {
    SDL_UpdateWindowSurface(window_);
    presentedPixels_ += static_cast<long long>(Screen::width()) * Screen::height();
  } else {
    std::vector<SDL_Rect> rects(unpresented_.size());
    for (size_t i = 0; i < unpresented_.size(); ++i) {
      const DamageTracker::Area& a = unpresented_[i];
      rects[i] = {a.x, a.y, a.width, a.height};
      presentedPixels_ += static_cast<long long>(a.width) * a.height;
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
}

bool SdlBackend::render(const std::vector<Scene*>&) {
  const bool changed = drawChanges();
  drawer_->letGoUnused(SDL_GetTicks64());
  presentedLastFrame_ = changed || !unpresented_.empty() || presentWhole_;
  if (presentedLastFrame_) {
    if (!changed) drawer_->showPicture(list_);  // exposed: a swapped back buffer holds nothing
    present();
  }
  if (presentedFrames_ == 1 && presentedLastFrame_)
    Log::write("SdlBackend: first picture presented ", now(), " s after the window opened");
  return changed;
}

bool SdlBackend::saveScreenshot(const std::string& path, const std::vector<Scene*>&) {
  // Drawn and read back before it is presented, so the picture is this frame's. An accelerated
  // renderer that swaps holds nothing in its back buffer after a present: the picture goes there.
  if (!drawChanges()) drawer_->showPicture(list_);
  const int w = Screen::width(), h = Screen::height();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    Log::error("Screenshot ", path, " not saved: ", SDL_GetError());
    return false;
  }
  return writePng(path, w, h, pixels.data());
}

}  // namespace engine::sdl
