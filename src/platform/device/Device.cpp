// Device facts and platform requests, routed to whatever the backend provides.
#include "platform/device/Device.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/links/LinkOpener.h"

namespace engine {

namespace {
// Keeps one process-wide record of device facts and backend hooks behind static calls. The setters
// and setHooks replace parts of it, and each request reads it at the moment of the call, so a hook
// must be installed before the first request that needs it.
struct DeviceState {
  std::string model = "Desktop PC";
  bool touchScreen = false;
  Device::Hooks hooks;
};
DeviceState& state() {
  static DeviceState s;
  return s;
}
}  // namespace

std::string Device::model() {
  return state().model;
}
void Device::setModel(std::string model) {
  state().model = std::move(model);
}

bool Device::touchScreen() {
  return state().touchScreen;
}
void Device::setTouchScreen(bool touch) {
  state().touchScreen = touch;
}

bool Device::moveTaskToBack() {
  if (state().hooks.moveTaskToBack) return state().hooks.moveTaskToBack();
  Log::write("Device::moveTaskToBack not available on this platform");
  return false;
}

std::vector<std::string> Device::preferredLanguages() {
  if (state().hooks.preferredLanguages) return state().hooks.preferredLanguages();
  return {};
}

bool Device::openUrl(std::string_view url) {
  return LinkOpener::open(url);
}

std::string Device::defaultDataDirectory() {
  // A variable that is set but empty counts as unset; otherwise the path would start at the
  // filesystem root, as "/mahjong".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/mahjong";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/mahjong";
  return "mahjong-data";
}

void Device::setHooks(Hooks hooks) {
  state().hooks = std::move(hooks);
}
void Device::reset() {
  // The hooks go too, so requests use their fallbacks until setHooks runs again.
  state() = DeviceState{};
}

}  // namespace engine
