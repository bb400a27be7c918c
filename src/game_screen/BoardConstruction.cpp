// Building a board: reading the layout, the slot grid, and one tile per position, layer by layer.
#include <algorithm>
#include <cmath>

#include "game_screen/BoardScreenController.h"
#include "game_screen/HintButton.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "text/Texts.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileComparer.h"
#include "tiles/TileController.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"

namespace mahjong {

// ---- the slot grid: the model's cells, read as tile objects -------------------------------------------------

TileController* BoardScreenController::slotAt(int layer, int row, int column) const {
  return tileOf(mSession.model().tileAt(layer, row, column));
}

void BoardScreenController::syncUnmatchedTiles() {
  mTiles.syncInPlay(mSession.model());
}

// ---- starting ----------------------------------------------------------------------------------------------

void BoardScreenController::startLevel(const std::string& xml, int level, bool isLeaderboardMode) {
  xmlStringData = xml;
  mCurrentBoardLevel = level;
  mIsLeaderboardMode = isLeaderboardMode;
  // The game number is the deal's seed. One asked for is taken once; otherwise a new one is drawn
  // from the engine's generator, so that a run started with --seed still replays exactly.
  uint32_t number = 0;
  if (mPlay.gameNumber && *mPlay.gameNumber >= 1) {
    number = *mPlay.gameNumber;
  } else {
    number = static_cast<uint32_t>(engine::Random::range(1, static_cast<int>(kDrawnGameNumbers) + 1));
  }
  mSession.begin({LevelManager::levelKey(level, ""), GameInProgress::layoutHash(xml), number}, mSession.hints(),
                 mSession.shuffles());
  mResumeRequested = mPlay.resume;
  // The request is for the first start; a board switched to in place (the debug keys) is fresh.
  mPlay.gameNumber.reset();
  mPlay.resume = false;
  const CurrentGameSettings* settings = CurrentGameSettings::instance.get();
  // The request's difficulty (named at launch) holds for every deal of the scene; unset, the
  // tile-style screen's.
  mDifficulty = mPlay.difficulty ? *mPlay.difficulty : settings ? settings->difficulty : Difficulty::Standard;
  mWasResumed = false;
  mWinStored = false;
  engine::Log::write("Board initialize game ", number, " ", xmlStringData);
  clearPairsArray();
  restart();
}

void BoardScreenController::clearPairsArray() {
  for (TilesPair& p : mPairsArray) {
    p.tile1.reset();
    p.tile2.reset();
  }
  mPairsArray.clear();
}

void BoardScreenController::restart() {
  clearPairsArray();
  if (mIsGeneratingBoard) return;
  const bool debug = LevelManager::DEBUG_MODE;
  setActive(mCheatButton, debug);
  setActive(mCheatToNextBoardButton, debug);
  setActive(mCheatToPrevBoardButton, debug);
  if (mCurrentBoardLevel == 1 || mCurrentBoardLevel == 2) {
    onShowMovableButtonClicked();
  } else {
    onHideMovableButtonClicked();
  }
  mIsGeneratingBoard = true;
  mHasGivenUp = false;
  mConstructionError.reset();
  // The hints and shuffles a game starts with (a game screen without the buttons allows both).
  const int hints = mHintButton ? mHintButton->startingHints : HintButton::kUnlimited;
  const int shuffles = mShuffleButton ? DEFAULT_NUMBER_OF_SHUFFLES : HintButton::kUnlimited;
  for (ShuffleButton* button : {mShuffleButton.get(), mShuffleOnNoMoreMovesButton.get()})
    if (button) button->setNumberOfTotalShuffles(DEFAULT_NUMBER_OF_SHUFFLES);
  // The buttons, which listen to the session, show the counts it starts with.
  mSession.begin(mSession.game(), {hints, false}, {shuffles, false});
  setText(mTileStatText, "");
  setActive(mLoaderMovieClip, true);
  onZoomOutButtonClicked();
  setActive(mZoomOutButton, false);
  setActive(mZoomInButton, true);

  if (mTempTile) scene().destroy(mTempTile->gameObject());
  mTempTile.reset();
  if (currentGameSettings && currentGameSettings->tileControllerPrefab) {
    engine::SceneObject& temp = scene().instantiate(currentGameSettings->tileControllerPrefab);
    temp.transform().setPosition({-9000, -9000, -9000});
    mTempTile = temp.getComponent<TileController>();
  }
  if (mTempTile) {
    mTileWidth = mTempTile->getWidth();
    mTileHeight = mTempTile->getHeight();
  }
  mBoardCreationStep = BOARD_CREATION_STEP_CLEANING_UP;
  // The table is cleared at once for the new deal.
  for (const auto& t : mTiles.all())
    if (t) t->setVisible(false);
  stopRoutine("onEnterFrameWhileArrangingTiles");
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  stopRoutine("onEnterFrameWhileDealingPairs");
  startRoutine("onEnterFrameWhileCreatingBoard", onEnterFrameWhileCreatingBoard());
}

void BoardScreenController::cleanupAllTiles() {
  for (int i = 0; i < 2; ++i) hideTileHighlights(i);
  for (const auto& t : mTiles.all())
    if (t) t->cleanup();
  mTiles.clear();
  mToBeShuffledTileControllesArray.clear();
  dealModel() = BoardModel();
}

// ---- the creation routine ----------------------------------------------------------------------------------

void BoardScreenController::failConstruction(BoardLayoutError error) {
  std::string where;
  if (error.layer >= 0) where += " (layer " + std::to_string(error.layer + 1);
  if (error.row >= 0) where += ", row " + std::to_string(error.row + 1);
  if (error.column >= 0) where += ", column " + std::to_string(error.column + 1);
  if (!where.empty()) where += ")";
  engine::Log::warning("BoardScreenController error: ", error.message, where);
  // The rows where the fault lies, as the layout has them.
  if (mLayout && error.layer >= 0 && error.layer < mLayout->layerCount() && error.row >= 0) {
    const auto& rows = mLayout->layers[static_cast<size_t>(error.layer)];
    for (int r = error.row; r <= error.row + 1 && r < static_cast<int>(rows.size()); ++r)
      engine::Log::write(rows[static_cast<size_t>(r)]);
  }
  // The board stays in its generating state (it takes no presses, and the back key leaves for the
  // level select); the player is told what is wrong instead of watching the loading indicator.
  showBrokenBoardMessage(error.message);
  mConstructionError = std::move(error);
}

engine::Routine BoardScreenController::onEnterFrameWhileCreatingBoard() {
  // First step: the document.
  mLeftMost = 9999999;
  mRightMost = -9999999;
  mTopMost = -9999999;
  mBottomMost = 100000000;
  BoardLayoutError error;
  mLayout = BoardLayout::parse(xmlStringData, error);
  engine::Log::write("xmlStringData=", xmlStringData);
  if (!mLayout) {
    failConstruction(std::move(error));
    co_return;
  }
  engine::Log::write("item=", mLayout->boardElementXml);
  // The one validation, before anything is built: what the layout tool refuses, the game refuses
  // with the same words.
  std::optional<BoardModel> model = BoardModel::fromLayout(*mLayout, error);
  if (!model) {
    failConstruction(std::move(error));
    co_return;
  }
  engine::Application::setTargetFrameRate(LevelManager::QUICKJOB_FRAME_RATE);
  if (!mTempTile) {
    failConstruction({"the game settings hold no tile template with a TileController"});
    co_return;
  }
  co_await engine::waitForSeconds(0.1f);

  for (;;) {
    if (mBoardCreationStep == BOARD_CREATION_STEP_CLEANING_UP) {
      mBoardCreationStep = BOARD_CREATION_STEP_MAKING_LAYERS;
      for (int i = 0; i < 2; ++i) hideTileHighlights(i);
      if (TileController* selected = selectedTile()) selected->setTileAsSelected(false, false);
      cleanupAllTiles();
      mIsGameOver = false;

      clearPairsArray();
      for (int i = 0; i < 2; ++i) {
        mTileHighights[static_cast<size_t>(i)].reset();
        mHighightedTileControllers[static_cast<size_t>(i)].reset();
      }
      engine::SceneObject* templateRoot = mTempTile ? &mTempTile->gameObject() : nullptr;
      engine::SceneObject* highlighter = templateRoot ? templateRoot->find(names::kHighlighter) : nullptr;
      if (highlighter && highlighter->getComponent<TileHighlighter>() && mTilesContainer) {
        for (int i = 0; i < 2; ++i) {
          engine::SceneObject& copy = scene().instantiate(*highlighter, mTilesContainer.get());
          copy.transform().setRotation(templateRoot->transform().rotation());
          mTileHighights[static_cast<size_t>(i)] = copy.getComponent<TileHighlighter>();
        }
      }
      mNumberOfColumns = mLayout->width;
      mNumberOfRows = mLayout->height;
      mNumberOfLayers = mLayout->layerCount();
      engine::Log::write("mNumberOfColumns=", mNumberOfColumns, " mNumberOfRows=", mNumberOfRows,
                         " mNumberOfLayers=", mNumberOfLayers);
      onZoomOutButtonClicked();
      mTiles.clear();
      mToBeShuffledTileControllesArray.clear();
      mBoardCreationArrayOfTilesOnThisLayer.clear();
      mBoardCreationCurrentLayerIndex = 0;
      dealModel() = std::move(*model);
      mBoardCreationTopYPos = 100 * mTileHeight;
      mBoardCreationLeftXPos = 200 * mTileWidth;
    }
    if (mBoardCreationStep == BOARD_CREATION_STEP_MAKING_LAYERS) {
      if (mBoardCreationCurrentLayerIndex == mNumberOfLayers) {
        mBoardCreationStep = BOARD_CREATION_STEP_ALMOST_DONE;
      } else {
        if (!buildLayer(mBoardCreationCurrentLayerIndex)) co_return;
        ++mBoardCreationCurrentLayerIndex;
        mBoardCreationCurrentRowIndex = 0;
        co_await engine::waitForSeconds(0.1f);
        continue;
      }
    }
    if (mBoardCreationStep == BOARD_CREATION_STEP_ALMOST_DONE) {
      finishConstruction();
      co_return;
    }
    co_return;
  }
}

engine::SceneObject* BoardScreenController::layerContainer(int layer) const {
  return mTilesContainer ? mTilesContainer->find(std::string(names::kLayerPrefix) + std::to_string(layer + 1))
                         : nullptr;
}

bool BoardScreenController::buildLayer(int layer) {
  engine::SceneObject* container = layerContainer(layer);
  if (!container) {
    failConstruction(
        {"the scene has no layer container \"TilesContainer/Layer" + std::to_string(layer + 1) + "\"", layer});
    return false;
  }
  const auto& rows = mLayout->layers[static_cast<size_t>(layer)];
  const bool is3D = mTempTile->is3D;
  const float z = static_cast<float>(engine::roundToInt(-5 - (mTempTile->getDepth() + 0.5) * (layer + 1)));
  float y = mBoardCreationTopYPos;
  for (int r = 0; r < mNumberOfRows; ++r) {
    mBoardCreationCurrentRowIndex = r;
    engine::Log::write("rowString=", rows[static_cast<size_t>(r)]);
    float x = mBoardCreationLeftXPos;
    for (int c = 0; c < mNumberOfColumns; ++c) {
      if (mLayout->isTileAt(layer, r, c)) {
        engine::SceneObject& obj = scene().instantiate(currentGameSettings->tileControllerPrefab, container);
        TileController* tile = obj.getComponent<TileController>();
        // The model numbers the tiles in this same order, so the tile's id is its place in the list.
        tile->setBoard(this, static_cast<int>(mTiles.all().size()));
        tile->setAnchorRowAndColumn(r, c);
        tile->setLayerIndex(layer);
        tile->setPosition(x, y, z);
        // Each extent on its own: a board whose highest tile comes first must still get a lowest one.
        mLeftMost = std::min(mLeftMost, x);
        mRightMost = std::max(mRightMost, x);
        mTopMost = std::max(mTopMost, y);
        mBottomMost = std::min(mBottomMost, y);
        // Off the table until the deal brings it there with its face.
        tile->setVisible(false);
        mBoardCreationArrayOfTilesOnThisLayer.emplace_back(tile);
        mTiles.add(tile);
      }
      x += mTileWidth * 0.5f + 0.1f;
      if (is3D) x = static_cast<float>(engine::roundToInt(x));
    }
    y -= mTileHeight * 0.5f + 0.1f;
    if (is3D) y = static_cast<float>(engine::roundToInt(y));
  }
  if (!is3D) {
    std::vector<TileController*> sorted;
    for (const auto& t : mBoardCreationArrayOfTilesOnThisLayer) sorted.push_back(t.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](TileController* a, TileController* b) { return TileComparer::Compare(a, b) < 0; });
    for (size_t k = 0; k < sorted.size(); ++k)
      sorted[k]->setPosition(sorted[k]->getXPosition(), sorted[k]->getYPosition(),
                             -5.0f * static_cast<float>(layer) - 0.1f * static_cast<float>(k));
    mBoardCreationTopYPos += mTempTile->getOffsetHeight();
    mBoardCreationLeftXPos -= mTempTile->getOffsetWidth();
    mBoardCreationArrayOfTilesOnThisLayer.clear();
  }
  return true;
}

