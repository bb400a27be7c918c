// The choosable looks of the game, by button name.
#include "content/GameLooks.h"

#include "content/TileTemplates.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "tiles/CurrentGameSettings.h"

namespace mahjong::content {

namespace {
// The id of the button's choice, or the first choice's when the name is unknown.
const char* idFor(const std::vector<LookChoice>& choices, const std::string& buttonName, const char* what) {
  for (const LookChoice& c : choices)
    if (buttonName == c.buttonName) return c.id;
  // Reached only when no entry matched: "TileStyleButton9" is logged and gives "ivory". Taking
  // front() needs a list with at least one entry, which the three tables below have.
  engine::Log::write("GameLooks: no ", what, " is called ", buttonName, "; using ", choices.front().buttonName);
  return choices.front().id;
}
}  // namespace

const std::vector<LookChoice>& tileStyleChoices() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Order matters: idFor falls back on the first entry, here ivory.
  static const std::vector<LookChoice> kChoices{{"TileStyleButton1", "ivory", "looks.style.ivory"},
                                                {"TileStyleButton2", "jade", "looks.style.jade"},
                                                {"TileStyleButton3", "tinted", "looks.style.tinted"}};
  return kChoices;
}

const std::vector<LookChoice>& faceSetChoices() {
  static const std::vector<LookChoice> kChoices{{"TileSetButton1", "classic", "looks.faces.classic"},
                                                {"TileSetButton2", "largeprint", "looks.faces.largeprint"}};
  return kChoices;
}

const std::vector<LookChoice>& backgroundChoices() {
  // Each id is also the last part of a texture name, which backgroundFor puts together.
  static const std::vector<LookChoice> kChoices{{"BackgroundButton1", "felt", "looks.table.felt"},
                                                {"BackgroundButton2", "wood", "looks.table.wood"},
                                                {"BackgroundButton3", "silk", "looks.table.silk"}};
  return kChoices;
}

engine::Template tileTemplateFor(const std::string& buttonName) {
  // Held as a std::string so that the comparison below is by characters; two plain char pointers
  // would compare addresses.
  const std::string id = idFor(tileStyleChoices(), buttonName, "tile style");
  return id == "tinted" ? tintedTileTemplate() : spriteTileTemplate(id);
}

TileSpritesSetRef faceSetFor(const std::string& buttonName) {
  return TileSpritesSet::standard(idFor(faceSetChoices(), buttonName, "face set"), TileGeometry::kFacePadding);
}

engine::TextureRef backgroundFor(const std::string& buttonName) {
  // The prefix is made a std::string first because two char pointers cannot be added.
  // "BackgroundButton2" gives "backgrounds/wood".
  return engine::Assets::texture(std::string("backgrounds/") + idFor(backgroundChoices(), buttonName, "background"));
}

void applyLooks(CurrentGameSettings& settings) {
  // The button names are only read here. An unknown one stays in the settings as it was, while the
  // look comes from the first choice.
  settings.tileControllerPrefab = tileTemplateFor(settings.tileControllerPrefabButtonName);
  settings.tileSpritesSet = faceSetFor(settings.tileSpriteSetButtonName);
  settings.backgroundTexture = backgroundFor(settings.backgroundTextureButtonName);
}

CurrentGameSettings& gameSettingsFor(engine::Scene& scene) {
  // An existing object is returned as it stands: nothing is loaded or applied again, so looks
  // already set on it are kept.
  if (CurrentGameSettings* existing = CurrentGameSettings::instance.get()) return *existing;
  engine::SceneObject& o = scene.createObject("CurrentGameSettings");
  auto& settings = o.addComponent<CurrentGameSettings>();
  // Must come before applyLooks, which turns the loaded button names into the template, face set
  // and background.
  settings.Load();  // its creation step loads again, to the same names
  applyLooks(settings);
  return settings;
}

}  // namespace mahjong::content
