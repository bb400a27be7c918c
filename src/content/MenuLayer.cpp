// Building the menu layer.
#include "content/MenuLayer.h"

#include <string>

#include "content/GDPRDialogTemplate.h"
#include "content/HelpTexts.h"
#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/UIButton.h"
#include "services/GDPREvent.h"
#include "text/Texts.h"
#include "ui/ConfirmDialog.h"
#include "ui/HelpDialog.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;

namespace {

constexpr int kShade = 900;
constexpr int kPanel = 910;
constexpr int kContent = kPanel + 2;
constexpr int kButtons = kPanel + 4;
constexpr float kPopSeconds = 0.22f;
constexpr float kShadeAlpha = 0.6f;

// The darkening behind a question: it fades in and catches the pointer while a question is up.
void blackArea(Scene& s) {
  SceneObject& o = ui::object(s, std::string(names::kBlackArea), nullptr, {0, 0, 2});
  auto& quad = o.addComponent<QuadRenderer>();
  quad.size = {80, 14};
  quad.material.color = {0.01f, 0.04f, 0.03f, 0};
  quad.sortingOrder = kShade;
  auto& box = o.addComponent<BoxCollider2D>();
  box.size = quad.size;
  box.setEnabled(false);
  auto& animator = o.addComponent<Animator>();
  auto fade = [](SceneObject& shade, float to, bool catches) {
    auto* q = shade.getComponent<QuadRenderer>();
    if (auto* b = shade.getComponent<BoxCollider2D>()) b->setEnabled(catches);
    if (!q) return;
    Tweens::cancel(shade);
    Tweens::value(shade, q->material.color.a, to, kPopSeconds, [q](float a) { q->material.color.a = a; }).realtime();
  };
  animator.addState("Running", [fade](SceneObject& shade) { fade(shade, kShadeAlpha, true); });
  animator.addState("Idle", [fade](SceneObject& shade) { fade(shade, 0, false); });
  animator.addTransition("", "Running", "Running");
  animator.addTransition("Running", "Idle", "", {{"Running", false}});
}

// The pop of a question: "On" grows it in, "Off" shrinks it away (it stays switched on).
void popAnimator(SceneObject& root, const char* onTrigger, const char* offTrigger, bool offByFlag) {
  auto& animator = root.addComponent<Animator>();
  animator.addState("Shown", [](SceneObject& o) {
    Tweens::cancel(o);
    Tweens::scale(o, {1, 1, 1}, kPopSeconds).ease(Ease::OutBack).realtime();
  });
  animator.addState("Hidden", [](SceneObject& o) {
    Tweens::cancel(o);
    Tweens::scale(o, {0, 0, 1}, kPopSeconds * 0.7f).ease(Ease::InBack).realtime();
  });
  animator.addTransition("", "Shown", onTrigger);
  if (offByFlag)
    animator.addTransition("Shown", "Hidden", "", {{offTrigger, false}});
  else
    animator.addTransition("", "Hidden", offTrigger);
}

// An answer of a question, in the colour and size of its kind (the interface kit's table).
UIButton& answerButton(Scene& s, SceneObject& root, std::string_view name, ui::ButtonKind kind, const std::string& icon,
                       const std::string& caption) {
  const ui::ButtonLook look = ui::buttonLook(kind);
  const std::string colour = look.colour;
  SceneObject& o = ui::object(s, std::string(name), &root, {0, 0, -0.1f});
  o.transform().setLocalScale({look.scale, look.scale, 1});
  ui::picture(o, "ui/button_" + colour, kButtons);
  SceneObject& focus =
      ui::pictureChild(s, o, std::string(names::kHighlighter), "ui/focus_button", kButtons - 1, {0, 0, 0.01f});
  focus.setActive(false);
  const Color ink = colour == "gold" ? colour::kGoldButtonInk : colour::kPaper;
  ui::textChild(s, o, "Caption", caption, {0.3f, 0.03f, -0.01f}, 0.42f, ink, kButtons + 2, true);
  const float captionHalf = 0.12f * static_cast<float>(caption.size());
  ui::pictureChild(s, o, "Icon", "ui/icon_" + icon, kButtons + 2, {0.3f - captionHalf - 0.38f, 0.02f, -0.01f});
  auto& button = o.addComponent<UIButton>();
  button.size = {3.5f, 1.05f};
  return button;
}

SceneObject& questionRoot(Scene& s, std::string_view name, const ui::PanelLayout& panel, const std::string& title,
                          const std::string& text, float z) {
  SceneObject& root = ui::object(s, std::string(name), nullptr, {0, 0.2f, z});
  root.transform().setLocalScale({0, 0, 1});
  ui::picture(root, panel.picture, kPanel);
  ui::dialogTitle(s, root, names::kTitleText, title, panel.titleY, kContent);
  ui::dialogBody(s, root, names::kDialogText, text, panel.bodyY, kContent);
  return root;
}

ConfirmDialog& confirmation(SceneObject& root) {
  popAnimator(root, "On", "Off", false);
  return root.addComponent<ConfirmDialog>();
}

std::string acknowledgementsShort() {
  std::vector<std::string> fonts;
  for (const Credit& c : fontCredits()) fonts.emplace_back(c.what);
  // Lines of at most about 40 characters fit the small dialog on every screen: the names are
  // joined the language's way, and a line that would grow past that breaks at a separator's space.
  constexpr size_t kLine = 38;
  const auto libs = libraryCredits();
  const std::string& separator = Texts::get("list.separator");
  const std::string& last = Texts::get("list.last");
  // The first line also holds the words before the list ("Made with ").
  const size_t lead = Texts::get("thanks.text").find("{libraries}");
  std::string libraries;
  size_t column = lead == std::string::npos ? 0 : lead;
  for (size_t i = 0; i < libs.size(); ++i) {
    if (i > 0) {
      const std::string& between = i + 1 < libs.size() ? separator : last;
      libraries += between;
      column += between.size();
      const bool spaced = !libraries.empty() && libraries.back() == ' ';
      if (spaced && column + std::string_view(libs[i].what).size() > kLine) {
        libraries.back() = '\n';
        column = 0;
      }
    }
    libraries += libs[i].what;
    column += std::string_view(libs[i].what).size();
  }
  return Texts::format("thanks.text", {{"libraries", libraries}, {"fonts", Texts::list(fonts)}});
}

}  // namespace

