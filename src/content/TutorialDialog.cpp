// Building the tutorial dialog.
#include "content/TutorialDialog.h"

#include <string>

#include "content/HelpTexts.h"
#include "content/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "ui/ButtonController.h"
#include "ui/RubberButton.h"
#include "ui/TutorialDialogsController.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;
namespace order = ui::order;

TutorialDialogsController& buildTutorialDialog(Scene& s) {
  // In front of the other dialogs: a page may come over the no-more-moves dialog.
  SceneObject& root = ui::object(s, std::string(names::kTutorialDialog), nullptr, {0, 0, -7});
  // The whole view: a tap anywhere counts towards closing the page, and nothing behind takes it.
  root.addComponent<BoxCollider2D>().size = {80, 12};
  auto& focus = root.addComponent<ButtonController>();
  auto& tutorial = root.addComponent<TutorialDialogsController>();

  SceneObject& background = ui::object(s, std::string(names::kDialogBackground), &root, {0, 0.2f, 0});
  ui::picture(background, "ui/panel_small", order::kPanel + 20);
  SceneObject& shade = ui::object(s, "Shade", &background, {0, 0, 0.5f});
  auto& dim = shade.addComponent<QuadRenderer>();
  dim.size = {80, 12};
  dim.material.color = {0.02f, 0.06f, 0.04f, 0.5f};
  dim.sortingOrder = order::kShade + 20;

  for (const TutorialPage& page : tutorialPages()) {
    SceneObject& p = ui::object(s, page.topic, &root, {0, 0.2f, -0.02f});
    ui::textChild(s, p, "Title", page.title, {0, 1.4f, 0}, 0.48f, colour::kJadeInk, order::kPanel + 22, true);
    for (auto [form, text, hint] : {std::tuple{names::kNonTvForm, page.touchText, "Tap to go on"},
                                    std::tuple{names::kTvForm, page.remoteText, "Press OK to go on"}}) {
      SceneObject& f = ui::object(s, std::string(form), &p, {});
      SceneObject& body = ui::textChild(s, f, "Text", text, {0, 0.05f, 0}, 0.3f, colour::kInk, order::kPanel + 22);
      body.getComponent<TextMesh>()->lineSpacing = 1.15f;
      ui::textChild(s, f, "Hint", hint, {0, -1.45f, 0}, 0.26f, colour::kInk.withAlpha(0.7f), order::kPanel + 22);
    }
  }

  // The round red cross in the panel's corner; pressed, it darkens.
  SceneObject& closeObject = ui::object(s, std::string(names::kCloseButton), &root, {3.2f, 1.95f, -0.1f});
  ui::buttonLooks(s, closeObject, "ui/button_close", "ui/button_close", "ui/focus_square", {0.8f, 0.8f},
                  order::kPanel + 24);
  closeObject.find("DownState")->getComponent<SpriteRenderer>()->color = {0.6f, 0.6f, 0.6f, 1};
  closeObject.find("Highlighter")->transform().setLocalScale({0.85f, 0.85f, 1});
  auto& close = closeObject.addComponent<RubberButton>();
  close.mButtonHandler = &tutorial;
  focus.listOfButtons.emplace_back(&close);
  focus.activeButton = &close;
  tutorial.activeButton = &close;
  ui::setLayerTree(root, ui::kGuiLayer);
  return tutorial;
}

}  // namespace mahjong::content
