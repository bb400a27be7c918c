// Building the rate prompt.
#include "content/RateDialogTemplate.h"

#include "content/ServiceObjects.h"
#include "content/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "services/RateDialog.h"
#include "services/RateDialogController.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/RubberButton.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;

namespace {

// Assembles the rate prompt as a tree: a root carrying the controller, a dimming layer, and a
// panel with title, question and three buttons. The buttons report to the controller on the root,
// while the RateDialog on the panel gets the animator that pops the panel in and out. The tree is
// left with the panel inactive, so the prompt shows only once the animator's "On" state runs. The
// sorting orders below climb from the dimming through the panel to the buttons.
constexpr int kDim = 400;
constexpr int kPanel = 410;
constexpr int kContent = kPanel + 2;
constexpr int kButtons = kPanel + 4;
constexpr float kZ = -8.5f;

SceneObject& build(Scene& s, SceneObject* parent) {
  SceneObject& root = ui::object(s, RateDialogController::kTemplateName, parent, {0, 0, kZ});
  auto& controller = root.addComponent<RateDialogController>();
  dimmingLayer(s, root, kDim);

  // Three answers: the wide panel. Rating is the answer the prompt is for; later and never lose
  // nothing of the game.
  using ui::ButtonKind;
  const ui::PanelLayout layout = ui::panelLayout(ui::PanelSize::Wide);
  SceneObject& panel = ui::object(s, std::string(names::kRateDialog), &root, {0, 0, -0.1f});
  ui::picture(panel, layout.picture, kPanel);
  // The collider and the picture take their size and image from one layout, so choosing another
  // PanelSize changes both together.
  panel.addComponent<BoxCollider2D>().size = layout.size;
  panelAnimator(panel);
  auto& dialog = panel.addComponent<RateDialog>();
  // Must follow panelAnimator, which adds the Animator that is looked up here.
  dialog.animator = panel.getComponent<Animator>();
  ui::dialogTitle(s, panel, "TitleText", Texts::get(RateDialogTexts::kTitle), layout.titleY, kContent);
  ui::dialogBody(s, panel, "Text", Texts::get(RateDialogTexts::kQuestion), layout.bodyY, kContent);

  auto& rate =
      ui::dialogButton<RubberButton>(s, std::string(names::kRateYesButton), panel, {0, 0, -0.1f}, ButtonKind::Main,
                                     "ok", Texts::get(RateDialogTexts::kRate), kButtons, &controller);
  auto& later = ui::dialogButton<RubberButton>(s, std::string(names::kRateLaterButton), panel, {0, 0, -0.1f},
                                               ButtonKind::Secondary, "restart", Texts::get(RateDialogTexts::kLater),
                                               kButtons, &controller);
  auto& never = ui::dialogButton<RubberButton>(s, std::string(names::kRateNeverButton), panel, {0, 0, -0.1f},
                                               ButtonKind::Secondary, "no", Texts::get(RateDialogTexts::kNever),
                                               kButtons, &controller);
  // Until here the three buttons share one position. The row receives them in the order that the
  // tabbing links below follow.
  ui::layOutButtonRow(layout, {&rate.gameObject(), &later.gameObject(), &never.gameObject()});
  // A link works one way, so each pair of neighbours needs two. The row does not wrap: rate has no
  // left neighbour and never has no right one.
  rate.tabbingRight.emplace_back(&later);
  later.tabbingLeft.emplace_back(&rate);
  later.tabbingRight.emplace_back(&never);
  never.tabbingLeft.emplace_back(&later);
  panel.addComponent<ButtonController>().activeButton = &rate;
  // The template starts the panel put away; showing it makes it pop in.
  panel.transform().setLocalScale({0, 0, 1});
  // The "On" state activates the panel again and sets its own starting scale, so the zero scale
  // set above does not show in the pop-in.
  panel.setActive(false);

  // Comes last so that the dimming layer, texts and buttons already hang under the root when the
  // layer is set.
  ui::setLayerTree(root, ui::kGuiLayer);
  return root;
}

}  // namespace

Template rateDialogTemplate() {
  return Template(RateDialogController::kTemplateName, &build);
}

}  // namespace mahjong::content
