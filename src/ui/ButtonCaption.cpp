// Laying out a dialog button's caption and icon.
#include "ui/ButtonCaption.h"

#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextFit.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;

void ButtonCaption::layOut() {
  SceneObject* textObject = gameObject().find(names::kText);
  TextMesh* mesh = textObject ? textObject->getComponent<TextMesh>() : nullptr;
  if (!mesh) return;
  // A text that is not the one fitted last is new words.
  if (mesh->text != mFitted || mWords.empty()) mWords = mesh->text;
  fitText(*mesh, mWords, {room(), 0, lineHeight, 0.8f});
  mFitted = mesh->text;
  const float textWidth = mesh->measure().x;
  // The icon and the words as one group, centred in the room left of any reserved part.
  const float group = (hasIcon ? kIconWidth + kIconGap : 0) + textWidth;
  const float left = -group / 2 - reservedRight / 2;
  const Vec3 at = textObject->transform().localPosition();
  textObject->transform().setLocalPosition({left + group - textWidth / 2, at.y, at.z});
  if (SceneObject* icon = gameObject().find("Icon")) {
    const Vec3 i = icon->transform().localPosition();
    icon->transform().setLocalPosition({left + kIconWidth / 2, i.y, i.z});
  }
}

void ButtonCaption::LateUpdate() {
  SceneObject* textObject = gameObject().find(names::kText);
  TextMesh* mesh = textObject ? textObject->getComponent<TextMesh>() : nullptr;
  if (mesh && mesh->text != mFitted) layOut();
}

}  // namespace mahjong
