// The veil over a screen's changes.
#include "ui/SpriteFader.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace mahjong {

using namespace engine;

// Fades a veil by tweening the alpha of the quad or sprite on its object, reading the quad first
// but writing to both. Both public fades go through fadeTo, which starts from the alpha it finds
// and switches the object off once it is clear.
float SpriteFader::alpha() const {
  if (auto* q = getComponent<QuadRenderer>()) return q->material.color.a;
  if (auto* s = getComponent<SpriteRenderer>()) return s->color.a;
  return 0;
}

void SpriteFader::setAlpha(float a) {
  if (auto* q = getComponent<QuadRenderer>()) q->material.color.a = a;
  if (auto* s = getComponent<SpriteRenderer>()) s->color.a = a;
}

void SpriteFader::fadeTo(float to, float seconds, bool thenOut, float halfSeconds) {
  gameObject().setActive(true);
  Tweens::cancel(gameObject());
  Tweens::value(gameObject(), alpha(), to, seconds, [this](float a) { setAlpha(a); })
      .ease(Ease::InOutSine)
      .realtime()
      .onComplete([this, to, thenOut, halfSeconds] {
        if (thenOut) {
          // The way back waits for the completion, since fadeTo cancels the object's tweens and
          // would cut the first half short.
          fadeTo(0, halfSeconds, false, halfSeconds);
        } else if (to <= 0) {
          gameObject().setActive(false);
        }
      });
}

void SpriteFader::FadeOut(float seconds) {
  // Set first, because fadeTo starts from the current alpha.
  setAlpha(opaqueAlpha);
  fadeTo(0, seconds, false, seconds);
}

void SpriteFader::FadeInAndOut(float halfSeconds) {
  fadeTo(opaqueAlpha, halfSeconds, true, halfSeconds);
}

}  // namespace mahjong
