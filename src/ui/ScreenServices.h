// ScreenServices: what the services a game adds (its ads) do at the interface framework's moments.
//
// The framework includes no service. The game installs these steps (content::addAdsController
// does, for every scene it builds); where none is installed the framework does nothing there.
#pragma once

#include "platform/core/Math.h"

namespace mahjong {

class ScreenServices {
 public:
  using Step = void (*)();
  using Question = bool (*)();
  using Area = engine::Rect (*)();

  // Run by a screen's first enable (ScreenController::Start): the ads a screen sets up.
  static Step screenStarted;
  // Run once per run by the loading screen, on its first passage.
  static Step firstLoadingPassage;
  // Whether a change of scene must wait (a full-screen ad is up).
  static Question holdsSceneChange;
  // The safe area clear of what the services lay over the screen (a banner at the top); the
  // screen's own safe area without one.
  static Area safeArea;

  // The installed steps, or what stands for a missing one.
  static void runScreenStarted();
  static void runFirstLoadingPassage();
  static bool sceneChangeHeld();
  static engine::Rect currentSafeArea();
};

}  // namespace mahjong
