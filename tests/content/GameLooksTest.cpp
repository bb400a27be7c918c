// The looks a player can choose: every face name has a picture in each face set, every tile style
// and background exists, and the stored choice picks what the game scene shows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/GameLooks.h"
#include "content/GameScene.h"
#include "content/TileTemplates.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileNames.h"

using namespace mahjong;
using namespace mahjong::content;

namespace {
// The pictures the build made: the first word of each line of the manifest.
std::set<std::string> manifestPictures() {
  std::ifstream in(std::string(MAHJONG_TEST_DATA_DIR) + "/assets/manifest.txt");
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    // A blank line yields no word and adds nothing, so it cannot put an empty name in the set.
    if (words >> name) names.insert(name);
  }
  return names;
}

// The 1x size of each picture the build made, from the manifest's "<path> <width> <height>".
std::map<std::string, engine::Vec2> manifestSizes() {
  std::ifstream in(std::string(MAHJONG_TEST_DATA_DIR) + "/assets/manifest.txt");
  std::map<std::string, engine::Vec2> sizes;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    float w = 0, h = 0;
    // A line counts only if the name and both numbers can be read; one without a size is skipped
    // rather than stored as 0 by 0.
    if (words >> name >> w >> h) sizes[name] = {w, h};
  }
  return sizes;
}

class GameLooksTest : public testsupport::SceneTest {};
}  // namespace

// The templates place pictures by the constants of TileGeometry, so a picture built at another
// size would sit wrongly on its tile. The cases are samples from several styles and both face
// sets, not the whole manifest.
TEST_F(GameLooksTest, TheTileAndFacePicturesHaveTheSizesTheTemplatesPlaceThemBy) {
  using G = TileGeometry;
  const engine::Vec2 canvas = G::kCanvasPixels;
  // The face area is given in scene units; multiplying by the pixels per unit gives the picture
  // size the manifest records.
  const engine::Vec2 face = G::kFaceArea * G::kPixelsPerUnit;
  struct Case {
    const char* picture;
    engine::Vec2 size;
  };
  const Case cases[] = {{"tiles/ivory/body", canvas},         {"tiles/jade/selected", canvas},
                        {"tiles/ivory/cantselect", canvas},   {"tiles/tinted/body", canvas},
                        {"faces/classic/dots1", face},        {"faces/largeprint/wind_east", face},
                        {"faces/classic/flower_bamboo", face}};
  const auto sizes = manifestSizes();
  // Stopping here reports a missing or empty manifest once, instead of as a fault of the first
  // picture looked up.
  ASSERT_FALSE(sizes.empty()) << "no manifest in " << MAHJONG_TEST_DATA_DIR;
  for (const Case& c : cases) {
    auto it = sizes.find(c.picture);
    // This must be an ASSERT, since the next line reads through the iterator.
    ASSERT_NE(it, sizes.end()) << c.picture;
    EXPECT_EQ(it->second, c.size) << c.picture;
  }
}

// The path is built from the picture id and not from the face name, because the four seasons share
// one name but need four pictures. For the first entry in the classic set it is
// faces/classic/dots1. The name serves only the failure message.
TEST_F(GameLooksTest, EveryFaceNameHasAPictureInEachFaceSet) {
  const auto pictures = manifestPictures();
  ASSERT_FALSE(pictures.empty()) << "no manifest in " << MAHJONG_TEST_DATA_DIR;
  const auto names = TileNames::standardNames();
  const auto ids = TileNames::standardPictureIds();
  ASSERT_EQ(ids.size(), names.size()) << "a picture for every entry of the face list";
  for (const LookChoice& set : faceSetChoices()) {
    SCOPED_TRACE(set.buttonName);
    for (size_t i = 0; i < ids.size(); ++i)
      EXPECT_TRUE(pictures.count("faces/" + std::string(set.id) + "/" + ids[i]))
          << names[i] << " has no picture " << ids[i];
  }
}

