// BoardScreenController: the game scene's screen of the board. It owns the game in play (the
// PlaySession: the board's model with the grid, the faces, the matched bits and the rules, the
// history, the counts, the clock, the win), which is the truth, and the pieces that show it:
//   TilesView       (board)        the tile objects by their id in the model, what is seen of them
//   DealAnimation   (board)        the deal's pairs coming onto the table
//   SolverQuestion  (board)        whether the position can still be cleared, asked on a thread
//   BarStatus       (game screen)  undo and redo dimmed, the counts, the lost-board notice
//   BoardDialogs    (game screen)  the dialogs over the board
// A press goes to the session, which decides; the screen then makes the tiles, the marks and the
// sounds follow. A tile never writes the model.
//
// One class, told in several files, one story each:
//   BoardScreenController.cpp  creation (the game screen's objects it works with), first enable,
//                              the frame step, sounds and music
//   BoardConstruction.cpp      reading the layout and building the board's model and the tiles
//   BoardRules.cpp             the free-tile rules: the model's answers for tile objects
//   BoardDeal.cpp              the backwards deal, the reshuffle and the hand-over to play
//   BoardPlay.cpp              presses, matches, hints, the timer, the win and the dead end
//   BoardView.cpp              fitting, the movable-tiles mode, zoom, buttons, keys
//   BoardUndo.cpp              undo and redo, the solver's verdict
//   BoardResume.cpp            the game in progress in the store, and carrying it on
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BackwardsDeal.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/DealAnimation.h"
#include "board/DealDifficulty.h"
#include "board/DealRandom.h"
#include "board/MoveHistory.h"
#include "board/SolverQuestion.h"
#include "board/TileHighlighter.h"
#include "board/TilesView.h"
#include "game_screen/BarStatus.h"
#include "game_screen/BoardDialogs.h"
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
class GameUI;
class HintButton;
class PinchZoom;
class ShuffleButton;
class TileController;
class TileNames;

// The board is the game scene's screen; its creation, first-enable and frame steps replace the
// framework's, and the framework's quit step (flushing the store) stays.
class BoardScreenController : public ScreenController, public TileBoard {
  ENGINE_COMPONENT(BoardScreenController)

 public:
  BoardScreenController();

  // ==== constants ================================================================================
  static const std::string BOARD_CREATION_STEP_CLEANING_UP;
  static const std::string BOARD_CREATION_STEP_MAKING_LAYERS;
  static const std::string BOARD_CREATION_STEP_ALMOST_DONE;
  static const std::string BOARD_CREATION_STEP_DONE;
  static constexpr int MAX_NUMBER_OF_LAYERS = TilesView::kMaxLayers;
  static constexpr int DEFAULT_NUMBER_OF_SHUFFLES = 2;
  // The deal gives up on the attempt that brings the failures to this count.
  static constexpr int MAX_FAILED_RESHUFFLE_ATTEMPTS = BackwardsDeal::kMaxFailedAttempts;

  // ==== class-wide state =========================================================================
  static bool isHelpDialogVisible;  // set by the game screen while its help is open
  static bool ZOOM_ENABLED;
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

  // ==== the game in play and its tiles: for the bar, the dialogs, the key cursor and the demo =====
  // The game in play: what the tiles, the bar and the dialogs show; a reward grants through it.
  const PlaySession& session() const { return mSession; }
  PlaySession& playSession() { return mSession; }
  // The board's model: the truth the rules read.
  const BoardModel& model() const { return mSession.model(); }
  // The tile objects as the model says: their lists, the rules answered as tiles, what is seen.
  const TilesView& tilesView() const { return mTiles; }
  // Every tile in creation order; a tile's place in this list is its id in the model.
  const std::vector<engine::Ref<TileController>>& allTiles() const { return mTiles.all(); }
  const std::vector<engine::Ref<TileController>>& unmatchedTiles() const { return mTiles.inPlay(); }
  // The pairs the deal set aside, in that order: a way to clear the board from its start.
  const std::vector<TilesPair>& pairs() const { return mPairsArray; }
  // Whether any tile lies on this one, without building the list.
  bool hasTilesAbove(const TileController* tile) const;
  float tileWidth() const { return mTileWidth; }
  float tileHeight() const { return mTileHeight; }
  // The tiles the hint effect shows, or empty ones; and the hint's sparkles on each (0 and 1).
  const TilesPair& hintedPair() const { return mHintedPair; }
  engine::ParticleSystem* hintEffect(int index) const {
    return index == 0 || index == 1 ? hintParticleSystems[static_cast<size_t>(index)].get() : nullptr;
  }
  bool isBoardReady() const { return mBoardCreationStep == BOARD_CREATION_STEP_DONE && !mIsGeneratingBoard; }
  bool isStillGenerating() const override { return mIsGeneratingBoard; }
  bool isGameOver() const { return mIsGameOver; }
  // The bar's dimmed buttons, counts and lost-board notice, as the session says.
  const BarStatus& bar() const { return mBar; }
  // The dialogs over the board (a reward's message is shown in its message dialog).
  BoardDialogs& dialogs() { return mDialogs; }

