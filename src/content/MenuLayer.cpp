// Building the menu layer.
#include "content/MenuLayer.h"

#include <string>

#include "content/GDPRDialogTemplate.h"
#include "content/HelpTexts.h"
#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/UIButton.h"
#include "services/GDPREvent.h"
#include "ui/ConfirmDialog.h"
#include "ui/HelpDialog.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"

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

UIButton& answerButton(Scene& s, SceneObject& root, std::string_view name, Vec3 at, const std::string& colour,
                       const std::string& icon, const std::string& caption) {
  constexpr float kScale = 0.72f;
  SceneObject& o = ui::object(s, std::string(name), &root, at);
  o.transform().setLocalScale({kScale, kScale, 1});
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

SceneObject& questionRoot(Scene& s, std::string_view name, const std::string& title, const std::string& text, float z) {
  SceneObject& root = ui::object(s, std::string(name), nullptr, {0, 0.2f, z});
  root.transform().setLocalScale({0, 0, 1});
  ui::picture(root, "ui/panel_small", kPanel);
  ui::textChild(s, root, std::string(names::kTitleText), title, {0, 1.15f, -0.01f}, 0.52f, colour::kJadeInk, kContent,
                true);
  SceneObject& body =
      ui::textChild(s, root, std::string(names::kDialogText), text, {0, 0.2f, -0.01f}, 0.34f, colour::kInk, kContent);
  body.getComponent<TextMesh>()->lineSpacing = 1.15f;
  return root;
}

ConfirmDialog& confirmation(SceneObject& root) {
  popAnimator(root, "On", "Off", false);
  return root.addComponent<ConfirmDialog>();
}

std::string acknowledgementsShort() {
  std::string fonts, libraries;
  for (const Credit& c : fontCredits()) fonts += (fonts.empty() ? "" : " and ") + std::string(c.what);
  const auto& libs = libraryCredits();
  for (size_t i = 0; i < libs.size(); ++i) {
    libraries += libs[i].what;
    libraries += i + 2 < libs.size() ? ", " : i + 1 < libs.size() ? " and " : "";
    if (i == 2) libraries += "\n";
  }
  return "Made with " + libraries + ";\nset in " + fonts + ".";
}

}  // namespace

