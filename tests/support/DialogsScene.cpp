/*
 * Hands the scene loader one builder that runs the game's own content builders in turn on the same
 * scene, so tests look at the panels the game makes and not at copies kept for them.
 */
#include "support/DialogsScene.h"

#include "content/GDPRDialogTemplate.h"
#include "content/GameDialogs.h"
#include "content/GameHud.h"
#include "content/MenuLayer.h"
#include "content/OptionsScreens.h"
#include "content/RateDialogTemplate.h"
#include "content/TutorialDialog.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace testsupport {

void registerDialogsScene(bool withCards) {
  // The flag is captured by value, since the lambda can outlive this call's parameter.
  engine::SceneLoader::registerScene("Dialogs", [withCards](engine::Scene& s) {
    engine::Scene::BuildScope build(s);
    mahjong::content::buildDialogs(s);
    mahjong::content::buildTutorialDialog(s);
    mahjong::content::buildOptionsDialog(s, nullptr);
    mahjong::content::buildMenuLayer(s);
    mahjong::content::gdprDialogTemplate().build(s, nullptr);
    mahjong::content::rateDialogTemplate().build(s, nullptr);
    if (withCards) mahjong::content::buildHud(s, "Board 3 \u00b7 Turtle");
  });
}

}  // namespace testsupport