  // ==== presses ==================================================================================
  // Whether a release on the board would be taken as a tile press now: not while the help is open,
  // a board is generated, a dialog is up or the options board is shown.
  bool acceptsTilePresses() const;
  // A tile press from the keyboard or game pad (the focus cursor): the pointer's guards, without
  // the top-bar test, which is about where the pointer is.
  void pressTileFromKeys(TileController* tile);
  // The game screen's help is open (the board takes no presses meanwhile) or closed.
  void setHelpDialogVisible(bool visible) { isHelpDialogVisible = visible; }
  // A button of the bar or a dialog: the player's operation it stands for (hint, shuffle, undo,
  // redo, zoom, the movable-tiles switch, leaving), by the button's object name.
  void HandleButtonClick(GenericButton* button) override;
  void HandleButtonClickByName(std::string_view buttonName);
  // Down from a button of the HUD: the keyboard and game-pad cursor takes the focus to the board.
  bool HandleTabbingDown(GenericButton* button) override;

  // ==== the screen's layout ========================================================================
  // Fits the board to the screen as it is now (a board being built or dealt is fitted when ready).
  void AdjustPositions() override;
  // The screen area (clear of a banner) the board was last fitted into.
  const engine::Rect& lastFitArea() const { return mLastFitArea; }

 private:
  // The steps inside: tests and benchmarks reach them through BoardScreenProbe (tests/support).
  friend class BoardScreenProbe;

  // ==== construction (BoardConstruction.cpp) =====================================================
  void startLevel(const std::string& xmlStringData, int level, bool isLeaderboardMode);
  void restart();
  void cleanupAllTiles();
  void clearPairsArray();

  // ==== rules: the model's answers for tile objects (the tiles' view asks the model) ================
  bool canTileBeMoved(const TileController* tile) const override;
  bool isCompletelyCoveredAbove(const TileController* tile) const override;
  bool isOverlappingY(const TileController* tile1, const TileController* tile2) const;
  bool isThereAnyMoreMove() const;

  // ==== deal and reshuffle (BoardDeal.cpp) ========================================================
  void beginShufflingBoard();
  void addUnmatchedTilesToShuffleArray();
  void addShuffleArrayToUnmatchedTilesArray();
  void onShuffleButtonClicked();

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
  // How hard a deal is, in the player's language ("Relaxed").
  static std::string difficultyTitle(Difficulty difficulty);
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
  // What the solver found for the position now: Unknown until it has answered (or when its
  // budget ran out). A deal and a reshuffle are clearable by their making.
  BoardSolver::Verdict solverVerdict() const;
  // The number of steps done at the last position found clearable.
  size_t lastClearableStep() const;
  // Whether the solver is still looking at the position now.
  bool isSolverBusy() const;

  // ==== the game in progress (BoardResume.cpp) ====================================================
  // Writes the game in progress into the store and flushes (one transaction): the board, the game
  // number, the position, the steps, the clock, the hints and shuffles left.
  void saveGameInProgress();
  // Whether this board was carried on from the store.
  bool wasResumed() const { return mWasResumed; }

  // ==== view (BoardView.cpp) ======================================================================
  void FitTilesIntoStage(bool shouldUseTween);
  void updateVisibility();
  void onShowMovableButtonClicked();
  void onHideMovableButtonClicked();
  void onZoomInButtonClicked();
  void onZoomOutButtonClicked();
  // Shows the zoom-out button while the board is enlarged and the zoom-in button otherwise.
  void showZoomButtonsFor(bool zoomed);

  // ==== a position set up by hand (the debug deal, the tools, tests) ==============================
  // The model as the deal sets it up (play never writes it here); the tiles do not follow it.
  BoardModel& modelForDeal() { return mSession.modelForDeal(); }

