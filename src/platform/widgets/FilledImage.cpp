// The cropped picture of a progress bar.
#include "platform/widgets/FilledImage.h"

#include "platform/core/Scene.h"

namespace engine {

// Awake finds or makes the child quad and records the texture scale and offset its material has at
// that moment. From then on apply derives the quad's size, position and crop from those recorded
// values, so repeated calls do not compound the cropping. A direct change to a public field shows
// only when apply next runs.
void FilledImage::Awake() {
  Widget::Awake();
  SceneObject* child = gameObject().find("Fill");
  if (!child) child = &scene().createObject("Fill", &gameObject());
  QuadRenderer* quad = child->getComponent<QuadRenderer>();
  if (!quad) quad = &child->addComponent<QuadRenderer>();
  renderer_ = quad;
  baseTextureScale = quad->material.textureScale;
  baseTextureOffset = quad->material.textureOffset;
  apply();
}

void FilledImage::setFillAmount(float amount) {
  fill_ = clamp01(amount);
  apply();
}

void FilledImage::apply() {
  QuadRenderer* quad = renderer_.get();
  if (!quad) return;
  const bool horizontal = fillMethod == FillMethod::Horizontal;
  const float full = horizontal ? size.x : size.y;
  // At width 200 and fill 0.25, kept is 50 and the centre moves to -75, so the left edge stays at
  // -100.
  const float kept = full * fill_;
  // The kept part stays against its origin edge: shift the quad's centre towards it.
  const float centre = (fillFromEnd ? 1.0f : -1.0f) * (full - kept) / 2;
  Vec3 local = quad->transform().localPosition();
  Material& m = quad->material;
  if (horizontal) {
    quad->size = {kept, size.y};
    quad->transform().setLocalPosition({centre, local.y, local.z});
    m.textureScale.x = baseTextureScale.x * fill_;
    m.textureOffset.x = baseTextureOffset.x + (fillFromEnd ? baseTextureScale.x * (1 - fill_) : 0.0f);
  } else {
    quad->size = {size.x, kept};
    quad->transform().setLocalPosition({local.x, centre, local.z});
    m.textureScale.y = baseTextureScale.y * fill_;
    m.textureOffset.y = baseTextureOffset.y + (fillFromEnd ? baseTextureScale.y * (1 - fill_) : 0.0f);
  }
}

}  // namespace engine
