// BoardScreenController: the mahjong board of the game scene.
//
// One class, told in several files, one story each:
//   BoardScreenController.cpp  creation (the game screen's objects it works with), first enable,
//                              the frame step, sounds and music
//   BoardConstruction.cpp      reading the layout and building the board's model and the tiles
//   BoardRules.cpp             the free-tile rules: the model's answers for tile objects
//   BoardDeal.cpp              the backwards deal, the reshuffle and the hand-over to play
//   BoardPlay.cpp              presses, matches, hints, the timer, the win and the dead end
//   BoardView.cpp              fitting, visibility, the movable-tiles mode, zoom, buttons, keys
//   BoardUndo.cpp              undo and redo, the solver's answers, the counts and the notice
//   BoardResume.cpp            the game in progress in the store, and carrying it on
//
// The game in play (PlaySession: the board's model with the grid, the faces, the matched bits and
// the rules, the history, the counts, the clock, the win) is the truth; the tile objects show it.
// A press goes to the session, which decides; the board then makes the tiles, the marks and the
// sounds follow. A tile never writes the model.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BackwardsDeal.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/DealDifficulty.h"
#include "board/DealRandom.h"
#include "board/MoveHistory.h"
#include "board/SolverWorker.h"
#include "board/TileHighlighter.h"
#include "game_screen/GameBoard.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "session/PlayRequest.h"
#include "session/PlaySession.h"
#include "tiles/TileBoard.h"
#include "tiles/TileSpritesSet.h"
#include "tiles/TilesPair.h"
#include "ui/ScreenController.h"

namespace mahjong {

class CurrentGameSettings;
class EndLevelDialogController;
class GameUI;
class HintButton;
class MessageDialogController;
class NoMoreMovesDialog;
class PinchZoom;
class OptionsBoardController;
class ShuffleButton;
class TileController;
class TileNames;
class YesNoDialogController;

// The board is the game scene's screen; its creation, first-enable and frame steps replace the
// framework's, and the framework's quit step (flushing the store) stays.
class BoardScreenController : public ScreenController, public TileBoard, public GameBoard {
  ENGINE_COMPONENT(BoardScreenController)

 public:
  BoardScreenController();

  // ==== constants ================================================================================
  static const std::string BOARD_CREATION_STEP_CLEANING_UP;
  static const std::string BOARD_CREATION_STEP_MAKING_LAYERS;
  static const std::string BOARD_CREATION_STEP_ALMOST_DONE;
  static const std::string BOARD_CREATION_STEP_DONE;
  static constexpr int MAX_NUMBER_OF_LAYERS = 15;
  static constexpr int DEFAULT_NUMBER_OF_SHUFFLES = 2;
  // The deal gives up on the attempt that brings the failures to this count.
  static constexpr int MAX_FAILED_RESHUFFLE_ATTEMPTS = BackwardsDeal::kMaxFailedAttempts;

  // ==== class-wide state =========================================================================
  static bool isHelpDialogVisible;  // set by the game screen while its help is open
  static bool ZOOM_ENABLED;
  // The difficulty named on the command line (`--difficulty`), for every deal of the run; unset,
  // the one chosen on the tile-style screen.
  static std::optional<Difficulty> launchDifficulty;
  // Game numbers are drawn from 1 to this; `--game` takes any number from 1 to kMaxGameNumber.
  static constexpr uint32_t kDrawnGameNumbers = 999999;
  static constexpr uint32_t kMaxGameNumber = 999999999;

  // ==== scene values =============================================================================
  engine::AudioClipRef click1aSound, click1bSound, badClickSound, lastTilesSound, noMoreHintSound, noMoreMovesSound,
      winCheerSound, winCheerSantaSound, winJingle, startGameSound;
  std::vector<engine::AudioClipRef> matchSounds;
  std::array<engine::Ref<engine::ParticleSystem>, 2> pickupParticleSystems, lastTileParticleSystems,
      hintParticleSystems;
  engine::Ref<engine::SceneObject> winObject;
  engine::Ref<engine::Camera> targetCamera;
  engine::Vec3 tilesContainerEulerAngles;
  bool DEBUG_NO_MORE_MOVES_F8 = false;
  bool skipShuffleDebug = false;

