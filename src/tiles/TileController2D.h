// TileController2D: a tile built from flat sprites (a body, face pictures and overlays). It fits
// the face into the tile, gives its pieces their draw orders by layer, dims when blocked, pulses
// while selected and fades when matched.
#pragma once

#include <string_view>
#include <vector>

#include "tiles/TileController.h"

namespace mahjong {

class TileController2D : public TileController {
  ENGINE_COMPONENT(TileController2D)

 public:
  // Template values: left empty, the children of the same names are taken.
  engine::Ref<engine::SpriteRenderer> mSpriteRenderer;

  void SetImageOffset(float offset) override { mImageOffset = offset; }
  void setLayerIndex(int layer) override;
  void setFaceValue(const std::string& value, int frameNumber, bool allowScaling,
                    const engine::SpriteRef& sprite) override;
  void makeFaceVisible() override;
  void updateVisibility() override;

  float getWidth() const override { return boxSize(mDimensionsCollider.get()).x; }
  float getHeight() const override { return boxSize(mDimensionsCollider.get()).y; }
  float getHalfWidth() const override { return getWidth() / 2; }
  float getHalfHeight() const override { return getHeight() / 2; }
  float getOffsetWidth() const override { return boxSize(mOffsetCollider.get()).x; }
  float getOffsetHeight() const override { return boxSize(mOffsetCollider.get()).y; }
  float getDepth() const override { return TileController::getDepth(); }

  void setTileAsSelected(bool selected, bool movable) override;
  void StartDarken() override;
  void StartUndarken() override;
  void StopPulsation() override;
  void StartCanBeMovedPulsation() override;
  void StartCantBeMovedPulsation() override;
  void TweenToPulsationValue() override;
  void TweenToInitialValue() override;
  void FadeOutOnMatch() override;
  void FadeInOnUnmatch() override;
  void OnFadeoutColorUpdated(engine::Color c) override;
  void OnColorUpdated(engine::Color c) override;
  void onMatchingAnimationTweenHalfFinished() override;

  // ---- read by tests and the drawing code -----------------------------------------------------------
  const std::vector<engine::Ref<engine::SpriteRenderer>>& faceRenderers() const { return mFaceRenderers; }
  // The body's colour as the look animates it.
  engine::Color bodyColor() const { return mBodyColor; }
  float imageOffset() const { return mImageOffset; }

 protected:
  void Awake() override;
  void Start() override;
  float matchEndWaitSeconds() const override { return 2.05f; }

 private:
  engine::SpriteRenderer* childSprite(std::string_view name) const;
  void paintBody(engine::Color c);

  engine::Ref<engine::SpriteRenderer> mSelectedOverlaySpriteRenderer;
  engine::Ref<engine::Renderer> mSelectedOverlayRenderer;
  engine::Ref<engine::BoxCollider2D> mDimensionsCollider;
  engine::Ref<engine::BoxCollider2D> mOffsetCollider;
  std::vector<engine::Ref<engine::SpriteRenderer>> mFaceRenderers;
  float mImageOffset = 0;
  engine::Color mBodyColor = engine::Color::white();
};

}  // namespace mahjong
