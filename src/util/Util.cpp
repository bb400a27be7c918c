// Device and formatting utilities shared by the screens.
#include "util/Util.h"

#include <cmath>
#include <cstdio>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "text/Texts.h"

namespace mahjong {

using namespace engine;

namespace {
// Every engine (every test) starts in remote mode, as a fresh run does.
bool touchDetected = ClassState::field(touchDetected, false);
}  // namespace

std::string Util::GetTimeTextFromSeconds(float timeInSeconds) {
  // A negative time cannot happen in play; show it as zero rather than as "-1:-1".
  // The language writes the clock (text/Texts: "03:25" in English).
  return Texts::clock(timeInSeconds > 0 ? static_cast<long long>(std::floor(timeInSeconds)) : 0);
}

bool Util::isTV() {
  return Device::model().find("AFTB") != std::string::npos;
}

bool Util::IsKindle() {
  std::string model = Device::model();
  Log::write("SystemInfo.deviceModel=", model);
  bool kindle = model.find("Amazon") != std::string::npos;
  if (kindle) Log::write("IsKindle=true");
  return kindle;
}

void Util::SetTouchDetected(bool detected) {
  touchDetected = detected;
}
bool Util::IsTouchDetected() {
  return touchDetected;
}
void Util::resetForTests() {
  touchDetected = false;
}

void Util::FitAspectRatio(float width, float height, Camera* camera) {
  if (!camera) camera = Camera::main();
  float screenW = static_cast<float>(Screen::width()), screenH = static_cast<float>(Screen::height());
  float windowAspect = screenW / screenH;
  float scaleHeight = windowAspect / (width / height);
  if (scaleHeight < 1.0f) {
    Log::write("windowaspect=", windowAspect, " scaleheight=", scaleHeight);
    // Written in pixels; the engine clamps viewports to the unit square, so the camera keeps
    // covering the whole screen.
    if (camera) camera->rect = {0, (1 - screenH) * 0.5f, screenW, screenH};
  } else {
    float scaleWidth = 1.0f / scaleHeight;
    Log::write("windowaspect=", windowAspect, " scaleheight=", scaleHeight, " scalewidth=", scaleWidth);
    if (camera) camera->rect = {(1 - windowAspect) * 0.5f, 0, windowAspect, 1};
  }
}

SceneObject* Util::FindInChildren(SceneObject* root, std::string_view name) {
  return root ? root->findInDescendants(name) : nullptr;
}

void Util::CustomApplicationQuit() {
  KeyValueStore::instance().flush();
  if (!Device::moveTaskToBack()) Application::quit();
}

void Util::Update() {
  // A pointer press is a touch (or mouse) player's: the keys' focus ring goes until a key is used.
  if (Input::getMouseButtonDown(0)) SetTouchDetected(true);
  bool arrowDown = Input::getKeyDown(Key::Left) || Input::getKeyDown(Key::Right) || Input::getKeyDown(Key::Up) ||
                   Input::getKeyDown(Key::Down);
  if (arrowDown || Input::getAxis("Vertical") > 0 || Input::getAxis("Horizontal") < 0) SetTouchDetected(false);
}

int DPUtil::GetDP() {
  // Below 80 dpi the rounding gives 0; a density of at least 1 keeps PxToDP from dividing by 0.
  int dp = static_cast<int>(std::lround(Screen::dpi() / 160.0f));
  return dp > 0 ? dp : 1;
}

int DPUtil::PxToDP(int px) {
  return px / GetDP();
}

}  // namespace mahjong