  // What to play, from the scene that built the board (before it starts): the board's number, the
  // deal's number (`--game N`, "Play again" with the same deal; unset, a new one is drawn) and
  // whether the game in progress is carried on. Taken by the first start of a board.
  void setPlayRequest(const PlayRequest& play) { mPlay = play; }

  // ==== construction (BoardConstruction.cpp) =====================================================
  void startLevel(const std::string& xmlStringData, int level, bool isLeaderboardMode);
  void restart();
  void cleanupAllTiles();
  void clearPairsArray();
  bool isStillGenerating() const override { return mIsGeneratingBoard; }

  // ==== rules: the model's answers for tile objects (BoardRules.cpp) ===============================
  std::optional<std::vector<TileController*>> getTilesAbove(const TileController* tile) const;
  std::optional<std::vector<TileController*>> getTilesLeftOf(const TileController* tile) const;
  std::optional<std::vector<TileController*>> getTilesRightOf(const TileController* tile) const;
  bool canTileBeMoved(const TileController* tile) const override;
  bool isCompletelyCoveredAbove(const TileController* tile) const override;
  // Whether any tile lies on this one (getTilesAbove not empty), without building the list.
  bool hasTilesAbove(const TileController* tile) const override;
  bool isOverlappingY(const TileController* tile1, const TileController* tile2) const;
  std::vector<TileController*> getArrayOfMovableTiles() const;
  bool isThereAnyMoreMove() const;
  // Every pair (i before j in the unmatched list) of free tiles with equal faces, in list order;
  // the hint picks from these, and isThereAnyMoreMove asks whether there is one.
  std::vector<TilesPair> getMovablePairs() const;
  bool areAllTilesRemoved() const { return mSession.model().inPlayCount() == 0; }
  bool noMoreTiles() const { return mSession.model().inPlayCount() == 0; }
  // The board's model: the truth the rules read.
  const BoardModel& model() const { return mSession.model(); }
  // The game in play: what the tiles, the bar and the dialogs show.
  const PlaySession& session() const { return mSession; }

  // ==== deal and reshuffle (BoardDeal.cpp) ========================================================
  void beginShufflingBoard();
  void addUnmatchedTilesToShuffleArray();
  void addShuffleArrayToUnmatchedTilesArray();
  void onShuffleButtonClicked();
  PlaySession& playSession() override;
  // The face index walk of a first deal: the faces of the next pair drawn at `index`, which then
  // moves on (by one, or by two for the two-picture "season" and "plant" entries). False when the
  // list has no entry for the second tile.
  using FacePairDraw = BackwardsDeal::FacePairDraw;
  static bool drawFacePair(const std::vector<std::string>& names, int& index, FacePairDraw& out) {
    return BackwardsDeal::drawFacePair(names, index, out);
  }

  // ==== play (BoardPlay.cpp) ======================================================================
  void delegateMouseDown();
  void delegateMouseUp();
  bool IsValidClick() const;
  engine::Vec3 GetHitPoint() const;
  // The tile a release at this world point picks, or null (the board hit test without its guards).
  TileController* pickTileAt(engine::Vec2 worldPoint) const;
  void handleTileClicked(TileController* tile, bool isMovable, bool ignoreBarClick) override;
  void unselectAllTiles();
  void hideTileHighlights(int index);
  void onTileMatchingAnimationHalfCompleted(TileController* tile) override;
  void onTileMatchingAnimationCompleted() override {}
  void checkBoardState();
  void onHintButtonClicked();
  void animateMovableTiles();
  void deanimateMovableTiles();
  void showDeadEndDialog();
  void ShowMessageDialog(const std::string& message) override;
  void showGameOverSequence();
  void PlayWinCheerSound();
  void ShowEndDialogButtons();
  void UpdateTime();
  // The time a hint or a reshuffle added, shown on the clock at once and briefly beside it.
  void showPenalty(int seconds);
  void onCheatMoveButtonClicked();
  void CheatBoard(int direction);
  int FindCurrentBoardInBoardData() const;

