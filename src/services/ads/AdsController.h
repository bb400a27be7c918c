// AdsController: the scene object that carries the ad components (AdMobController). The first
// one made lives for the rest of the run, kept across scene loads; a later copy, which every
// scene builds so that any scene can be the first, destroys itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mahjong {

class AdsController : public engine::Component {
  ENGINE_COMPONENT(AdsController)

 public:
  static engine::Ref<AdsController> _instance;

 protected:
  void Awake() override;
};

}  // namespace mahjong
