// Building the game scene.
#include "content/GameScene.h"

#include <algorithm>

#include "board/BoardLayout.h"
#include "board/BoardScreenController.h"
#include "board/BoardsData.h"
#include "content/AudioManagers.h"
#include "content/AutoplayDemo.h"
#include "content/BoardsLoader.h"
#include "content/TileTemplates.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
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
  settings.backgroundTexture = engine::Assets::texture("backgrounds/felt");
  return settings;
}

// A particle effect of the board (placed on tiles when it plays), drawn above every tile.
engine::ParticleSystem& effect(engine::Scene& scene, SceneObject& parent, const std::string& name, const char* sprite, bool looping) {
  SceneObject& o = scene.createObject(name, &parent);
  auto& p = o.addComponent<engine::ParticleSystem>();
  p.sprite = engine::Assets::sprite(sprite);
  p.looping = looping;
  p.rate = looping ? 12.0f : 0.0f;
  p.burstCount = looping ? 6 : 16;
  p.sizeStart = 0.25f;
  p.speedMin = 0.3f;
  p.speedMax = 1.2f;
  p.emitterRadius = looping ? 0.4f : 0.2f;
  o.setActive(false);
  return p;
}

}  // namespace

void buildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  engine::Scene::BuildScope scope(scene);
  const auto& boards = options.boardList ? *options.boardList : BoardsLoader::gameBoards();

  CurrentGameSettings& settings = settingsFor(scene);
  if (options.board) settings.boardData = *options.board;

  addAudioManagers(scene);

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

  auto& board = scene.createObject("ScreenController").addComponent<BoardScreenController>();
  using engine::Assets;
  board.click1aSound = Assets::clip("click1a");
  board.click1bSound = Assets::clip("click1b");
  board.badClickSound = Assets::clip("bad_click");
  for (const char* m : {"match1", "match2", "match3", "match4", "match5"}) board.matchSounds.push_back(Assets::clip(m));
  board.lastTilesSound = Assets::clip("last_tiles");
  board.noMoreHintSound = Assets::clip("no_more_hints");
  board.noMoreMovesSound = Assets::clip("no_more_moves");
  board.winCheerSound = Assets::clip("win_cheer");
  board.winCheerSantaSound = Assets::clip("win_cheer_santa");
  board.winJingle = Assets::clip("win_jingle");
  board.startGameSound = Assets::clip("start_game");
  for (size_t i = 0; i < 2; ++i) {
    board.pickupParticleSystems[i] = &effect(scene, container, "PickupEffect" + std::to_string(i), "fx/sparkle", false);
    board.lastTileParticleSystems[i] = &effect(scene, container, "LastTileEffect" + std::to_string(i), "fx/star", false);
    board.hintParticleSystems[i] = &effect(scene, container, "HintEffect" + std::to_string(i), "fx/sparkle", true);
  }
  auto& win = effect(scene, background, "WinParticleSystem", "fx/confetti", false);
  win.burstCount = 120;
  win.emitterRadius = 6;
  win.gameObject().setActive(true);  // found by name when the board wakes, which switches it off
  if (options.autoplay) scene.createObject("Autoplay").addComponent<AutoplayDemo>();
}

}  // namespace mahjong::content
