// Building the game scene.
#include "content/GameScene.h"

#include <algorithm>

#include "board/BoardLayout.h"
#include "content/AudioManagers.h"
#include "content/AutoplayDemo.h"
#include "content/BoardsLoader.h"
#include "content/GameDialogs.h"
#include "content/GameHud.h"
#include "content/GameLooks.h"
#include "content/HelpPage.h"
#include "content/MenuLayer.h"
#include "content/OptionsScreens.h"
#include "content/ServiceObjects.h"
#include "content/TileTemplates.h"
#include "content/TutorialDialog.h"
#include "content/UiKit.h"
#include "game_screen/BoardScreenController.h"
#include "game_screen/GameScreenController.h"
#include "game_screen/HintButtonRewardAdListener.h"
#include "game_screen/HintMarker.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButtonRewardAdListener.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "text/Texts.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileNames.h"
#include "util/BoardsData.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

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

// A particle effect of the board (placed on tiles when it plays), drawn above every tile.
engine::ParticleSystem& effect(engine::Scene& scene, SceneObject& parent, const std::string& name, const char* sprite,
                               bool looping) {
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

// "Board 3 · Turtle": the board's number in the game's list and its name.
std::string boardTitle(const BoardData& board, const std::vector<BoardData>& boards) {
  for (size_t i = 0; i < boards.size(); ++i)
    if (boards[i].xmlTextData == board.xmlTextData) {
      const std::string number = Texts::number(static_cast<long long>(i + 1));
      return board.name.empty() ? Texts::format("bar.title.number_only", {{"number", number}})
                                : Texts::format("bar.title", {{"number", number}, {"name", shownBoardName(board)}});
    }
  return shownBoardName(board);
}

}  // namespace

void buildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  engine::Scene::BuildScope scope(scene);
  const auto& boards = options.boardList ? *options.boardList : BoardsLoader::gameBoards();

  CurrentGameSettings& settings = gameSettingsFor(scene);
  if (options.board) settings.boardData = *options.board;

  addAudioManagers(scene);
  addAdsController(scene);
  scene.createObject("Util").addComponent<Util>();

  SceneObject& camera = scene.createObject(names::kMainCamera);
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 0, -100});
  auto& cam = camera.addComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 5;
  cam.cullingMask = ~(1u << ui::kGuiLayer);
  cam.backgroundColor = {0.08f, 0.22f, 0.16f, 1};

  SceneObject& gui = scene.createObject(names::kGuiCamera);
  gui.transform().setPosition({0, 0, -100});
  auto& guiCam = gui.addComponent<engine::Camera>();
  guiCam.orthographic = true;
  guiCam.orthographicSize = 5;
  guiCam.depth = 1;
  guiCam.cullingMask = 1u << ui::kGuiLayer;
  guiCam.clearFlags = engine::Camera::ClearFlags::DepthOnly;

  // Square, so that each repeat of the background is square; at the board's repeat count of 15
  // one copy is 3.2 units, the 256 pixels of the 1x picture on a 1280x800 window.
  SceneObject& background = scene.createObject(names::kBackgroundPlane);
  background.transform().setPosition({0, 0, 50});
  auto& quad = background.addComponent<engine::QuadRenderer>();
  quad.size = {48, 48};
  quad.sortingOrder = -1000;
  if (settings.backgroundTexture) {
    // The board puts the texture there too when it starts; this spares the first frames a bare plane.
    settings.backgroundTexture->repeat = true;
    quad.material.mainTexture = settings.backgroundTexture;
    const auto repeat = static_cast<float>(settings.backgroundTilingRepeat);
    quad.material.textureScale = {repeat, repeat};
  } else {
    quad.material.color = {0.10f, 0.30f, 0.22f, 1};
  }

  scene.createObject("TileNames").addComponent<TileNames>().names = TileNames::standardNames();
  scene.createObject("BoardsData").addComponent<BoardsData>().boardsData = boards;

  SceneObject& container = scene.createObject(names::kTilesContainer);
  const int layers = options.layerContainers > 0 ? options.layerContainers : tallestLayout(boards);
  for (int l = 1; l <= layers; ++l)
    scene.createObject(std::string(names::kLayerPrefix) + std::to_string(l), &container);
  container.addComponent<PinchZoom>().targetCamera = &cam;
  // The table: the presses no layer above claims are the board's (the tiles are its children), and
  // so is the back key when nothing above answers it.
  auto& table = ui::inputLayer(container, ui::input_rank::kBoard, false, true);
  table.catchesUnclaimed = true;

  buildHud(scene, boardTitle(settings.boardData, boards));
  buildDialogs(scene);

  SceneObject& boardObject = scene.createObject(names::kScreenController);
  // The deal: while it runs, the back key is its own (it leaves the board), above the table's.
  ui::inputLayer(boardObject, ui::input_rank::kDeal, false, true).setOpen(false);
  auto& board = boardObject.addComponent<BoardScreenController>();
  board.setPlayRequest(options.play);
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
  board.winObject = scene.findIncludingInactive(names::kWinObject);  // switched off until the win
  for (size_t i = 0; i < 2; ++i) {
    // A picked tile's sparkles start near its middle and fly slowly, so that they stay on it.
    auto& pickup = effect(scene, container, "PickupEffect" + std::to_string(i), "fx/sparkle", false);
    pickup.emitterRadius = 0.12f;
    pickup.speedMin = 0.05f;
    pickup.speedMax = 0.3f;
    pickup.lifetimeMin = 0.4f;
    pickup.lifetimeMax = 0.8f;
    board.pickupParticleSystems[i] = &pickup;
    board.lastTileParticleSystems[i] =
        &effect(scene, container, "LastTileEffect" + std::to_string(i), "fx/star", false);
    // The hint's golden sparkles: a dense ring around each of its two tiles that stays until they
    // are played (HintMarker draws it under the faces, with the steady mark).
    auto& hint = effect(scene, container, "HintEffect" + std::to_string(i), "fx/sparkle", true);
    hint.rate = 36;
    hint.burstCount = 12;
    hint.sizeStart = 0.34f;
    hint.sizeEnd = 0.05f;
    hint.speedMin = 0.15f;
    hint.speedMax = 0.5f;
    hint.lifetimeMin = 0.5f;
    hint.lifetimeMax = 0.9f;
    hint.emitterRadius = 0.45f;
    hint.colorStart = {1, 0.86f, 0.35f, 1};
    hint.colorEnd = {1, 1, 0.75f, 0};
    board.hintParticleSystems[i] = &hint;
  }

  scene.createObject("HintMarker").addComponent<HintMarker>();

  // The game screen beside the board, on its own object: buttons report to the board, the
  // object named "ScreenController", except the gear (which opens the options dialog) and the
  // dialogs' own buttons.
  auto& gameScreen = scene.createObject("GameScreen").addComponent<GameScreenController>();
  gameScreen.helpBoard = helpPageTemplate();
  if (engine::SceneObject* gear = scene.find("Bar/OptionsButton"))
    if (auto* button = gear->getComponent<GenericButton>()) button->mButtonHandler = &gameScreen;
  buildOptionsDialog(scene, &gameScreen);
  buildTutorialDialog(scene);
  MenuLayerOptions menu;
  menu.confirmations = false;
  buildMenuLayer(scene, menu);
  SceneObject& rewards = scene.createObject("RewardListeners");
  rewards.addComponent<HintButtonRewardAdListener>().afterBonusVideoSound = Assets::clip("after_bonus_video");
  rewards.addComponent<ShuffleButtonRewardAdListener>();

  if (options.autoplay) scene.createObject("Autoplay").addComponent<AutoplayDemo>().goal = options.autoplayGoal;
}

}  // namespace mahjong::content