  // ==== undo and redo (BoardUndo.cpp) ==============================================================
  // The number of this board's deal: the same number deals the same faces on every machine.
  uint32_t gameNumber() const { return mSession.gameNumber(); }
  Difficulty difficulty() const { return mDifficulty; }
  // How the deal is named to the player: "Game 12 · Relaxed" (or with another separator, such
  // as a line break where the room is narrow).
  std::string dealTitle(std::string_view between = " \u00b7 ") const;
  const MoveHistory& history() const { return mSession.history(); }
  // Whether a move can be taken back or done again now: the board is in play, no dialog but the
  // no-more-moves one is up, and the history has a step that way.
  bool canUndo() const;
  bool canRedo() const;
  // Takes back the last match or reshuffle (the tiles fade back in, the faces a reshuffle changed
  // come back), or does again the last one taken back. Hints, shuffles left and the clock stay as
  // they are: undo gives nothing back and costs nothing.
  void undoMove();
  void redoMove();
  // Undoes back to the last position the solver found could still be cleared (the start at the
  // latest: a deal can always be cleared).
  void undoToLastClearablePosition();

  // ==== is the board still winnable (BoardUndo.cpp) ==================================================
  // The solver's budget after each move: it answers on its own thread, so a frame never waits.
  static constexpr int kSolverBudgetMilliseconds = 1500;
  // What the solver found for the position now: Unknown until it has answered (or when its
  // budget ran out). A deal and a reshuffle are clearable by their making.
  BoardSolver::Verdict solverVerdict() const;
  // The number of steps done at the last position found clearable.
  size_t lastClearableStep() const;
  // Whether the solver is still looking at the position now.
  bool isSolverBusy() const;
  // Whether the notice that the board can no longer be cleared is up.
  bool showsLostBoardNotice() const;

  // ==== the counts on the bar (BoardUndo.cpp) =======================================================
  // The free pairs with equal faces (each pair counted once) and the tiles still on the board.
  int movesLeft() const;
  // "12 moves · 130 tiles"
  static std::string countsText(int moves, int tiles);

  // ==== the game in progress (BoardResume.cpp) ====================================================
  // Writes the game in progress into the store and flushes (one transaction): the board, the game
  // number, the position, the steps, the clock, the hints and shuffles left.
  void saveGameInProgress();
  // Whether this board was carried on from the store.
  bool wasResumed() const { return mWasResumed; }

  // ==== view (BoardView.cpp) ======================================================================
  void FitTilesIntoStage(bool shouldUseTween);
  void AdjustPositions() override;
  // The screen area (clear of a banner) the board was last fitted into.
  const engine::Rect& lastFitArea() const override { return mLastFitArea; }
  void updateVisibility();
  void markMovableTiles();
  void unmarkMovableTiles();
  void onShowMovableButtonClicked();
  void onHideMovableButtonClicked();
  void onZoomInButtonClicked();
  void onZoomOutButtonClicked();
  // Shows the zoom-out button while the board is enlarged and the zoom-in button otherwise.
  void showZoomButtonsFor(bool zoomed);
  void HandleButtonClick(GenericButton* button) override;
  // Down from a button of the HUD: the keyboard and game-pad cursor takes the focus to the board.
  bool HandleTabbingDown(GenericButton* button) override;
  // The same, by the button's object name.
  void HandleButtonClickByName(std::string_view buttonName);

  // Whether a release on the board would be taken as a tile press now: not while the help is open,
  // a board is generated, a dialog is up or the options board is shown.
  bool acceptsTilePresses() const override;
  // A tile press from the keyboard or game pad (the focus cursor): the pointer's guards, without
  // the top-bar test, which is about where the pointer is.
  void pressTileFromKeys(TileController* tile) override;
  void setHelpDialogVisible(bool visible) override { isHelpDialogVisible = visible; }

  // ==== a position set up by hand (the debug deal, the tools, tests) ==============================
  // The model as the deal sets it up (play never writes it here); the tiles do not follow it.
  BoardModel& modelForDeal() { return mSession.modelForDeal(); }

