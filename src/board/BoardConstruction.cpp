// Building a board: reading the layout, the slot grid, and one tile per position, layer by layer.
#include <algorithm>
#include <cmath>

#include "board/BoardScreenController.h"
#include "board/TileComparer.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "progression/LevelManager.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"

namespace mahjong {

using engine::Ref;

// ---- the slot grid -----------------------------------------------------------------------------------------

engine::Ref<TileController>& BoardScreenController::cell(int layer, int row, int column) {
  // The grid has twice as many rows and columns as the layout, stored layer after layer and row
  // after row. With 10 layout rows and 15 columns a layer is 20 by 30 cells, so layer 1, row 2,
  // column 3 lies at (1 * 20 + 2) * 30 + 3 = 663. Nothing is range-checked here; positions that
  // may lie outside go through slotAt.
  const size_t rows = 2 * static_cast<size_t>(mNumberOfRows), cols = 2 * static_cast<size_t>(mNumberOfColumns);
  return mSlots[(static_cast<size_t>(layer) * rows + static_cast<size_t>(row)) * cols + static_cast<size_t>(column)];
}

const engine::Ref<TileController>& BoardScreenController::cell(int layer, int row, int column) const {
  return const_cast<BoardScreenController*>(this)->cell(layer, row, column);
}

// The checked way into the grid: a position outside it reads as empty, so callers may probe past
// the edges. The test for an empty grid is needed as well, because cleanupAllTiles clears the
// cells while the row, column and layer counts keep their old values.
TileController* BoardScreenController::slotAt(int layer, int row, int column) const {
  if (mSlots.empty() || layer < 0 || layer >= mNumberOfLayers || row < 0 || row >= 2 * mNumberOfRows || column < 0 ||
      column >= 2 * mNumberOfColumns)
    return nullptr;
  return cell(layer, row, column).get();
}

bool BoardScreenController::isOccupied(int layer, int row, int column) const {
  return slotAt(layer, row, column) != nullptr;
}

void BoardScreenController::removeFromSlot(TileController* tile) {
  if (!tile) return;
  const int l = tile->getLayerIndex(), r = tile->getAnchorRow(), c = tile->getAnchorColumn();
  // A tile covers four cells, its anchor and the neighbours one row and one column on. Only cells
  // that still hold this very tile are emptied, so a second call, or a cell since given to another
  // tile, does no harm.
  for (int dr = 0; dr < 2; ++dr)
    for (int dc = 0; dc < 2; ++dc)
      if (slotAt(l, r + dr, c + dc) == tile) cell(l, r + dr, c + dc).reset();
}

// ---- starting ----------------------------------------------------------------------------------------------

void BoardScreenController::startLevel(const std::string& xml, int level, bool isLeaderboardMode) {
  xmlStringData = xml;
  mCurrentBoardLevel = level;
  mIsLeaderboardMode = isLeaderboardMode;
  engine::Log::write("Board initialize ", xmlStringData);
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
  // While a board is being built, a further call gets no further than forgetting the pairs, so two
  // creation routines never fill the same lists and grid.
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
  for (ShuffleButton* button : {mShuffleButton.get(), mShuffleOnNoMoreMovesButton.get()}) {
    if (!button) continue;
    button->setNumberOfTotalShuffles(DEFAULT_NUMBER_OF_SHUFFLES);
    button->setNumberOfRemainingShuffles(DEFAULT_NUMBER_OF_SHUFFLES);
  }
  setText(mTileStatText, "");
  setActive(mLoaderMovieClip, true);
  onZoomOutButtonClicked();
  setActive(mZoomOutButton, false);
  setActive(mZoomInButton, true);

  // The previous template goes before a new one is made, so restarts don't pile up hidden tiles.
  // The template stands far outside the board and serves for its measurements and as the source of
  // the highlighter copies.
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
  // The creation routine picks its work by this step, so it is set before the routine starts. The
  // arranging routines are stopped first, as the tile lists and the grid are about to be emptied.
  mBoardCreationStep = BOARD_CREATION_STEP_CLEANING_UP;
  stopRoutine("onEnterFrameWhileArrangingTiles");
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  startRoutine("onEnterFrameWhileCreatingBoard", onEnterFrameWhileCreatingBoard());
}

void BoardScreenController::cleanupAllTiles() {
  for (int i = 0; i < 2; ++i) hideTileHighlights(i);
  for (const auto& t : mAllTileControllersArray)
    if (t) t->cleanup();
  mAllTileControllersArray.clear();
  mToBeShuffledTileControllesArray.clear();
  mUnmatchedTileControllersArray.clear();
  mSlots.clear();
}

// ---- the creation routine ----------------------------------------------------------------------------------

void BoardScreenController::failConstruction(BoardLayoutError error) {
  // Layer and row count from 0 in the error and from 1 in the log, and a negative value means that
  // no position is known: layer 0, row 4 is written as " (layer 1, row 5)".
  std::string where;
  if (error.layer >= 0) where += " (layer " + std::to_string(error.layer + 1);
  if (error.row >= 0) where += ", row " + std::to_string(error.row + 1);
  if (!where.empty()) where += ")";
  engine::Log::write("BoardScreenController error: ", error.message, where);
  // The error is moved from only after the log line has used its message.
  mConstructionError = std::move(error);
  // The board stays in its generating state: the loading indicator stays up and the back key leaves.
}

// Runs the steps in order: clean up, build one layer per pass with a pause of 0.1 s after each,
// then finish. Any failure is recorded by failConstruction and ends the routine at once.
engine::Routine BoardScreenController::onEnterFrameWhileCreatingBoard() {
  // First step: the document.
  mLeftMost = 9999999;
  // The extents start at far values on the opposite sides, so that the first tile placed replaces
  // them through the min and max in buildLayer.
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
  engine::Application::setTargetFrameRate(LevelManager::QUICKJOB_FRAME_RATE);
  // Checked once here because buildLayer and finishConstruction use the template without testing
  // it.
  if (!mTempTile) {
    failConstruction({"the game settings hold no tile template with a TileController"});
    co_return;
  }
  co_await engine::waitForSeconds(0.1f);

  for (;;) {
    if (mBoardCreationStep == BOARD_CREATION_STEP_CLEANING_UP) {
      // There is no wait after the clean-up, so the same pass goes straight on to the first layer.
      mBoardCreationStep = BOARD_CREATION_STEP_MAKING_LAYERS;
      for (int i = 0; i < 2; ++i) hideTileHighlights(i);
      // The selected tile is deselected and let go before cleanupAllTiles takes the tiles away.
      if (mSelectedTileController) mSelectedTileController->setTileAsSelected(false, false);
      mSelectedTileController.reset();
      cleanupAllTiles();
      mIsGameOver = false;

      clearPairsArray();
      for (int i = 0; i < 2; ++i) {
        mTileHighights[static_cast<size_t>(i)].reset();
        mHighightedTileControllers[static_cast<size_t>(i)].reset();
      }
      engine::SceneObject* templateRoot = mTempTile ? &mTempTile->gameObject() : nullptr;
      engine::SceneObject* highlighter = templateRoot ? templateRoot->find("Highlighter") : nullptr;
      if (highlighter && highlighter->getComponent<TileHighlighter>() && mTilesContainer) {
        for (int i = 0; i < 2; ++i) {
          engine::SceneObject& copy = scene().instantiate(*highlighter, mTilesContainer.get());
          copy.transform().setRotation(templateRoot->transform().rotation());
          mTileHighights[static_cast<size_t>(i)] = copy.getComponent<TileHighlighter>();
        }
      }
      // These counts fix the cell arithmetic, so they must be set before the grid is sized below
      // and before the first call of cell.
      mNumberOfColumns = mLayout->width;
      mNumberOfRows = mLayout->height;
      mNumberOfLayers = mLayout->layerCount();
      engine::Log::write("mNumberOfColumns=", mNumberOfColumns, " mNumberOfRows=", mNumberOfRows,
                         " mNumberOfLayers=", mNumberOfLayers);
      mSelectedTileController.reset();
      onZoomOutButtonClicked();
      mAllTileControllersArray.clear();
      mUnmatchedTileControllersArray.clear();
      mToBeShuffledTileControllesArray.clear();
      mBoardCreationArrayOfTilesOnThisLayer.clear();
      mBoardCreationCurrentLayerIndex = 0;
      // Four cells per layout position, all empty: 2 layers of 10 rows and 15 columns give 2 * 4 *
      // 10 * 15 = 1200.
      mSlots.assign(static_cast<size_t>(mNumberOfLayers) * 4 * static_cast<size_t>(mNumberOfRows) *
                        static_cast<size_t>(mNumberOfColumns),
                    Ref<TileController>());
      // The starting corner only has to be the same for the whole board, since finishConstruction
      // moves all tiles around the origin afterwards.
      mBoardCreationTopYPos = 100 * mTileHeight;
      mBoardCreationLeftXPos = 200 * mTileWidth;
    }
    if (mBoardCreationStep == BOARD_CREATION_STEP_MAKING_LAYERS) {
      // After the last layer the pass falls through to the finishing step below without another
      // wait.
      if (mBoardCreationCurrentLayerIndex == mNumberOfLayers) {
        mBoardCreationStep = BOARD_CREATION_STEP_ALMOST_DONE;
      } else {
        // False means that buildLayer has already recorded the reason, so nothing more is reported
        // here.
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
  return mTilesContainer ? mTilesContainer->find("Layer" + std::to_string(layer + 1)) : nullptr;
}

bool BoardScreenController::buildLayer(int layer) {
  // Comes before the loops, which index the layer's rows up to mNumberOfRows without a check of
  // their own.
  if (auto e = mLayout->checkLayerRows(layer)) {
    failConstruction(std::move(*e));
    return false;
  }
  engine::SceneObject* container = layerContainer(layer);
  if (!container) {
    failConstruction(
        {"the scene has no layer container \"TilesContainer/Layer" + std::to_string(layer + 1) + "\"", layer});
    return false;
  }
  const auto& rows = mLayout->layers[static_cast<size_t>(layer)];
  const bool is3D = mTempTile->is3D;
  // Each layer lies one tile depth plus 0.5 further towards negative z. With a depth of 10.5,
  // layer 0 gets -5 - 11 = -16 and layer 1 gets -27. Flat tiles get another z at the end of this
  // method.
  const float z = static_cast<float>(engine::roundToInt(-5 - (mTempTile->getDepth() + 0.5) * (layer + 1)));
  float y = mBoardCreationTopYPos;
  for (int r = 0; r < mNumberOfRows; ++r) {
    mBoardCreationCurrentRowIndex = r;
    engine::Log::write("rowString=", rows[static_cast<size_t>(r)]);
    if (LevelManager::DEBUG_MODE) {
      if (auto e = mLayout->debugCheckRow(layer, r)) {
        engine::Log::write(rows[static_cast<size_t>(r)]);
        engine::Log::write(rows[static_cast<size_t>(r) + 1]);
        failConstruction(std::move(*e));
        return false;
      }
    }
    float x = mBoardCreationLeftXPos;
    for (int c = 0; c < mNumberOfColumns; ++c) {
      if (mLayout->isTileAt(layer, r, c)) {
        engine::SceneObject& obj = scene().instantiate(currentGameSettings->tileControllerPrefab, container);
        TileController* tile = obj.getComponent<TileController>();
        tile->setBoard(this);
        tile->setAnchorRowAndColumn(r, c);
        tile->setLayerIndex(layer);
        // The tile is entered in all four cells it covers. An anchor in the last layout row or
        // column still fits, because the grid is twice the layout's size each way.
        for (int dr = 0; dr < 2; ++dr)
          for (int dc = 0; dc < 2; ++dc) cell(layer, r + dr, c + dc) = tile;
        tile->setPosition(x, y, z);
        // Each extent on its own: a board whose highest tile comes first must still get a lowest one.
        mLeftMost = std::min(mLeftMost, x);
        mRightMost = std::max(mRightMost, x);
        mTopMost = std::max(mTopMost, y);
        mBottomMost = std::min(mBottomMost, y);
        mBoardCreationArrayOfTilesOnThisLayer.emplace_back(tile);
        mAllTileControllersArray.emplace_back(tile);
        mUnmatchedTileControllersArray.emplace_back(tile);
      }
      // One column is half a tile, plus a gap of 0.1. For 3D tiles each step is rounded, so the
      // gap doesn't add up: with a width of 60, x goes from 12000 to 12030.1, is rounded to 12030,
      // and then reaches 12060.
      x += mTileWidth * 0.5f + 0.1f;
      if (is3D) x = static_cast<float>(engine::roundToInt(x));
    }
    y -= mTileHeight * 0.5f + 0.1f;
    if (is3D) y = static_cast<float>(engine::roundToInt(y));
  }
  // Flat tiles are layered by z alone: in TileComparer's order each tile gets a z 0.1 lower than
  // the one before, so the fourth tile of layer 1 lies at -5 - 0.3 = -5.3. Tiles that compare
  // equal keep the order in which they were built.
  if (!is3D) {
    std::vector<TileController*> sorted;
    for (const auto& t : mBoardCreationArrayOfTilesOnThisLayer) sorted.push_back(t.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](TileController* a, TileController* b) { return TileComparer::Compare(a, b) < 0; });
    for (size_t k = 0; k < sorted.size(); ++k)
      sorted[k]->setPosition(sorted[k]->getXPosition(), sorted[k]->getYPosition(),
                             -5.0f * static_cast<float>(layer) - 0.1f * static_cast<float>(k));
    // The next flat layer starts a little higher and further left, which makes the stack look
    // raised. The list is emptied so that the next sort sees only its own layer.
    mBoardCreationTopYPos += mTempTile->getOffsetHeight();
    mBoardCreationLeftXPos -= mTempTile->getOffsetWidth();
    mBoardCreationArrayOfTilesOnThisLayer.clear();
  }
  return true;
}

void BoardScreenController::finishConstruction() {
  engine::Log::write("mBoardCreationTopYPos=", mBoardCreationTopYPos, " xOffset = ", mTempTile->getOffsetWidth(),
                     " yOffset=", mTempTile->getOffsetHeight(), " topMostY=", mTopMost, " bottomMostY=", mBottomMost);
  // An even, non-empty tile count is checked here rather than left to the deal: a board with
  // nothing on it would count as won at once, and an odd one can never be dealt.
  if (auto e = mLayout->validate(false)) {
    failConstruction(std::move(*e));
    return;
  }
  // These keep the extents as built, before the tiles are moved below.
  mTileLeftMostX = mLeftMost;
  mTileRightMostX = mRightMost;
  mTileTopMostY = mTopMost;
  mTileBottomMostY = mBottomMost;
  // Here xo is half the width while yo is the middle itself, which is why only x also subtracts
  // mLeftMost. Tiles from x 100 to 300 give xo = 100 and end at -100 to 100; y from 300 to 500
  // gives yo = 400 and also ends at -100 to 100.
  const float xo = (mRightMost - mLeftMost) / 2;
  const float yo = (mTopMost + mBottomMost) / 2;
  for (const auto& t : mAllTileControllersArray) {
    const engine::Vec3 p = t->transform().position();
    t->setPosition(p.x - mLeftMost - xo, p.y - yo, p.z);
  }
  FitTilesIntoStage(false);
  // The flag and both tile lists are set up before beginShufflingBoard, the last act of the
  // construction.
  mIsInitialShuffle = true;
  addUnmatchedTilesToShuffleArray();
  addShuffleArrayToUnmatchedTilesArray();
  beginShufflingBoard();
}

}  // namespace mahjong
