// Building the consent dialog.
#include "content/GDPRDialogTemplate.h"

#include "content/ServiceObjects.h"
#include "content/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "services/GDPRDialog.h"
#include "services/GDPRDialogController.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/RubberButton.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;

namespace {

// Over every screen: above the HUD and the game's own dialogs.
constexpr int kDim = 400;
constexpr int kPanel = 410;
constexpr int kContent = kPanel + 2;
constexpr int kButtons = kPanel + 4;
constexpr float kZ = -8;
const Color kLinkInk{0.12f, 0.36f, 0.62f, 1};

std::string name(std::string_view n) {
  return std::string(n);
}

void linkRow(GenericButton& left, GenericButton& right) {
  left.tabbingRight.emplace_back(&right);
  right.tabbingLeft.emplace_back(&left);
}

// A panel of the dialog: the big panel picture, its pop animation, a focus group for remotes.
SceneObject& panel(Scene& s, SceneObject& root, std::string_view panelName) {
  SceneObject& p = ui::object(s, name(panelName), &root, {0, 0, -0.1f});
  ui::picture(p, "ui/panel", kPanel);
  // Presses on the panel's face do not reach what lies under it.
  p.addComponent<BoxCollider2D>().size = {9, 6};
  // Invisible until shown; its own first frame puts it away (GDPRDialog).
  p.transform().setLocalScale({0, 0, 1});
  panelAnimator(p);
  p.addComponent<GDPRDialog>().animator = p.getComponent<Animator>();
  return p;
}

SceneObject& build(Scene& s, SceneObject* parent) {
  SceneObject& root = ui::object(s, GDPRDialogController::kTemplateName, parent, {0, 0, kZ});
  // Up, the question owns every press and the back key: the boards behind it wait for its answer.
  ui::inputLayer(root, ui::input_rank::kDialog, true, true);
  auto& controller = root.addComponent<GDPRDialogController>();
  dimmingLayer(s, root, kDim);

  // The question: agreeing is the answer the dialog is for; declining loses nothing.
  using ui::ButtonKind;
  const ui::PanelLayout layout = ui::panelLayout(ui::PanelSize::Large);
  SceneObject& one = panel(s, root, names::kGDPRDialog1);
  ui::dialogTitle(s, one, "TitleText", Texts::get(GDPRDialogTexts::kTitle), layout.titleY, kContent);
  // The link stands over the buttons; the body, which a downloaded wording may make seven lines
  // long, is centred between it and the title.
  const float linkY = layout.buttonsY + 0.85f;
  const float linkTop = linkY + ui::dialog_text::kNote / 2;
  ui::dialogBody(s, one, "Text", Texts::get(GDPRDialogTexts::kQuestion),
                 (layout.titleY - ui::dialog_text::kTitle / 2 + linkTop) / 2, kContent);
  SceneObject& learn = ui::object(s, name(names::kGDPRLearnMoreButton), &one, {0, linkY, -0.1f});
  learn.addComponent<BoxCollider2D>().size = {4.8f, 0.5f};
  ui::textChild(s, learn, "Text", Texts::get(GDPRDialogTexts::kLearnMore), {0, 0, -0.01f}, ui::dialog_text::kNote,
                kLinkInk, kContent, true);
  ui::pictureChild(s, learn, "Highlighter", "ui/focus_button", kContent - 1, {0, 0, 0.01f})
      .transform()
      .setLocalScale({1.4f, 0.5f, 1});
  auto& learnButton = learn.addComponent<RubberButton>();
  learnButton.mButtonHandler = &controller;
  // Both answers weigh the same: one colour, one size; neither is the way on.
  auto& yes = ui::dialogButton<RubberButton>(s, name(names::kGDPRYesButton), one, {0, 0, -0.1f}, ButtonKind::Secondary,
                                             "ok", Texts::get(GDPRDialogTexts::kYes), kButtons, &controller);
  auto& no = ui::dialogButton<RubberButton>(s, name(names::kGDPRNoButton), one, {0, 0, -0.1f}, ButtonKind::Secondary,
                                            "no", Texts::get(GDPRDialogTexts::kNo), kButtons, &controller);
  ui::layOutButtonRow(layout, {&yes.gameObject(), &no.gameObject()});
  linkRow(yes, no);
  for (GenericButton* b : {static_cast<GenericButton*>(&yes), static_cast<GenericButton*>(&no)}) {
    b->tabbingUp.emplace_back(&learnButton);
  }
  learnButton.tabbingDown.emplace_back(&yes);
  one.addComponent<ButtonController>().activeButton = &yes;

  // The explanation after "no".
  SceneObject& two = panel(s, root, names::kGDPRDialog2);
  ui::dialogTitle(s, two, "TitleText", Texts::get(GDPRDialogTexts::kExplanationTitle), layout.titleY, kContent);
  ui::dialogBody(s, two, "Text", Texts::get(GDPRDialogTexts::kExplanation), layout.bodyY, kContent);
  auto& agree = ui::dialogButton<RubberButton>(s, name(names::kGDPRAgreeButton), two, {0, 0, -0.1f}, ButtonKind::Main,
                                               "ok", Texts::get(GDPRDialogTexts::kAgree), kButtons, &controller);
  auto& back =
      ui::dialogButton<RubberButton>(s, name(names::kGDPRBackButton), two, {0, 0, -0.1f}, ButtonKind::Secondary, "undo",
                                     Texts::get(GDPRDialogTexts::kBack), kButtons, &controller);
  ui::layOutButtonRow(layout, {&agree.gameObject(), &back.gameObject()});
  linkRow(agree, back);
  two.addComponent<ButtonController>().activeButton = &agree;

  ui::setLayerTree(root, ui::kGuiLayer);
  return root;
}

}  // namespace

Template gdprDialogTemplate() {
  return Template(GDPRDialogController::kTemplateName, &build);
}

}  // namespace mahjong::content