  // ==== state, for the game screen, the tools and tests ===========================================
  TileController* slotAt(int layer, int row, int column) const;
  int numberOfColumns() const { return mNumberOfColumns; }
  int numberOfRows() const { return mNumberOfRows; }
  int numberOfLayers() const { return mNumberOfLayers; }
  const std::string& boardCreationStep() const { return mBoardCreationStep; }
  // The construction stopped on a broken layout (the board stays in its generating state).
  const std::optional<BoardLayoutError>& constructionError() const { return mConstructionError; }
  // The deal ran out of attempts.
  bool hasGivenUp() const { return mHasGivenUp; }
  int numberOfFailedReshuffleAttempts() const { return mNumberOfFailedReshuffleAttempts; }
  int currentCreatorTileIndexAtStart() const { return mDeal.faceIndexAtStart(); }
  bool isInitialShuffle() const { return mIsInitialShuffle; }
  TileController* selectedTile() const { return tileOf(mSession.selected()); }
  bool shouldShowMovableTiles() const { return mSession.freeTilesShown(); }
  int gameLengthMilliseconds() const { return mSession.clock().elapsed(); }
  int startTimeMilliseconds() const { return mSession.clock().startedAt(); }
  float lastTimeMilliseconds() const { return mSession.clock().lastMovedAt(); }
  const std::string& previousBestTimeString() const { return mPreviousBestTimeString; }
  int currentBoardLevel() const { return mCurrentBoardLevel; }
  float topMouseTileClickPositionToCheck() const { return mTopMouseTileClickPositionToCheck; }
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
  TileId idOf(const TileController* tile) const { return mTiles.idOf(tile); }
  TileController* tileOf(TileId id) const { return mTiles.tileOf(id); }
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

  // ---- the game in progress ----------------------------------------------------------------------
  // Lays the store's game in progress on the built board; false (and the saved game dropped, with
  // a log line) when there is none for this board or it does not fit.
  bool restoreGameInProgress();
  // The frame clock in milliseconds, the session's time base.
  static int nowMilliseconds();
  void saveClock();
  void OnApplicationFocus(bool hasFocus) override;
  void onQuit() override;
  void OnDestroy() override;

  // ---- view -----------------------------------------------------------------------------------------
  void handleKeys();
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
  bool hudShuffleButtonCanShuffle() const;

  // ==== construction state =========================================================================
  int mNumberOfColumns = 0, mNumberOfRows = 0, mNumberOfLayers = 0;
  // The game in play: the model (the slot grid, the faces, the matched bits: what the rules read),
  // the history, the solver's answers, the counts, the clock and the win. The board builds and
  // deals on its model; play goes through its operations.
  PlaySession mSession;
  BoardModel& dealModel() { return mSession.modelForDeal(); }
  // The tile objects: every tile by its id, and those in play.
  TilesView mTiles;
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
  BackwardsDeal mDeal;           // the working list, the attempt's pairs and its face index
  DealAnimation mDealAnimation;  // the pairs found coming onto the table
  int mNumberOfFailedReshuffleAttempts = 0;
  Difficulty mDifficulty = Difficulty::Standard;
  // The deal's draws: seeded by the game number for the first deal (its retries draw on), and
  // afresh for each reshuffle.
  DealRandom mDealRandom{0};
  engine::Ref<engine::SceneObject> mUndoOnNoMoreMovesButton;
  engine::Ref<GameUI> mGameUI;
  BarStatus mBar;
  PlayRequest mPlay;
  bool mResumeRequested = false;
  bool mWasResumed = false;
  SolverQuestion mSolver;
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
  engine::Rect mLastFitArea;

  // ==== scene objects found on creation ==================================================================
  engine::Ref<engine::SceneObject> mZoomInButton, mZoomOutButton, mShowMovableButton, mHideMovableButton;
  engine::Ref<engine::SceneObject> mCheatButton, mCheatToNextBoardButton, mCheatToPrevBoardButton;
  engine::Ref<ShuffleButton> mShuffleButton, mShuffleOnNoMoreMovesButton;
  engine::Ref<HintButton> mHintButton;
  engine::Ref<engine::SceneObject> mLoaderMovieClip;
  engine::Ref<engine::TextMesh> mTileStatText, mTimerText, mBestTimeText;
  engine::Ref<engine::SceneObject> mOptionsButton;
  BoardDialogs mDialogs;
  engine::Ref<PinchZoom> mPinchZoom;  // on "TilesContainer"
  engine::Ref<engine::SceneObject> mBackgroundPlane;
};

}  // namespace mahjong