UIEvents& buildMenuLayer(Scene& s, const MenuLayerOptions& options) {
  Scene::BuildScope build(s);
  stage::menuCamera(s);
  blackArea(s);
  SceneObject& eventsObject = s.createObject(std::string(names::kUiEvents));
  auto& events = eventsObject.addComponent<UIEvents>();
  std::vector<SceneObject*> roots{s.find(names::kBlackArea)};

  const ui::PanelLayout small = ui::panelLayout(ui::PanelSize::Small);
  const ui::PanelLayout large = ui::panelLayout(ui::PanelSize::Large);
  using ui::ButtonKind;

  if (options.confirmations) {
    // Leaving loses nothing (the progress is saved): it is the answer the question is for.
    SceneObject& exit = questionRoot(s, names::kExitConfirmDialog, small, Texts::get(ConfirmTexts::kExitTitle),
                                     Texts::get(ConfirmTexts::kExitText), -1);
    confirmation(exit);
    UIButton& stay =
        answerButton(s, exit, names::kNoButton, ButtonKind::Secondary, "continue", Texts::get("confirm.exit.stay"));
    stay.onClick.bind<&UIEvents::ExitConfirmDialogEvent>(events);
    UIButton& leave =
        answerButton(s, exit, names::kYesButton, ButtonKind::Main, "quit", Texts::get("confirm.exit.leave"));
    leave.onClick.bind<&UIEvents::ExitConfirmDialogEvent>(events);
    ui::layOutButtonRow(small, {&stay.gameObject(), &leave.gameObject()});

    SceneObject& reset = questionRoot(s, names::kResetGameConfirmDialog, small, Texts::get(ConfirmTexts::kResetTitle),
                                      Texts::get(ConfirmTexts::kResetText), -1.2f);
    confirmation(reset);
    UIButton& keep =
        answerButton(s, reset, names::kNoButton, ButtonKind::Secondary, "ok", Texts::get("confirm.reset.keep"));
    keep.onClick.bind<&UIEvents::ResetGameConfirmDialogEvent>(events);
    UIButton& erase =
        answerButton(s, reset, names::kYesButton, ButtonKind::Destructive, "reset", Texts::get("confirm.reset.erase"));
    erase.onClick.bind<&UIEvents::ResetGameConfirmDialogEvent>(events);
    ui::layOutButtonRow(small, {&keep.gameObject(), &erase.gameObject()});

    SceneObject& thanks =
        questionRoot(s, names::kAcknowledgementDialog, large, Texts::get(ConfirmTexts::kAcknowledgementsTitle),
                     acknowledgementsShort(), -1.4f);
    confirmation(thanks);
    UIButton& ok = answerButton(s, thanks, names::kYesButton, ButtonKind::Main, "ok", Texts::get("button.ok"));
    ok.onClick.bind<&UIEvents::AcknowledgementDialogEvent>(events);
    ui::layOutButtonRow(large, {&ok.gameObject()});
    for (SceneObject* o : {&exit, &reset, &thanks}) roots.push_back(o);
  }

  if (options.consentQuestion) {
    SceneObject& eventObject = s.createObject("GDPREvent");
    auto& consent = eventObject.addComponent<GDPREvent>();
    Ref<GDPREvent> ref = &consent;
    auto to = [ref](void (GDPREvent::*answer)()) {
      return [ref, answer](SceneObject*) {
        if (GDPREvent* e = ref.get()) (e->*answer)();
      };
    };
    // The question and the explanation after "no", in the consent dialog's words; a downloaded
    // wording replaces the titles and texts. Answering loses nothing either way: the question's
    // two answers weigh the same; "agreed" is the way on from the explanation, "back" the other.
    SceneObject& question = questionRoot(s, names::kGDPRDialog1, large, Texts::get(GDPRDialogTexts::kTitle),
                                         Texts::get(GDPRDialogTexts::kQuestion), -1.8f);
    confirmation(question);
    UIButton& no =
        answerButton(s, question, names::kNoButton, ButtonKind::Secondary, "no", Texts::get(GDPRDialogTexts::kNo));
    no.onClick.add(to(&GDPREvent::OnGDPRNo));
    // Both answers weigh the same, in the order of the consent template's: yes, then no.
    UIButton& yes =
        answerButton(s, question, names::kYesButton, ButtonKind::Secondary, "ok", Texts::get(GDPRDialogTexts::kYes));
    yes.onClick.add(to(&GDPREvent::OnGDPRYes));
    ui::layOutButtonRow(large, {&yes.gameObject(), &no.gameObject()});
    // The link stands between the question and the answers.
    const float buttonTop = large.buttonsY + 0.55f;
    SceneObject& learn =
        ui::textChild(s, question, std::string(names::kGDPRLearnMoreButton), Texts::get(GDPRDialogTexts::kLearnMore),
                      {0, buttonTop + 0.35f, -0.1f}, ui::dialog_text::kNote, colour::kJadeInk, kButtons + 2, true);
    auto& learnButton = learn.addComponent<UIButton>();
    learnButton.size = {4.6f, 0.45f};
    learnButton.onClick.add(to(&GDPREvent::OnLearnMoreButtonClicked));

    SceneObject& explanation =
        questionRoot(s, names::kGDPRDialog2, large, Texts::get(GDPRDialogTexts::kExplanationTitle),
                     Texts::get(GDPRDialogTexts::kExplanation), -2.0f);
    confirmation(explanation);
    // "NoButton": the back key goes back to the question.
    UIButton& back = answerButton(s, explanation, names::kNoButton, ButtonKind::Secondary, "undo",
                                  Texts::get(GDPRDialogTexts::kBack));
    back.onClick.add(to(&GDPREvent::OnGDPR2Back));
    UIButton& agree =
        answerButton(s, explanation, names::kYesButton, ButtonKind::Main, "ok", Texts::get(GDPRDialogTexts::kAgree));
    agree.onClick.add(to(&GDPREvent::OnGDPR2Agree));
    ui::layOutButtonRow(large, {&agree.gameObject(), &back.gameObject()});
    consent.gdprDialog1 = &question;
    consent.gdprDialog2 = &explanation;
    for (SceneObject* o : {&question, &explanation}) roots.push_back(o);
  }

  if (options.controlsCard) {
    // Each device its own controls: a TV box is driven by its remote alone, a phone or a tablet
    // by touch alone, a desktop by its keys and mouse (and a game pad).
    const std::string controls = Util::isTV()                    ? tvControlsText()
                                 : engine::Device::touchScreen() ? touchControlsText()
                                                                 : controlsText();
    SceneObject& card = questionRoot(s, names::kHelpDialog, large, controlsTitle(), controls, -1.6f);
    popAnimator(card, "Running", "Running", true);
    auto& help = card.addComponent<HelpDialog>();
    (void)help;
    UIButton& ok = answerButton(s, card, names::kCloseButton, ButtonKind::Main, "ok", Texts::get("button.ok"));
    ok.onClick.bind<&UIEvents::HelpDialogEvent>(events);
    ui::layOutButtonRow(large, {&ok.gameObject()});
    roots.push_back(&card);
  }
  for (SceneObject* o : roots)
    if (o) ui::setLayerTree(*o, stage::kMenuLayer);
  return events;
}

}  // namespace mahjong::content
