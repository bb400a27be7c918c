// Building the tutorial dialog.
#include "content/TutorialDialog.h"

#include <string>

#include "content/HelpTexts.h"
#include "content/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextFit.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/FittedText.h"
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
  // The page owns every press while it is up, and answers the back key (it puts itself away).
  ui::inputLayer(root, ui::input_rank::kDialog, true, true);
  auto& focus = root.addComponent<ButtonController>();
  auto& tutorial = root.addComponent<TutorialDialogsController>();

  // A page has no buttons of its own: its note stands where they would, and its text (four lines)
  // fills the room between the note and the title.
  const ui::PanelLayout panel = ui::panelLayout(ui::PanelSize::Small);
  // The round cross in the panel's corner.
  const float kCloseX = panel.size.x / 2 - 0.3f, kCloseHalf = 0.4f;
  SceneObject& background = ui::object(s, std::string(names::kDialogBackground), &root, {0, 0.2f, 0});
  ui::picture(background, panel.picture, order::kPanel + 20);
  SceneObject& shade = ui::object(s, "Shade", &background, {0, 0, 0.5f});
  auto& dim = shade.addComponent<QuadRenderer>();
  dim.size = {80, 12};
  dim.material.color = {0.02f, 0.06f, 0.04f, 0.5f};
  dim.sortingOrder = order::kShade + 20;

  for (const TutorialPage& page : tutorialPages()) {
    SceneObject& p = ui::object(s, page.topic, &root, {0, 0.2f, -0.02f});
    SceneObject& title = ui::dialogTitle(s, p, "Title", page.title, panel.titleY, order::kPanel + 22);
    // Centred on the panel where it stands clear of the close button in the corner; a longer
    // title moves left into the room between the gold line and the button, and only a title too
    // long for that room gets smaller.
    constexpr float kClear = 0.2f;
    const float roomLeft = -panel.innerWidth / 2 + kClear, roomRight = kCloseX - kCloseHalf - kClear;
    auto& mesh = *title.getComponent<TextMesh>();
    const float width = measureText(mesh, page.title, ui::dialog_text::kTitle);
    if (width / 2 > roomRight) {
      const Vec3 at = title.transform().localPosition();
      title.transform().setLocalPosition({(roomLeft + roomRight) / 2, at.y, at.z});
    }
    auto& fit = title.addComponent<FittedText>();
    fit.width = width / 2 > roomRight ? roomRight - roomLeft : 2 * roomRight;
    fit.lineHeight = ui::dialog_text::kTitle;
    fit.fit();
    for (auto [form, text, hint] : {std::tuple{names::kNonTvForm, page.touchText, Texts::get("tutorial.go_on.touch")},
                                    std::tuple{names::kTvForm, page.remoteText, Texts::get("tutorial.go_on.remote")}}) {
      SceneObject& f = ui::object(s, std::string(form), &p, {});
      ui::dialogBody(s, f, "Text", text, (panel.titleY - ui::dialog_text::kTitle / 2 + panel.noteY) / 2,
                     order::kPanel + 22);
      ui::textChild(s, f, "Hint", hint, {0, panel.noteY, 0}, ui::dialog_text::kNote, colour::kInk.withAlpha(0.7f),
                    order::kPanel + 22);
    }
  }

  // The round cross in the panel's corner; pressed, it darkens.
  SceneObject& closeObject =
      ui::object(s, std::string(names::kCloseButton), &root, {kCloseX, 0.2f + panel.size.y / 2 - 0.375f, -0.1f});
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