  // ==== state, for the game screen, the tools and tests ===========================================
  // Every tile in creation order; a tile's place in this list is its id in the model.
  const std::vector<engine::Ref<TileController>>& allTiles() const { return mAllTileControllersArray; }
  const std::vector<engine::Ref<TileController>>& unmatchedTiles() const override {
    return mUnmatchedTileControllersArray;
  }
  const std::vector<TilesPair>& pairs() const { return mPairsArray; }
  TileController* slotAt(int layer, int row, int column) const;
  int numberOfColumns() const { return mNumberOfColumns; }
  int numberOfRows() const { return mNumberOfRows; }
  int numberOfLayers() const { return mNumberOfLayers; }
  const std::string& boardCreationStep() const { return mBoardCreationStep; }
  bool isBoardReady() const override { return mBoardCreationStep == BOARD_CREATION_STEP_DONE && !mIsGeneratingBoard; }
  // The construction stopped on a broken layout (the board stays in its generating state).
  const std::optional<BoardLayoutError>& constructionError() const { return mConstructionError; }
  // The deal ran out of attempts.
  bool hasGivenUp() const { return mHasGivenUp; }
  int numberOfFailedReshuffleAttempts() const { return mNumberOfFailedReshuffleAttempts; }
  int currentCreatorTileIndexAtStart() const { return mDeal.faceIndexAtStart(); }
  bool isInitialShuffle() const { return mIsInitialShuffle; }
  TileController* selectedTile() const { return tileOf(mSession.selected()); }
  bool isGameOver() const override { return mIsGameOver; }
  bool shouldShowMovableTiles() const { return mSession.freeTilesShown(); }
  int gameLengthMilliseconds() const { return mSession.clock().elapsed(); }
  int startTimeMilliseconds() const { return mSession.clock().startedAt(); }
  float lastTimeMilliseconds() const { return mSession.clock().lastMovedAt(); }
  const std::string& previousBestTimeString() const { return mPreviousBestTimeString; }
  int currentBoardLevel() const { return mCurrentBoardLevel; }
  float tileWidth() const override { return mTileWidth; }
  float tileHeight() const override { return mTileHeight; }
  float topMouseTileClickPositionToCheck() const { return mTopMouseTileClickPositionToCheck; }
  // The tiles the hint effect shows, or empty ones.
  const TilesPair& hintedPair() const override { return mHintedPair; }
  engine::ParticleSystem* hintEffect(int index) const override {
    return index == 0 || index == 1 ? hintParticleSystems[static_cast<size_t>(index)].get() : nullptr;
  }
  struct Extents {
    float leftMostX, rightMostX, topMostY, bottomMostY;
  };
  Extents extents() const { return {mTileLeftMostX, mTileRightMostX, mTileTopMostY, mTileBottomMostY}; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // The deal's input layer follows the deal, after every step of the frame that may start or end
  // one, so that the next frame's back key goes to the right layer.
  void LateUpdate() override;

 private:
  void registerReceivers();

  // ---- construction ------------------------------------------------------------------------------
  engine::Routine onEnterFrameWhileCreatingBoard();
  bool buildLayer(int layer);
  void finishConstruction();
  void failConstruction(BoardLayoutError error);
  engine::SceneObject* layerContainer(int layer) const;
  // The model's id of a tile of this board, or kNoTile for any other tile (or none).
  TileId idOf(const TileController* tile) const;
  TileController* tileOf(TileId id) const;
  std::vector<TileController*> tilesOf(const BoardModel::Neighbours& neighbours) const;
  // The unmatched list again from the model's tiles in play (those built so far).
  void syncUnmatchedTiles();

  // ---- deal -----------------------------------------------------------------------------------------
  engine::Routine onEnterFrameWhileArrangingTiles();
  engine::Routine onEnterFrameWhileCachingAfterArrangingTiles();
  engine::Routine onEnterFrameWhileDealingPairs();
  // One try to set a pair aside, on the model and then on the tiles.
  enum class PairStep { Formed, Failed, Broken };
  PairStep formOnePair();
  void finishPairing();
  void finishHandOver();
  void giveUpDealing();
  void debugDeal();
  BackwardsDeal::Options dealOptions() const;
  // The one place where the difficulty reaches the deal: the seed of the first deal of the game
  // number at the difficulty asked for (BoardConstruction.cpp).
  uint64_t firstDealSeed() const;
  const engine::SpriteRef* faceSprite(int frame) const;
  // The tile object takes the model's face of its tile.
  void showFaceOf(TileId id);

  // ---- play -----------------------------------------------------------------------------------------
  void handlePointerInput();
  void placeAndStartEffect(const engine::Ref<engine::ParticleSystem>& effect, TileController& at);
  void showHighlight(int index, TileController& tile);
  // A pair the session matched leaves the screen: the tiles' sequence, the marks, the sounds.
  void showMatch(TileController& selected, TileController& tile);
  // The win in the store (progress, best time, the game in progress dropped) in one flush, the
  // moment the session is won; and the win shown, when the last pair has left the screen.
  void storeWin();
  void showWin();
  void stopBoardRoutines();

  // ---- undo ------------------------------------------------------------------------------------------
  bool acceptsUndoOrRedo() const;
  // The tiles follow the model after a step was undone or redone.
  void showStep(const MoveHistory::Step& step, bool undone);
  // A move made (the session recorded it): saved, and the solver asked.
  void afterMove();
  // The solver is asked about the position now, unless its answer is known.
  void askSolver();
  void takeSolverAnswer();
  // The bar, the notice and the dialogs follow the history and the solver: the undo button is
  // dimmed with nothing to take back, the counts are written, the notice shows or goes.
  void refreshUndoAndCounts();
  void showLostBoardNotice(bool show);

  // ---- the game in progress ----------------------------------------------------------------------
  // Lays the store's game in progress on the built board; false (and the saved game dropped, with
  // a log line) when there is none for this board or it does not fit.
  bool restoreGameInProgress();
  // The frame clock in milliseconds, the session's time base.
  static int nowMilliseconds();
  void saveClock();
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // ---- view -----------------------------------------------------------------------------------------
  void handleKeys();
  bool isCompletelyEnclosed(const TileController& tile) const;
  // A board that cannot be built or dealt: the player is told why, and OK leads back to the
  // level select.
  void showBrokenBoardMessage(const std::string& message);

  // ---- the game screen's other objects ----------------------------------------------------------------
  // Every object of the game screen is optional to the board: a missing one is skipped, and a
  // question to a missing button gets the answer the game has without it (hints and shuffles
  // allowed, not unlimited).
  void playSound(const engine::AudioClipRef& clip, bool loop = false);
  void loadSceneThroughLoadingScreen(std::string_view sceneName);
  void stopMusicAndSounds();
  void setText(const engine::Ref<engine::TextMesh>& text, const std::string& value);
  void setActive(const engine::Ref<engine::SceneObject>& object, bool active);
  void showEndLevelDialog(int timeSeconds, int previousBestSeconds, const std::string& timeText,
                          const std::string& previousBestTimeText);
  bool hudShuffleButtonCanShuffle() const;
  bool isOptionsBoardVisible() const;
  void showOptionsBoard(bool show);

  // ==== construction state =========================================================================
  int mNumberOfColumns = 0, mNumberOfRows = 0, mNumberOfLayers = 0;
  // The game in play: the model (the slot grid, the faces, the matched bits: what the rules read),
  // the history, the solver's answers, the counts, the clock and the win. The board builds and
  // deals on its model; play goes through its operations.
  PlaySession mSession;
  BoardModel& dealModel() { return mSession.modelForDeal(); }
  std::vector<engine::Ref<TileController>> mAllTileControllersArray;
  std::vector<engine::Ref<TileController>> mUnmatchedTileControllersArray;
  std::vector<engine::Ref<TileController>> mToBeShuffledTileControllesArray;
  std::vector<TilesPair> mPairsArray;
  std::array<engine::Ref<TileHighlighter>, 2> mTileHighights;
  std::array<engine::Ref<TileController>, 2> mHighightedTileControllers;
  engine::Ref<TileController> mTempTile;
  float mTileWidth = 0, mTileHeight = 0;
  std::string mBoardCreationStep;
  int mBoardCreationCurrentLayerIndex = 0, mBoardCreationCurrentRowIndex = 0;
  float mBoardCreationTopYPos = 0, mBoardCreationLeftXPos = 0;
  std::vector<engine::Ref<TileController>> mBoardCreationArrayOfTilesOnThisLayer;
  float mTileLeftMostX = 0, mTileRightMostX = 0, mTileTopMostY = 0, mTileBottomMostY = 0;
  float mLeftMost = 0, mRightMost = 0, mTopMost = 0, mBottomMost = 0;  // while building
  bool mIsGeneratingBoard = false;
  bool mIsInitialShuffle = false;
  int mCurrentBoardLevel = 0;
  bool mIsLeaderboardMode = false;
  std::string xmlStringData;
  std::optional<BoardLayout> mLayout;
  std::optional<BoardLayoutError> mConstructionError;
  engine::Ref<CurrentGameSettings> currentGameSettings;
  engine::Ref<TileNames> tileNames;
  TileSpritesSetRef tileSpritesSet;
  engine::Ref<engine::SceneObject> mTilesContainer;

  // ==== deal state ====================================================================================
  BackwardsDeal mDeal;  // the working list, the attempt's pairs and its face index
  int mNumberOfFailedReshuffleAttempts = 0;
  Difficulty mDifficulty = Difficulty::Standard;
  // The deal's draws: seeded by the game number for the first deal (its retries draw on), and
  // afresh for each reshuffle.
  DealRandom mDealRandom{0};
  engine::Ref<engine::SceneObject> mUndoButton, mRedoButton, mUndoOnNoMoreMovesButton, mLostBoardNotice, mBoardCounts;
  engine::Ref<GameUI> mGameUI;
  bool mUndoLooksEnabled = true, mRedoLooksEnabled = true;
  std::string mCountsShown;  // the counts' text now
  // The position changed since the counts were written (set where the tiles follow the model).
  bool mCountsDirty = true;
  PlayRequest mPlay;
  bool mResumeRequested = false;
  bool mWasResumed = false;
  // The solver's question out.
  long long mSolverTicket = 0;
  size_t mSolverAskedStep = 0;
  // The worker is made on the first question; a copy of the board gets a worker of its own.
  struct SolverSlot {
    std::unique_ptr<SolverWorker> worker;
    SolverSlot() = default;
    SolverSlot(const SolverSlot&) {}
    SolverSlot& operator=(const SolverSlot&) { return *this; }
  } mSolver;
  int mCachingCount = 0;
  bool mHasGivenUp = false;

  // ==== play state ====================================================================================
  bool mIsGameOver = false;
  bool mWinStored = false;
  // The win's texts, read before the win is stored (which may replace the best time).
  int mWinPreviousBestSeconds = 0;
  std::string mWinTimeText, mWinPreviousBestText;
  bool hasShownGameOverSequence = false;
  std::string mPreviousBestTimeString;
  engine::Vec3 mClickWorldPosition;
  engine::Vec2 mClickScreenPosition;
  float mTopMouseTileClickPositionToCheck = 1e9f;
  engine::Ref<engine::Camera> guiCamera;
  engine::Ref<engine::ParticleSystem> winParticleSystem;
  TilesPair mHintedPair;
  bool mShowsBrokenBoardMessage = false;
  engine::Rect mLastFitArea;

  // ==== scene objects found on creation ==================================================================
  engine::Ref<engine::SceneObject> mZoomInButton, mZoomOutButton, mShowMovableButton, mHideMovableButton;
  engine::Ref<engine::SceneObject> mCheatButton, mCheatToNextBoardButton, mCheatToPrevBoardButton;
  engine::Ref<ShuffleButton> mShuffleButton, mShuffleOnNoMoreMovesButton;
  engine::Ref<HintButton> mHintButton;
  engine::Ref<engine::SceneObject> mLoaderMovieClip;
  engine::Ref<engine::TextMesh> mTileStatText, mTimerText, mBestTimeText;
  engine::Ref<OptionsBoardController> mOptionsBoard;
  engine::Ref<engine::SceneObject> mOptionsButton;
  engine::Ref<EndLevelDialogController> mEndLevelDialog;
  engine::Ref<NoMoreMovesDialog> mNoMoreMovesDialog;
  engine::Ref<MessageDialogController> mMessageDialog, mZoomDialog;
  // The card shown while a shuffle deals the faces again (the deal's own is mLoaderMovieClip).
  engine::Ref<engine::SceneObject> mShufflingCard;
  float mShufflingCardScale = 1;  // its scale as made, which the card has back at every shuffle
  engine::Ref<YesNoDialogController> mRewardDialog;
  engine::Ref<PinchZoom> mPinchZoom;  // on "TilesContainer"
  engine::Ref<engine::SceneObject> mBackgroundPlane;
};

}  // namespace mahjong
