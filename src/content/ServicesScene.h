// "ServicesScene": a scene that puts the services to work before the screens that call them
// exist - the banner, the level select's every-fourth-visit interstitial, the paced
// interstitial, the rewarded video, both consent dialogs, the rate prompt and the privacy link -
// with a line that tells what the ads are doing. `mahjong --scene ServicesScene --ads test`.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

inline constexpr const char* kServicesSceneName = "ServicesScene";

void buildServicesScene(engine::Scene& scene);

}  // namespace mahjong::content
