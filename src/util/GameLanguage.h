// GameLanguage: the language the game speaks. The command line's --language wins; else the one
// the player chose in the options (saved in the settings); else the closest shipped language to the
// device's (the platform's list, most preferred first); else English. The catalogues come from the
// data folder's locale/ (data/locale/<code>.mo, compiled by the build from po/).
#pragma once

#include <string>

namespace mahjong {

class GameLanguage {
 public:
  // The settings key of the options' choice: a shipped code ("pt-BR"); absent: follow the device.
  static constexpr const char* kSettingKey = "language";

  // The language of this run; `commandLine` is a shipped code or empty.
  static std::string choose(const std::string& commandLine = {});
  // Speaks `code` from now on, English where its catalogue lacks a text; a catalogue that cannot be
  // read is logged and the game speaks English.
  static bool use(const std::string& code);
  // The options' choice: saved and spoken at once (the screens built after it show it).
  static void chooseAndSave(const std::string& code);
  // The next shipped language after the one spoken that this build has a catalogue of, in the
  // options' order (the options' button steps through them).
  static std::string next();
  // Where the compiled catalogues are.
  static std::string localeDirectory();
};

}  // namespace mahjong
