// BoardScreenController: the mahjong board of the game scene.
//
// One class, told in several files, one story each:
//   BoardScreenController.cpp  creation (the game screen's objects it works with), first enable,
//                              the frame step, sounds and music
//   BoardConstruction.cpp      reading the layout and building the slot grid and the tiles
//   BoardRules.cpp             the free-tile rules: pure queries over the slot grid
//   BoardDeal.cpp              the backwards deal, the reshuffle and the hand-over to play
//   BoardPlay.cpp              presses, matches, hints, the timer, the win and the dead end
//   BoardView.cpp              fitting, visibility, the movable-tiles mode, zoom, buttons, keys
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardLayout.h"
#include "board/TileHighlighter.h"
#include "board/TilesPair.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tiles/TileSpritesSet.h"
#include "ui/ScreenController.h"

namespace mahjong {

class CurrentGameSettings;
class EndLevelDialogController;
class GameUI;
class HintButton;
class MessageDialogController;
class NoMoreMovesDialog;
class PinchZoom;
class SectionController;
class ShuffleButton;
class TileController;
class TileNames;
class YesNoDialogController;

// The board is the game scene's screen; its creation, first-enable and frame steps replace the
// framework's, and the framework's quit step (flushing the store) stays.
class BoardScreenController : public ScreenController {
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
  static constexpr int MAX_FAILED_RESHUFFLE_ATTEMPTS = 31;

  // ==== class-wide state =========================================================================
  static bool isHelpDialogVisible;  // set by the game screen while its help is open
  static bool ZOOM_ENABLED;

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

  // ==== construction (BoardConstruction.cpp) =====================================================
  void startLevel(const std::string& xmlStringData, int level, bool isLeaderboardMode);
  void restart();
  void cleanupAllTiles();
  void clearPairsArray();
  void removeFromSlot(TileController* tile);
  bool isStillGenerating() const { return mIsGeneratingBoard; }

  // ==== rules: pure queries over the slot grid (BoardRules.cpp) ===================================
  std::optional<std::vector<TileController*>> getTilesAbove(const TileController* tile) const;
  std::optional<std::vector<TileController*>> getTilesLeftOf(const TileController* tile) const;
  std::optional<std::vector<TileController*>> getTilesRightOf(const TileController* tile) const;
  bool canTileBeMoved(const TileController* tile) const;
  bool isCompletelyCoveredAbove(const TileController* tile) const;
  // Whether any tile lies on this one (getTilesAbove not empty), without building the list.
  bool hasTilesAbove(const TileController* tile) const;
  bool isOverlappingY(const TileController* tile1, const TileController* tile2) const;
  std::vector<TileController*> getArrayOfMovableTiles() const;
  bool isThereAnyMoreMove() const;
  // Every pair (i before j in the unmatched list) of free tiles with equal faces, in list order;
  // the hint picks from these, and isThereAnyMoreMove asks whether there is one.
  std::vector<TilesPair> getMovablePairs() const;
  bool areAllTilesRemoved() const { return mUnmatchedTileControllersArray.empty(); }
  bool noMoreTiles() const { return mUnmatchedTileControllersArray.empty(); }

  // ==== deal and reshuffle (BoardDeal.cpp) ========================================================
  void beginShufflingBoard();
  void addUnmatchedTilesToShuffleArray();
  void addShuffleArrayToUnmatchedTilesArray();
  void onShuffleButtonClicked();
  bool IsUnilimitedShuffles() const;
  // The face index walk of a first deal: the faces of the next pair drawn at `index`, which then
  // moves on (by one, or by two for the two-picture "season" and "plant" entries). False when the
  // list has no entry for the second tile.
  struct FacePairDraw {
    int first = 0, second = 0;
  };
  static bool drawFacePair(const std::vector<std::string>& names, int& index, FacePairDraw& out);

  // ==== play (BoardPlay.cpp) ======================================================================
  void delegateMouseDown();
  void delegateMouseUp();
  bool IsValidClick() const;
  engine::Vec3 GetHitPoint() const;
  // The tile a release at this world point picks, or null (the board hit test without its guards).
  TileController* pickTileAt(engine::Vec2 worldPoint) const;
  void handleTileClicked(TileController* tile, bool isMovable, bool ignoreBarClick);
  void unselectAllTiles();
  void hideTileHighlights(int index);
  void onTileMatchingAnimationHalfCompleted(TileController* tile);
  void onTileMatchingAnimationCompleted() {}
  void checkBoardState();
  void onHintButtonClicked();
  void animateMovableTiles();
  void deanimateMovableTiles();
  void showDeadEndDialog();
  void ShowMessageDialog(const std::string& message);
  void showGameOverSequence();
  void PlayWinCheerSound();
  void ShowEndDialogButtons();
  void UpdateTime();
  void onCheatMoveButtonClicked();
  void CheatBoard(int direction);
  int FindCurrentBoardInBoardData() const;

