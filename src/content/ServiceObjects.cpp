// The services' scene objects.
#include "content/ServiceObjects.h"

#include "content/GDPRDialogTemplate.h"
#include "content/RateDialogTemplate.h"
#include "content/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "services/GDPRDialogController.h"
#include "services/PolicyLink.h"
#include "services/RateDialogChecker.h"
#include "services/RateDialogController.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdsController.h"
#include "services/ads/ServiceSettings.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;

namespace {
// Supplies scenes with the ad components and the launch counter, and the service dialogs with
// their templates and animations. The two animation helpers build state machines whose states run
// code: entering a state cancels the object's running tween and starts a new one, and the tweens
// that hide deactivate the object when they finish. Dialogs drive them from outside through
// triggers and flags on the Animator. The controllers hold their templates in static members,
// which registerServiceTemplates fills.
constexpr float kDimAlpha = 0.62f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopStartScale = 0.85f;
}  // namespace

void addAdsController(Scene& scene) {
  // The framework's screens ask the ads through these steps (set up on a screen's start, the
  // loading screen held while an interstitial is up, the safe area clear of the banner).
  ScreenAds::installForScreens();
  SceneObject& o = scene.createObject(std::string(names::kAdsController));
  o.addComponent<AdsController>();
  o.addComponent<AdMobController>();
  o.addComponent<PolicyLink>();
}

RateDialogChecker* addRateDialogChecker(Scene& scene) {
  const ServiceSettings& settings = ServiceSettings::current();
  // Leaves before an object is created, so without a store page no checker exists in the scene.
  // Callers that use the result must allow for null.
  if (settings.storePageUrl().empty()) return nullptr;
  auto& checker = scene.createObject("RateDialogChecker").addComponent<RateDialogChecker>();
  checker.manual_tracking = false;
  checker.rate_dialog_number_of_runs_per_prompt = settings.rateLaunchesPerPrompt;
  return &checker;
}

void registerServiceTemplates() {
  GDPRDialogController::dialogTemplate = gdprDialogTemplate();
  RateDialogController::dialogTemplate = rateDialogTemplate();
}

SceneObject& dimmingLayer(Scene& s, SceneObject& parent, int order) {
  SceneObject& o = ui::object(s, std::string(names::kBlackArea), &parent, {0, 0, 0.5f});
  auto& quad = o.addComponent<QuadRenderer>();
  quad.size = {60, 10.2f};
  quad.material.color = {0.02f, 0.05f, 0.04f, 0};
  quad.sortingOrder = order;
  auto& box = o.addComponent<BoxCollider2D>();
  box.size = quad.size;
  // The layer starts transparent, and an enabled collider would let an invisible layer catch the
  // pointer.
  box.setEnabled(false);
  auto& animator = o.addComponent<Animator>();
  auto fade = [](SceneObject& dim, float to, bool stayOn) {
    auto* q = dim.getComponent<QuadRenderer>();
    if (!q) return;
    // An earlier fade would go on writing the colour, and the end of an earlier fade-out would
    // switch off a layer that has just been shown again.
    Tweens::cancel(dim);
    // Starts from the present colour, so a reversed fade does not jump: a fade-in stopped at alpha
    // 0.3 goes from 0.3 back to 0, still over the full 0.25 seconds.
    const Color from = q->material.color;
    Color target = from;
    target.a = to;
    // The tween's callbacks hold Refs and test them, since the object can be gone before the tween
    // ends.
    Ref<QuadRenderer> ref = q;
    Tween t = Tweens::value(dim, from, target, kFadeSeconds, [ref](Color c) {
                if (ref) ref->material.color = c;
              }).realtime();
    // Only the fade-out deactivates the layer, and only at its end; doing it at the start would
    // cut the fade off.
    if (!stayOn) {
      Ref<SceneObject> obj = &dim;
      t.onComplete([obj] {
        if (obj) obj->setActive(false);
      });
    }
  };
  animator.addState("Idle", [fade](SceneObject& dim) {
    // The collider goes off at once, so what lies below can be clicked while the dimming is still
    // fading.
    if (auto* b = dim.getComponent<BoxCollider2D>()) b->setEnabled(false);
    fade(dim, 0, false);
  });
  animator.addState("Running", [fade](SceneObject& dim) {
    // A finished fade-out has left the object inactive, so it must be activated before it can fade
    // in.
    dim.setActive(true);
    if (auto* b = dim.getComponent<BoxCollider2D>()) b->setEnabled(true);
    // The state marks itself, so that "Running" := false is what brings it back to idle.
    if (auto* a = dim.getComponent<Animator>()) a->setBool("Running", true);
    fade(dim, kDimAlpha, true);
  });
  animator.addTransition("*", "Running", "Running");
  // Has no trigger, just the condition: clearing the flag is enough to leave "Running".
  animator.addTransition("Running", "Idle", "", {{"Running", false}});
  animator.defaultState = "Idle";
  return o;
}

// No default state is set here, so the caller decides how the panel starts; the rate template puts
// it away by hand.
void panelAnimator(SceneObject& panel) {
  auto& animator = panel.addComponent<Animator>();
  animator.addState("On", [](SceneObject& p) {
    // Stops a shrink still under way, whose completion would otherwise deactivate the panel now
    // being shown.
    Tweens::cancel(p);
    p.setActive(true);
    p.transform().setLocalScale({kPopStartScale, kPopStartScale, 1});
    Tweens::scale(p, {1, 1, 1}, kPopSeconds).ease(Ease::OutBack).realtime();
  });
  animator.addState("Off", [](SceneObject& p) {
    Tweens::cancel(p);
    Ref<SceneObject> obj = &p;
    // Takes 0.25 · 0.6 = 0.15 seconds, half as long as the pop-in.
    Tweens::scale(p, {0, 0, 1}, kFadeSeconds * 0.6f).ease(Ease::InBack).realtime().onComplete([obj] {
      if (obj) obj->setActive(false);
    });
  });
  // A trigger left from an earlier hide must not put a shown panel away: each way needs its flag.
  animator.addTransition("*", "On", "On", {{"Off", false}});
  // The conditions on "Off" exclude each other, so at most one of the two transitions can be
  // taken. Whoever fires a trigger must set this flag to match.
  animator.addTransition("*", "Off", "Off", {{"Off", true}});
}

}  // namespace mahjong::content
