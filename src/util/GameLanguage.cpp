// The game's language: chosen, saved and loaded.
#include "util/GameLanguage.h"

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
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].code == Texts::language()) return all[(i + 1) % all.size()].code;
  return all.front().code;
}

}  // namespace mahjong
