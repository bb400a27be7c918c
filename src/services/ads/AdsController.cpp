// The one live carrier of the ad components.
#include "services/ads/AdsController.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace mahjong {

// Keeps the first AdsController to awake in a class-wide reference: Awake destroys the game object
// of a later copy, and a class-state reset empties the reference so that another can take its
// place.
engine::Ref<AdsController> AdsController::_instance;

namespace {
const bool kRegistered = engine::ClassState::onReset([] { AdsController::_instance.reset(); });
}

void AdsController::Awake() {
  (void)kRegistered;
  if (_instance && _instance.get() != this) {
    engine::Log::write("AdsController: one is live already; this copy goes");
    scene().destroy(gameObject());
    return;
  }
  _instance = this;
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
}

}  // namespace mahjong
