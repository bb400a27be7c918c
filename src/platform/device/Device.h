// Device: facts about the machine and the requests a game makes of its platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Device {
 public:
  // The device model text ("AFTB" for a Fire TV box, "Amazon KFTT" for a Kindle, ...).
  static std::string model();
  static void setModel(std::string model);
  // Whether the device is driven by touch (a phone or a tablet), with no keyboard or mouse to
  // count on. False on a desktop, even one with a touch screen, and on a TV box.
  static bool touchScreen();
  static void setTouchScreen(bool touch);

  // Sends the application to the background where the platform has one (Android moves its task
  // back, keeping its state). False where it has none, as on a desktop, whose backend sets no hook:
  // the caller then quits.
  static bool moveTaskToBack();
  // Opens a page in the platform's browser through the link opener, which checks the address
  // first (platform/links/LinkOpener.h); false (with a log line) when it cannot.
  static bool openUrl(std::string_view url);

  // The languages the player set on the device, most preferred first, as the platform names them
  // ("de-CH", "zh_TW", "en"): the backend's (SDL_GetPreferredLocales, the browser's
  // navigator.languages); none where the backend gives none (a headless run).
  static std::vector<std::string> preferredLanguages();

  // The per-user folder for the player's data: $XDG_DATA_HOME/mahjong, else ~/.local/share/mahjong
  // (the working directory when neither is known).
  static std::string defaultDataDirectory();

  // ---- set by backends ---------------------------------------------------------------------------
  struct Hooks {
    std::function<bool()> moveTaskToBack;
    std::function<std::vector<std::string>()> preferredLanguages;
  };
  static void setHooks(Hooks hooks);
  static void reset();
};

}  // namespace engine