UIEvents& buildMenuLayer(Scene& s, const MenuLayerOptions& options) {
  Scene::BuildScope build(s);
  stage::menuCamera(s);
  blackArea(s);
  SceneObject& eventsObject = s.createObject(std::string(names::kUiEvents));
  auto& events = eventsObject.addComponent<UIEvents>();
  std::vector<SceneObject*> roots{s.find(names::kBlackArea)};

  if (options.confirmations) {
    SceneObject& exit =
        questionRoot(s, names::kExitConfirmDialog, ConfirmTexts::kExitTitle, ConfirmTexts::kExitText, -1);
    confirmation(exit);
    answerButton(s, exit, names::kNoButton, {-1.5f, -1.25f, -0.1f}, "green", "continue", "Stay")
        .onClick.bind<&UIEvents::ExitConfirmDialogEvent>(events);
    answerButton(s, exit, names::kYesButton, {1.5f, -1.25f, -0.1f}, "red", "quit", "Leave")
        .onClick.bind<&UIEvents::ExitConfirmDialogEvent>(events);

    SceneObject& reset =
        questionRoot(s, names::kResetGameConfirmDialog, ConfirmTexts::kResetTitle, ConfirmTexts::kResetText, -1.2f);
    confirmation(reset);
    answerButton(s, reset, names::kNoButton, {-1.5f, -1.25f, -0.1f}, "green", "ok", "Keep")
        .onClick.bind<&UIEvents::ResetGameConfirmDialogEvent>(events);
    answerButton(s, reset, names::kYesButton, {1.5f, -1.25f, -0.1f}, "red", "reset", "Erase")
        .onClick.bind<&UIEvents::ResetGameConfirmDialogEvent>(events);

    SceneObject& thanks = questionRoot(s, names::kAcknowledgementDialog, ConfirmTexts::kAcknowledgementsTitle,
                                       acknowledgementsShort(), -1.4f);
    thanks.find(names::kDialogText)->getComponent<TextMesh>()->characterSize = 0.03f;
    confirmation(thanks);
    answerButton(s, thanks, names::kYesButton, {0, -1.3f, -0.1f}, "green", "ok", "OK")
        .onClick.bind<&UIEvents::AcknowledgementDialogEvent>(events);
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
    // wording replaces the titles and texts.
    SceneObject& question =
        questionRoot(s, names::kGDPRDialog1, GDPRDialogTexts::kTitle, GDPRDialogTexts::kQuestion, -1.8f);
    question.find(names::kTitleText)->transform().setLocalPosition({0, 1.38f, -0.01f});
    SceneObject* questionText = question.find(names::kDialogText);
    questionText->getComponent<TextMesh>()->characterSize = 0.026f;
    questionText->transform().setLocalPosition({0, 0.35f, -0.01f});
    confirmation(question);
    answerButton(s, question, names::kNoButton, {-1.5f, -1.3f, -0.1f}, "blue", "no", GDPRDialogTexts::kNo)
        .onClick.add(to(&GDPREvent::OnGDPRNo));
    answerButton(s, question, names::kYesButton, {1.5f, -1.3f, -0.1f}, "green", "ok", GDPRDialogTexts::kYes)
        .onClick.add(to(&GDPREvent::OnGDPRYes));
    SceneObject& learn =
        ui::textChild(s, question, std::string(names::kGDPRLearnMoreButton), GDPRDialogTexts::kLearnMore,
                      {0, -0.55f, -0.1f}, 0.28f, colour::kJadeInk, kButtons + 2, true);
    auto& learnButton = learn.addComponent<UIButton>();
    learnButton.size = {4.6f, 0.45f};
    learnButton.onClick.add(to(&GDPREvent::OnLearnMoreButtonClicked));

    SceneObject& explanation =
        questionRoot(s, names::kGDPRDialog2, GDPRDialogTexts::kExplanationTitle, GDPRDialogTexts::kExplanation, -2.0f);
    explanation.find(names::kDialogText)->getComponent<TextMesh>()->characterSize = 0.028f;
    confirmation(explanation);
    // "NoButton": the back key goes back to the question.
    answerButton(s, explanation, names::kNoButton, {-1.5f, -1.25f, -0.1f}, "blue", "restart", GDPRDialogTexts::kBack)
        .onClick.add(to(&GDPREvent::OnGDPR2Back));
    answerButton(s, explanation, names::kYesButton, {1.5f, -1.25f, -0.1f}, "green", "ok", GDPRDialogTexts::kAgree)
        .onClick.add(to(&GDPREvent::OnGDPR2Agree));
    consent.gdprDialog1 = &question;
    consent.gdprDialog2 = &explanation;
    for (SceneObject* o : {&question, &explanation}) roots.push_back(o);
  }

  if (options.controlsCard) {
    SceneObject& card = questionRoot(s, names::kHelpDialog, kControlsTitle, kControlsText, -1.6f);
    card.find(names::kTitleText)->transform().setLocalPosition({0, 1.38f, -0.01f});
    card.find(names::kDialogText)->getComponent<TextMesh>()->characterSize = 0.03f;
    card.find(names::kDialogText)->transform().setLocalPosition({0, 0.1f, -0.01f});
    popAnimator(card, "Running", "Running", true);
    auto& help = card.addComponent<HelpDialog>();
    (void)help;
    answerButton(s, card, names::kCloseButton, {0, -1.35f, -0.1f}, "green", "ok", "OK")
        .onClick.bind<&UIEvents::HelpDialogEvent>(events);
    roots.push_back(&card);
  }
  for (SceneObject* o : roots)
    if (o) ui::setLayerTree(*o, stage::kMenuLayer);
  return events;
}

}  // namespace mahjong::content
