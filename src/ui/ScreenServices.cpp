// The services' steps at the framework's moments.
#include "ui/ScreenServices.h"

#include "platform/core/ClassState.h"
#include "platform/render/Screen.h"

namespace mahjong {

using engine::ClassState;

// Keeps the steps a game installs as plain function pointers and runs them for the framework. Each
// run tests its pointer at the call, so a missing step does nothing, a missing question answers
// false and a missing area gives the screen's own safe area.
ScreenServices::Step ScreenServices::screenStarted = ClassState::field(screenStarted, nullptr);
ScreenServices::Step ScreenServices::firstLoadingPassage = ClassState::field(firstLoadingPassage, nullptr);
ScreenServices::Question ScreenServices::holdsSceneChange = ClassState::field(holdsSceneChange, nullptr);
ScreenServices::Area ScreenServices::safeArea = ClassState::field(safeArea, nullptr);

void ScreenServices::runScreenStarted() {
  if (screenStarted) screenStarted();
}

void ScreenServices::runFirstLoadingPassage() {
  if (firstLoadingPassage) firstLoadingPassage();
}

bool ScreenServices::sceneChangeHeld() {
  return holdsSceneChange && holdsSceneChange();
}

engine::Rect ScreenServices::currentSafeArea() {
  return safeArea ? safeArea() : engine::Screen::safeArea();
}

}  // namespace mahjong
