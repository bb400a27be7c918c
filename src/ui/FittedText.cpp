// Keeping a text inside its room.
#include "ui/FittedText.h"

#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextFit.h"

namespace mahjong {

using namespace engine;

// Text that differs from mFitted was written by someone else, so it becomes the new source.
// Otherwise fitting starts again from the full mWords, and a shortened text can grow back in a
// wider room.
void FittedText::fit() {
  auto* mesh = getComponent<TextMesh>();
  if (!mesh) return;
  if (mesh->text != mFitted || mWords.empty()) mWords = mesh->text;
  fitText(*mesh, mWords, {width, height, lineHeight, leastScale});
  mFitted = mesh->text;
}

void FittedText::LateUpdate() {
  auto* mesh = getComponent<TextMesh>();
  if (mesh && mesh->text != mFitted) fit();
}

}  // namespace mahjong
