// Building the loading scene.
#include "content/LoadingScene.h"

#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "text/Texts.h"
#include "ui/LoadingScreenController.h"
#include "ui/ProgressBarAnimator.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;

void buildLoadingScene(Scene& s) {
  Scene::BuildScope build(s);
  stage::backgroundAndCamera(s);
  stage::guiCamera(s);
  SceneObject& holder = ui::object(s, "Loading", nullptr, {0, 0, 0});
  stage::shadowedText(s, &holder, "LoadingText", Texts::get("loading"), {0, 0.55f, 0}, 0.5f, ui::colour::kPaper, 20);
  // Filled in by progressBar() through its last argument, so it can be handed to the controller
  // only after that call.
  ProgressBarAnimator* animator = nullptr;
  Slider& bar = stage::progressBar(s, std::string(names::kProgressBar), &holder, {0, -0.35f, 0}, 6.0f, 20, &animator);
  // Comes after the text and the bar are made under the holder, so that the layer reaches them
  // too; the controller's object below stands outside this tree.
  ui::setLayerTree(holder, ui::kGuiLayer);
  auto& screen = s.createObject("ScreenController").addComponent<LoadingScreenController>();
  screen.progressBar = &bar;
  screen.progressBarAnimator = animator;
}

}  // namespace mahjong::content
