// TileController: one tile of the board. It knows its place in the slot grid, its face, whether
// it is selected, matched or darkened, and runs its own match sequence; the board drives it. The
// board's model holds the truth the rules read; the tile mirrors it, and tells its board when its
// matched flag or face is set on the tile itself.
//
// This base class has the material-tinted look (the colour of its renderer's material);
// TileController2D overrides the geometry and look for tiles built from flat sprites.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace mahjong {

class TileBoard;

class TileController : public engine::Component {
  ENGINE_COMPONENT(TileController)

 public:
  // ---- template values ----------------------------------------------------------------------------
  bool is3D = false;
  engine::Color initialNormalColor = engine::Color::white();
  engine::Color initialDarkColor{0.55f, 0.55f, 0.55f, 1};
  engine::Color canBeMovedColor1{0.6f, 1.0f, 0.6f, 1};
  engine::Color canBeMovedColor2{0.85f, 1.0f, 0.85f, 1};
  engine::Material mDarkMaterial;
  engine::AudioClipRef pickupSound;
  // Shown while the tile is selected as a free tile / as a blocked one; left empty, the children
  // "SelectedOverlay" and "CantBeSelectedOverlay" are taken when they exist. The material-tinted
  // look shows them too, so that a selection looks the same in every tile style.
  engine::Ref<engine::SceneObject> mSelectedOverlay;
  engine::Ref<engine::SceneObject> mCantBeSelectedOverlay;
  // The body's picture for each layer from the bottom; the last one serves every layer above.
  // The lower layers' pictures are a little darker, so that a stack reads at a glance. Empty: the
  // template's own picture on every layer.
  std::vector<engine::SpriteRef> layerBodies;

  // ---- written by the board's layer ordering --------------------------------------------------------
  float sortingDistance = 0;
  float dy = 0;

  // ---- working colours of the darken and pulsation animations ---------------------------------------
  engine::Color startPulsationColor;
  engine::Color targetPulsationColor;
  engine::Color target2PulsationColor;

  // ---- placement and identity ---------------------------------------------------------------------
  // The board the tile lies on, and the tile's number there (its place in the board's model).
  void setBoard(TileBoard* board, int indexOnBoard = -1);
  TileBoard* board() const { return mBoard.get(); }
  int indexOnBoard() const { return mIndexOnBoard; }
  void setAnchorRowAndColumn(int row, int col);
  int getAnchorRow() const { return mAnchorRow; }
  int getAnchorColumn() const { return mAnchorColumn; }
  virtual void setLayerIndex(int layer);
  int getLayerIndex() const { return mLayerIndex; }
  void setPosition(float x, float y, float z);
  float getXPosition() const;
  float getYPosition() const;
  virtual void SetImageOffset(float offset);
  virtual void setFaceValue(const std::string& value, int frameNumber, bool allowScaling,
                            const engine::SpriteRef& sprite);
  const std::string& getFaceValue() const { return mFaceValue; }
  int getFaceValueFrameNumber() const { return mFaceValueFrameNumber; }

  // ---- geometry -----------------------------------------------------------------------------------
  virtual float getWidth() const;
  virtual float getHeight() const;
  virtual float getHalfWidth() const { return getWidth() / 2; }
  virtual float getHalfHeight() const { return getHeight() / 2; }
  virtual float getOffsetWidth() const;
  virtual float getOffsetHeight() const;
  virtual float getDepth() const;
  float getFaceWidth() const;
  float getFaceHeight() const;