TEST_F(GameLooksTest, EveryTileStyleAndBackgroundHasItsPictures) {
  const auto pictures = manifestPictures();
  for (const LookChoice& style : tileStyleChoices()) {
    SCOPED_TRACE(style.buttonName);
    EXPECT_TRUE(pictures.count("tiles/" + std::string(style.id) + "/body"));
    if (std::string(style.id) == "tinted") continue;  // one picture, tinted by its material
    for (const char* part : {"selected", "cantselect"})
      EXPECT_TRUE(pictures.count("tiles/" + std::string(style.id) + "/" + part));
  }
  for (const LookChoice& background : backgroundChoices())
    EXPECT_TRUE(pictures.count("backgrounds/" + std::string(background.id))) << background.buttonName;
}

// Each case stores up to three button names, builds the game scene and checks both the settings
// object and the background plane made from it. A null pointer means that nothing is stored. The
// last case mixes unknown names with a known background: style and faces fall back to the first
// choice while the background still becomes silk, so the three choices are resolved separately.
TEST_F(GameLooksTest, TheStoredChoicePicksTheTileStyleFaceSetAndBackgroundOfTheGameScene) {
  struct Case {
    const char* style;
    const char* faces;
    const char* background;
    const char* expectedTemplate;
    const char* expectedFaces;
    const char* expectedBackground;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "Tile2D_ivory", "classic", "backgrounds/felt"},  // a first start
      {"TileStyleButton2", "TileSetButton2", "BackgroundButton2", "Tile2D_jade", "largeprint", "backgrounds/wood"},
      {"TileStyleButton3", "TileSetButton1", "BackgroundButton3", "TileTinted", "classic", "backgrounds/silk"},
      {"TileStyleButton9", "Fancy", "BackgroundButton3", "Tile2D_ivory", "classic",
       "backgrounds/silk"},  // unknown: the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedTemplate);
    // Choices left from the case before would otherwise count for a case that stores none.
    store().deleteAll();
    if (c.style) store().setString("tileControllerPrefabButtonName", c.style);
    if (c.faces) store().setString("tileSpriteSetButtonName", c.faces);
    if (c.background) store().setString("backgroundTextureButtonName", c.background);
    // The capture starts before the build, because the line about an unknown style is logged while
    // the stored choice is resolved.
    engine::Log::Capture log;
    buildGameScene(scene(), {});
    auto* settings = CurrentGameSettings::instance.get();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->tileControllerPrefab.name(), c.expectedTemplate);
    EXPECT_EQ(settings->tileSpritesSet->name, c.expectedFaces);
    ASSERT_TRUE(settings->backgroundTexture);
    EXPECT_EQ(settings->backgroundTexture->name(), c.expectedBackground);
    const auto* plane = scene().find("BackgroundPlane")->getComponent<engine::QuadRenderer>();
    // The plane has to show the very texture the settings hold, repeated as often as they say.
    EXPECT_EQ(plane->material.mainTexture, settings->backgroundTexture);
    EXPECT_EQ(plane->material.textureScale.x, static_cast<float>(settings->backgroundTilingRepeat));
    // Both sides are truth values, so this also demands that the line is absent in the other
    // cases. The inner choice replaces a null style, from which a std::string must not be made.
    EXPECT_EQ(log.contains("GameLooks: no tile style is called TileStyleButton9"),
              std::string(c.style ? c.style : "") == "TileStyleButton9");
    // The settings object lives for the run; a fresh run is a fresh one.
    while (!scene().roots().empty()) scene().destroyImmediate(*scene().roots().front());
    // The settings object belongs to the keep() scene, so emptying the roots above does not reach
    // it. Left alive, it would carry this case's looks into the next build.
    if (auto* s = CurrentGameSettings::instance.get()) engine::SceneLoader::keep().destroyImmediate(s->gameObject());
  }
}
