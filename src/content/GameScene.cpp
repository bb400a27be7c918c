// Building the game scene.
#include "content/GameScene.h"

#include <algorithm>

#include "board/BoardLayout.h"
#include "board/BoardScreenController.h"
#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "board/BoardsData.h"
#include "content/AutoplayDemo.h"
#include "content/BoardsLoader.h"
#include "content/TileTemplates.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileNames.h"

namespace mahjong::content {

using engine::SceneObject;

namespace {

int tallestLayout(const std::vector<BoardData>& boards) {
  int tallest = 1;
  for (const BoardData& b : boards) {
    BoardLayoutError error;
    if (auto layout = BoardLayout::parse(b.xmlTextData, error)) tallest = std::max(tallest, layout->layerCount());
  }
  return tallest;
}

// The settings object of the run: the one that exists, or a new one with the game's defaults.
CurrentGameSettings& settingsFor(engine::Scene& scene) {
  if (CurrentGameSettings* existing = CurrentGameSettings::instance.get()) return *existing;
  SceneObject& o = scene.createObject("CurrentGameSettings");
  auto& settings = o.addComponent<CurrentGameSettings>();
  settings.tileControllerPrefab = spriteTileTemplate("ivory");
  settings.tileSpritesSet = TileSpritesSet::standard("classic", TileGeometry::kFacePadding);
  return settings;
}

}  // namespace

void buildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  engine::Scene::BuildScope scope(scene);
  const auto& boards = options.boardList ? *options.boardList : BoardsLoader::gameBoards();

  CurrentGameSettings& settings = settingsFor(scene);
  if (options.board) settings.boardData = *options.board;

  // The audio managers live for the whole run; a later copy (a scene entered again) leaves itself.
  scene.createObject("SoundFxManager").addComponent<SoundFxManager>();
  scene.createObject("MusicManager").addComponent<MusicManager>();

  SceneObject& camera = scene.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 0, -100});
  auto& cam = camera.addComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 5;
  cam.cullingMask = ~(1u << 5);
  cam.backgroundColor = {0.08f, 0.22f, 0.16f, 1};

  SceneObject& gui = scene.createObject("GUICamera");
  gui.transform().setPosition({0, 0, -100});
  auto& guiCam = gui.addComponent<engine::Camera>();
  guiCam.orthographic = true;
  guiCam.depth = 1;
  guiCam.cullingMask = 1u << 5;
  guiCam.clearFlags = engine::Camera::ClearFlags::DepthOnly;

  SceneObject& background = scene.createObject("BackgroundPlane");
  background.transform().setPosition({0, 0, 50});
  auto& quad = background.addComponent<engine::QuadRenderer>();
  quad.size = {40, 30};
  quad.sortingOrder = -1000;
  quad.material.color = {0.10f, 0.30f, 0.22f, 1};

  scene.createObject("TileNames").addComponent<TileNames>().names = TileNames::standardNames();
  scene.createObject("BoardsData").addComponent<BoardsData>().boardsData = boards;

  SceneObject& container = scene.createObject("TilesContainer");
  const int layers = options.layerContainers > 0 ? options.layerContainers : tallestLayout(boards);
  for (int l = 1; l <= layers; ++l) scene.createObject("Layer" + std::to_string(l), &container);

  scene.createObject("ScreenController").addComponent<BoardScreenController>();
  if (options.autoplay) scene.createObject("Autoplay").addComponent<AutoplayDemo>();
}

}  // namespace mahjong::content