  // ---- state --------------------------------------------------------------------------------------
  virtual void setTileAsSelected(bool selected, bool movable);
  bool isTileSelected() const { return mIsSelected; }
  void setMatched(bool matched);
  void setMatchedWhileGeneratingBoard();
  // A match taken back (undo): the match sequence still pending stops, the tile is unmatched (and
  // tells its board) and fades back in over the time it took to fade out, so it never pops in.
  void unmatch();
  bool isMatched() const { return mIsMatched; }
  void darken();
  void undarken();
  bool isDarkened() const { return mIsDarkened; }
  void setVisible(bool visible);
  void makeInvisible();
  bool isVisible() const;
  virtual void updateVisibility() {}
  virtual void makeFaceVisible() {}
  // The hint's mark: the child "HintMark" shown or hidden (a template without one shows nothing).
  void setHinted(bool hinted);
  bool isHinted() const { return mIsHinted; }
  void OnMouseUpFromBoard();
  // Hooks the board calls that change nothing on a tile.
  void setReadyForCaching(bool) {}
  void setUseDropShadow(bool) {}
  void setUseGlow(bool, engine::Color) {}
  void cleanup() {}

  // ---- the look (animations) ------------------------------------------------------------------------
  virtual void StartDarken();
  virtual void StartUndarken();
  virtual void StopPulsation();
  virtual void StartCanBeMovedPulsation();
  virtual void StartCantBeMovedPulsation();
  virtual void TweenToPulsationValue();
  virtual void TweenToInitialValue();
  virtual void OnFadeoutColorCompleted();
  virtual void FadeOutOnMatch();
  // The match fade run backwards, up to the tile's normal colour.
  virtual void FadeInOnUnmatch();
  virtual void OnFadeoutColorUpdated(engine::Color c);
  virtual void OnColorUpdated(engine::Color c);
  // The colour the material-tinted look shows now (its material's colour).
  engine::Color materialColor() const;
  // The body picture of a layer (see layerBodies), or null.
  engine::SpriteRef layerBody(int layer) const;

  // ---- the match sequence ---------------------------------------------------------------------------
  virtual void onMatchingAnimationTweenHalfFinished();
  void onMatchingAnimationTweenFinished();

  // ---- the tile's own pointer path (only while it has an enabled collider) ---------------------------
  bool IsValidClick();

 protected:
  void Awake() override;
  void Start() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  // The seconds from the half-way step to the end of the match sequence.
  virtual float matchEndWaitSeconds() const { return 2.0f; }
  // The size of a measuring box in the tile's parent space (its own scale and the box's included).
  engine::Vec2 boxSize(const engine::BoxCollider2D* box) const;
  // The hit point of the pointer in the tile's own coordinates, or (0, 0, 0).
  engine::Vec3 GetHitPoint() const;
  void playEffect(const engine::Ref<engine::ParticleSystem>& effect);
  void stopEffect(const engine::Ref<engine::ParticleSystem>& effect);
  // The material-tinted look's colour: the material and the body's sides ("TileSides", when the
  // template has them) take it.
  void paintMaterial(engine::Color c);
  void showOverlays(bool selected, bool cantBeSelected);

  // Sets the face's value and picture number and tells the board (both looks call it).
  void storeFace(const std::string& value, int frameNumber);

  engine::Ref<TileBoard> mBoard;
  int mIndexOnBoard = -1;
  int mAnchorRow = 0, mAnchorColumn = 0;
  int mLayerIndex = 0;
  std::string mFaceValue;
  int mFaceValueFrameNumber = 0;
  bool mIsSelected = false;
  bool mIsMatched = false;
  bool mIsDarkened = false;
  bool mIsHinted = false;
  engine::Color mMaterialColor = engine::Color::white();
  engine::Vec3 mClickWorldPosition;
  engine::Vec2 mClickScreenPosition;
  float mMouseDownTime = 0;

  engine::Ref<engine::Renderer> mRenderer;
  engine::Ref<engine::BoxCollider2D> mFaceDimensionsCollider;
  engine::Ref<engine::SceneObject> mHighlighter;
  engine::Ref<engine::SceneObject> mHintMark;
  engine::Ref<engine::SpriteRenderer> mSidesRenderer;
  engine::Ref<engine::ParticleSystem> matchParticleSystem;
  engine::Ref<engine::ParticleSystem> pickupParticleSystem;
  engine::Ref<engine::ParticleSystem> hintParticleSystem;
};

}  // namespace mahjong