  // ==== view (BoardView.cpp) ======================================================================
  void FitTilesIntoStage(bool shouldUseTween);
  void AdjustPositions() override;
  // The screen area (clear of a banner) the board was last fitted into.
  const engine::Rect& lastFitArea() const { return mLastFitArea; }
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
  bool acceptsTilePresses() const;
  // A tile press from the keyboard or game pad (the focus cursor): the pointer's guards, without
  // the top-bar test, which is about where the pointer is.
  void pressTileFromKeys(TileController* tile);

  // ==== state, for the game screen, the tools and tests ===========================================
  const std::vector<engine::Ref<TileController>>& allTiles() const { return mAllTileControllersArray; }
  const std::vector<engine::Ref<TileController>>& unmatchedTiles() const { return mUnmatchedTileControllersArray; }
  const std::vector<TilesPair>& pairs() const { return mPairsArray; }
  TileController* slotAt(int layer, int row, int column) const;
  int numberOfColumns() const { return mNumberOfColumns; }
  int numberOfRows() const { return mNumberOfRows; }
  int numberOfLayers() const { return mNumberOfLayers; }
  const std::string& boardCreationStep() const { return mBoardCreationStep; }
  bool isBoardReady() const { return mBoardCreationStep == BOARD_CREATION_STEP_DONE && !mIsGeneratingBoard; }
  // The construction stopped on a broken layout (the board stays in its generating state).
  const std::optional<BoardLayoutError>& constructionError() const { return mConstructionError; }
  // The deal ran out of attempts.
  bool hasGivenUp() const { return mHasGivenUp; }
  int numberOfFailedReshuffleAttempts() const { return mNumberOfFailedReshuffleAttempts; }
  int currentCreatorTileIndexAtStart() const { return mCreatorTileIndexAtStart; }
  bool isInitialShuffle() const { return mIsInitialShuffle; }
  TileController* selectedTile() const { return mSelectedTileController.get(); }
  bool isGameOver() const { return mIsGameOver; }
  bool shouldShowMovableTiles() const { return mShouldShowMovableTiles; }
  int gameLengthMiliseconds() const { return mGameLengthMiliseconds; }
  int startTimeMiliseconds() const { return mStartTimeMiliseconds; }
  float lastTimeMiliseconds() const { return mLastTimeMiliseconds; }
  const std::string& previousBestTimeString() const { return mPreviousBestTimeString; }
  int currentBoardLevel() const { return mCurrentBoardLevel; }
  float tileWidth() const { return mTileWidth; }
  float tileHeight() const { return mTileHeight; }
  float topMouseTileClickPositionToCheck() const { return mTopMouseTileClickPositionToCheck; }
  // The tiles the hint effect shows, or empty ones.
  const TilesPair& hintedPair() const { return mHintedPair; }
  struct Extents {
    float leftMostX, rightMostX, topMostY, bottomMostY;
  };
  Extents extents() const { return {mTileLeftMostX, mTileRightMostX, mTileTopMostY, mTileBottomMostY}; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void registerReceivers();

  // ---- construction ------------------------------------------------------------------------------
  engine::Routine onEnterFrameWhileCreatingBoard();
  bool buildLayer(int layer);
  void finishConstruction();
  void failConstruction(BoardLayoutError error);
  engine::SceneObject* layerContainer(int layer) const;
  engine::Ref<TileController>& cell(int layer, int row, int column);
  const engine::Ref<TileController>& cell(int layer, int row, int column) const;
  bool isOccupied(int layer, int row, int column) const;

  // ---- deal -----------------------------------------------------------------------------------------
  engine::Routine onEnterFrameWhileArrangingTiles();
  engine::Routine onEnterFrameWhileCachingAfterArrangingTiles();
  // One try to set a pair aside: false when the attempt has failed.
  enum class PairStep { Formed, Failed, Broken };
  PairStep formOnePair();
  void finishPairing();
  void finishHandOver();
  void giveUpDealing();
  void debugDeal();
  const engine::SpriteRef* faceSprite(int frame) const;
  void giveFace(TileController& tile, const std::string& value, int frame);

  // ---- play -----------------------------------------------------------------------------------------
  void handlePointerInput();
  void placeAndStartEffect(const engine::Ref<engine::ParticleSystem>& effect, TileController& at);
  void showHighlight(int index, TileController& tile);
  void recordWin();
  void chargePenalty(int penaltyMiliseconds);
  void stopBoardRoutines();

  // ---- view -----------------------------------------------------------------------------------------
  void handleKeys();
  bool isCompletelyEnclosed(const TileController& tile) const;

  // ---- the game screen's other objects ----------------------------------------------------------------
  // Every object of the game screen is optional to the board: a missing one is skipped, and a
  // question to a missing button gets the answer the game has without it (hints and shuffles
  // allowed, not unlimited).
  void playSound(const engine::AudioClipRef& clip, bool loop = false);
  void loadSceneThroughLoadingScreen(const std::string& sceneName);
  void stopMusicAndSounds();
  void setText(const engine::Ref<engine::TextMesh>& text, const std::string& value);
  void setActive(const engine::Ref<engine::SceneObject>& object, bool active);
  void showEndLevelDialog(int timeSeconds, int previousBestSeconds, const std::string& timeText,
                          const std::string& previousBestTimeText);
  bool hudShuffleButtonCanShuffle() const;
  bool isOptionsBoardVisible() const;
  void showOptionsBoard(bool show);
  // The options board belongs to the options screens; it is found by name and told by name that
  // it serves a game.
  static constexpr const char* kOptionsBoardName = "OptionsBoard";

  // ==== construction state =========================================================================
  int mNumberOfColumns = 0, mNumberOfRows = 0, mNumberOfLayers = 0;
  std::vector<engine::Ref<TileController>> mSlots;  // [layer][row][column], flattened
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
  int mCurrentCreatorTileIndex = 0;
  int mCreatorTileIndexAtStart = 0;
  int mNumberOfFailedReshuffleAttempts = 0;
  int mCachingCount = 0;
  bool mHasGivenUp = false;

  // ==== play state ====================================================================================
  engine::Ref<TileController> mSelectedTileController;
  bool mIsGameOver = false;
  bool hasShownGameOverSequence = false;
  int mGameLengthMiliseconds = 0;
  float mLastTimeMiliseconds = 0;
  int mStartTimeMiliseconds = 0;
  std::string mPreviousBestTimeString;
  bool mShouldShowMovableTiles = false;
  engine::Vec3 mClickWorldPosition;
  engine::Vec2 mClickScreenPosition;
  float mTopMouseTileClickPositionToCheck = 1e9f;
  engine::Ref<engine::Camera> guiCamera;
  engine::Ref<engine::ParticleSystem> winParticleSystem;
  TilesPair mHintedPair;
  int mLastScreenWidth = 0, mLastScreenHeight = 0;
  engine::Rect mLastFitArea;

  // ==== scene objects found on creation ==================================================================
  engine::Ref<engine::SceneObject> mZoomInButton, mZoomOutButton, mShowMovableButton, mHideMovableButton;
  engine::Ref<engine::SceneObject> mCheatButton, mCheatToNextBoardButton, mCheatToPrevBoardButton;
  engine::Ref<ShuffleButton> mShuffleButton, mShuffleOnNoMoreMovesButton;
  engine::Ref<HintButton> mHintButton;
  engine::Ref<engine::SceneObject> mLoaderMovieClip;
  engine::Ref<engine::TextMesh> mTileStatText, mTimerText, mBestTimeText;
  engine::Ref<SectionController> mOptionsBoard;
  engine::Ref<engine::SceneObject> mOptionsButton;
  engine::Ref<EndLevelDialogController> mEndLevelDialog;
  engine::Ref<NoMoreMovesDialog> mNoMoreMovesDialog;
  engine::Ref<MessageDialogController> mMessageDialog, mZoomDialog, mShufflingDialog;
  engine::Ref<YesNoDialogController> mRewardDialog;
  engine::Ref<PinchZoom> mPinchZoom;  // on "TilesContainer"
  engine::Ref<engine::SceneObject> mBackgroundPlane;
};

}  // namespace mahjong
