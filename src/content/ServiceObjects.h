// The services' objects in the game's scenes: the ad carrier every scene gets, the rate checker
// of the first scene, the dimming layer of the services' dialogs, and the registration of the
// consent and rate templates.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong {
class RateDialogChecker;
}

namespace mahjong::content {

// The kept carrier of the ad components ("AdsController": AdsController, AdMobController and the
// one PolicyLink that opens the pages the consent dialog asks for). Every scene builds one; the
// first stays, later copies go.
void addAdsController(engine::Scene& scene);

// The rate checker of the first scene, counting launches and asking after the settings' number
// of them; none (and no counting) when the settings name no store page. Null when none was made.
RateDialogChecker* addRateDialogChecker(engine::Scene& scene);

// Gives GDPRDialogController and RateDialogController their templates.
void registerServiceTemplates();

// A layer that dims the whole view behind a services dialog and keeps the pointer off what lies
// below; its animator's "Running" trigger fades it in, the flag "Running" := false out again.
engine::SceneObject& dimmingLayer(engine::Scene& scene, engine::SceneObject& parent, int order);

// Pop-in and pop-out states for a panel's animator: "On" and "Off" triggers with the flags of the
// same names (see GDPRDialog). The panel is put away (deactivated) when "Off" has played.
void panelAnimator(engine::SceneObject& panel);

}  // namespace mahjong::content
