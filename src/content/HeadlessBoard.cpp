// A game board in a headless engine.
#include "content/HeadlessBoard.h"

#include "board/BoardData.h"
#include "board/BoardScreenController.h"
#include "content/GameScene.h"
#include "platform/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "progression/LevelManager.h"

namespace mahjong::content {

HeadlessBoard::HeadlessBoard(const std::string& xml, const Options& options) : options_(options) {
  engine::EngineConfig config;
  config.seed = options.seed;
  engine_ = std::make_unique<engine::Engine>(std::move(config));
  // These two are static, shared by the whole process, so a later HeadlessBoard overwrites them.
  // They are set before the scene is built.
  LevelManager::levelNo = options.board;
  LevelManager::DEBUG_MODE = options.debugCheck;
  BoardData data;
  data.xmlTextData = xml;
  BoardLayoutError ignored;
  // Parsed here only to count the layers. A document that does not parse still gets one container,
  // and its error is dropped.
  auto layout = BoardLayout::parse(xml, ignored);
  // An empty list rather than null, because null would make buildGameScene fetch the game's own
  // boards.
  static const std::vector<BoardData> kNoBoardList;
  GameSceneOptions sceneOptions;
  sceneOptions.board = &data;
  sceneOptions.layerContainers = layout ? layout->layerCount() : 1;
  sceneOptions.boardList = &kNoBoardList;
  engine::Scene& scene = engine::SceneLoader::activeScene();
  buildGameScene(scene, sceneOptions);
  board_ = scene.findObjectOfType<BoardScreenController>();
}

// Defined here, where Engine is a complete type, as the unique_ptr needs for deleting it.
HeadlessBoard::~HeadlessBoard() = default;

HeadlessBoard::Outcome HeadlessBoard::outcome() const {
  // An error outranks giving up, and both outrank a ready board.
  if (board_->constructionError()) return Outcome::Failed;
  if (board_->hasGivenUp()) return Outcome::GaveUp;
  if (board_->isBoardReady()) return Outcome::Dealt;
  return Outcome::Unfinished;
}

long HeadlessBoard::run() {
  long frames = 0;
  // The outcome is tested after the step, so the count includes the frame that settled it, and a
  // call on a settled board still steps one frame.
  while (frames < options_.frameLimit) {
    engine_->frame();
    ++frames;
    if (outcome() != Outcome::Unfinished) break;
  }
  return frames;
}

}  // namespace mahjong::content
