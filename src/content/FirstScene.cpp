// Building the first scene.
#include "content/FirstScene.h"

#include "content/ScreenStage.h"
#include "content/ServiceObjects.h"
#include "content/UiKit.h"
#include "screens/FirstScreenController.h"
#include "services/GDPRDialogController.h"
#include "text/Texts.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;

void buildFirstScene(Scene& s) {
  Scene::BuildScope build(s);
  stage::backgroundAndCamera(s);
  stage::guiCamera(s);
  SceneObject& splash = ui::object(s, "Splash", nullptr, {0, 0, 0});
  ui::pictureChild(s, splash, "Logo", "ui/title_logo", 20, {0, 1.0f, 0});
  Slider& bar = stage::progressBar(s, std::string(names::kProgressBar), &splash, {0, -1.9f, 0}, 6.0f, 20);
  ui::textChild(s, splash, "LoadingText", Texts::get("loading"), {0, -2.55f, 0}, 0.34f,
                ui::colour::kPaper.withAlpha(0.8f), 20);
  ui::setLayerTree(splash, ui::kGuiLayer);
  auto& screen = s.createObject("ScreenController").addComponent<FirstScreenController>();
  screen.progressBar = &bar;
  // Each launch is counted here, once: the first scene is the one scene every launch opens. Not
  // the very first, though, which asks about the ads: one question at a time, and a player who
  // has just arrived has nothing to rate yet.
  if (GDPRDialogController::CheckIfPlayerHasMadeChoice()) addRateDialogChecker(s);
}

}  // namespace mahjong::content