uint64_t BoardScreenController::firstDealSeed() const {
  const uint64_t seed = DealDifficulty::dealSeed(mSession.model(), dealOptions(), mSession.gameNumber(), mDifficulty);
  engine::Log::write("Board deal of game ", mSession.gameNumber(), " at ", DealDifficulty::name(mDifficulty), ": seed ",
                     seed);
  return seed;
}

std::string BoardScreenController::difficultyTitle(Difficulty difficulty) {
  return Texts::get(std::string("difficulty.") + DealDifficulty::name(difficulty));
}

std::string BoardScreenController::dealTitle(std::string_view between) const {
  std::string title = Texts::format(
      "deal.title", {{"number", Texts::number(mSession.gameNumber())}, {"difficulty", difficultyTitle(mDifficulty)}});
  // Where the title stands on two lines, its parts do.
  constexpr std::string_view kDot = " \u00b7 ";
  if (between != kDot)
    if (const size_t at = title.find(kDot); at != std::string::npos) title.replace(at, kDot.size(), between);
  return title;
}

void BoardScreenController::finishConstruction() {
  engine::Log::write("mBoardCreationTopYPos=", mBoardCreationTopYPos, " xOffset = ", mTempTile->getOffsetWidth(),
                     " yOffset=", mTempTile->getOffsetHeight(), " topMostY=", mTopMost, " bottomMostY=", mBottomMost);
  mTileLeftMostX = mLeftMost;
  mTileRightMostX = mRightMost;
  mTileTopMostY = mTopMost;
  mTileBottomMostY = mBottomMost;
  const float xo = (mRightMost - mLeftMost) / 2;
  const float yo = (mTopMost + mBottomMost) / 2;
  for (const auto& t : mTiles.all()) {
    const engine::Vec3 p = t->transform().position();
    t->setPosition(p.x - mLeftMost - xo, p.y - yo, p.z);
  }
  FitTilesIntoStage(false);
  mIsInitialShuffle = true;
  if (mResumeRequested && restoreGameInProgress()) return;
  mDealRandom = DealRandom(firstDealSeed());
  addUnmatchedTilesToShuffleArray();
  addShuffleArrayToUnmatchedTilesArray();
  beginShufflingBoard();
}

}  // namespace mahjong
