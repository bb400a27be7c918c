// The back key of a scene.
#include "ui/EscapeEvent.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "ui/UIEvents.h"

namespace mahjong {

using namespace engine;

void EscapeEvent::Update() {
  // An open question answers the back key itself (and one just answered is still settling).
  if (!Input::getKeyDown(Key::Escape) || UIEvents::visibleDialogCount > 0) return;
  if (leaveTheApplication) {
    if (UIEvents* events = scene().findObjectOfType<UIEvents>()) events->ShowExitConfirmDialog();
  } else if (!sceneName.empty()) {
    SceneLoader::loadAsync(sceneName);
  }
}

}  // namespace mahjong
