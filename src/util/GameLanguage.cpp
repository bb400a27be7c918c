// The game's language: chosen, saved and loaded.
#include "util/GameLanguage.h"

#include <filesystem>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "text/Languages.h"
#include "text/Texts.h"

namespace mahjong {

std::string GameLanguage::localeDirectory() {
  return engine::Assets::dataDirectory() + "/locale";
}

std::string GameLanguage::choose(const std::string& commandLine) {
  if (auto given = Languages::exact(commandLine)) return *given;
  const std::string saved = engine::KeyValueStore::instance().getString(kSettingKey, "");
  if (auto chosen = Languages::exact(saved)) return *chosen;
  // A saved choice this build does not ship (a store from another version) follows the device.
  if (!saved.empty()) engine::Log::write("GameLanguage: the saved language '", saved, "' is not shipped");
  return Languages::choose(engine::Device::preferredLanguages());
}

bool GameLanguage::use(const std::string& code) {
  std::string error;
  const bool ok = Texts::use(localeDirectory(), code, &error);
  if (!ok)
    engine::Log::warning("GameLanguage: ", error, "; the game speaks ", Texts::language());
  else
    engine::Log::write("GameLanguage: ", code);
  return ok;
}

void GameLanguage::chooseAndSave(const std::string& code) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  store.setString(kSettingKey, code);
  store.flush();
  use(code);
}

std::string GameLanguage::next() {
  const auto& all = Languages::shipped();
  size_t at = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].code == Texts::language()) at = i;
  // Only the languages this build has a catalogue of: a press never lands on one that would speak
  // English, from which the next press would try the same one again.
  for (size_t step = 1; step < all.size(); ++step) {
    const std::string& code = all[(at + step) % all.size()].code;
    std::error_code ec;
    if (code == Languages::kEnglish || std::filesystem::exists(localeDirectory() + "/" + code + ".mo", ec)) return code;
  }
  return std::string(Languages::kEnglish);
}

}  // namespace mahjong
