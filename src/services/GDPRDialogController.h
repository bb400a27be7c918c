// GDPRDialogController: asks the player whether ads may be personalised, in a two-step dialog
// made on demand from its packaged template: the question, and after "no" an explanation with
// agree and back. The answer is stored as "GDPR_npa" ("pa" or "npa"), handed to the ads, and
// sent to every scene object as "OnGDPRChanged"; then the dialog removes itself.
//
// Its wording is downloaded first (a GET with a 2 s time-out, a 64 KiB limit), without holding up
// a frame. The reply is treated as hostile: an HTTP error, a reply too long, a slow one, a
// document that is not well-formed or declares a DTD, or one that lacks an element: each is
// logged, and the panels keep the template's wording for what did not arrive. A document whose
// "enableCheck" is not "yes" keeps the dialog hidden (and sends no choice).
//
// What the screens call: the first scene asks CheckIfPlayerHasMadeChoice() and, without a stored
// choice, CreateInstance(false), then waits for "OnGDPRChanged" (or isSwitchedOff); the options board's consent
// button calls CreateInstance(true), which shows the dialog again over a stored choice.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "ui/IButtonHandler.h"

namespace engine {
class Animator;
}

namespace mahjong {

class GDPRDialog;
struct GDPRWording;

class GDPRDialogController : public IButtonHandler {
  ENGINE_COMPONENT(GDPRDialogController)

 public:
  GDPRDialogController();

  static constexpr const char* kTemplateName = "GDPRDialogController";
  static constexpr const char* kChoiceKey = "GDPR_npa";
  static constexpr double kTimeoutSeconds = 2;
  static constexpr size_t kMaxReplyBytes = 64 * 1024;
  static constexpr const char* kUserAgent = "MahjongEngine/0.1";
  static constexpr float kShowDelaySeconds = 0.5f;
  static constexpr float kSelfDestructDelaySeconds = 1.0f;
  // How much downloaded text a panel takes: characters per line and lines.
  static constexpr size_t kTextColumns = 48, kTextLines = 7, kTitleColumns = 32, kButtonColumns = 16;

  // ---- class-wide state ---------------------------------------------------------------------------
  static std::string gdprChoice;  // "pa", "npa", or "-1" for none
  static bool playerHasMadeChoice;
  static bool isVisible;
  // The last wording that came switched the question off ("enableCheck" other than "yes"): the
  // dialog stays hidden and sends no choice, so whoever waits for one must go on without it.
  static bool isSwitchedOff;
  static std::string titleText, text1, text2, yesText, noText;  // the downloaded wording
  static engine::Ref<GDPRDialogController> instance;
  // The packaged template (content registers it; its root carries this component).
  static engine::Template dialogTemplate;

  // ---- fields ---------------------------------------------------------------------------------------
  engine::Ref<GDPRDialog> gdprDialog1, gdprDialog2;  // default: the children "GDPRDialog1" and "GDPRDialog2"
  engine::Ref<engine::Animator> blackAreaAnimator;   // default: the animator of "BlackArea"
  bool alwaysShow = false;
  std::string url;  // default: the consent wording address of the settings

  // ---- what screens call ------------------------------------------------------------------------------
  // Makes the dialog when none is live; the live one otherwise (or null without a template).
  static GDPRDialogController* CreateInstance(bool alwaysShow);
  static bool CheckIfPlayerHasMadeChoice();

  // ---- the panels' buttons ("YesButton", "NoButton", "LearnMoreButton"; "AgreeButton", "BackButton")
  void OnGDPRYes();
  void OnGDPRNo();
  void OnGDPR2Agree();
  void OnGDPR2Back();
  void OnLearnMoreButtonClicked();
  void HandleButtonClick(GenericButton* button) override;

  void CheckIfShouldAutoShowDialog();
  void ShowDialog();
  void BroadcastChoice();
  void InitiateSelfDestruct();
  void SelfDestruct();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine GetText();
  // Puts the wording into the panels; false with `error` when an element or a child is missing.
  bool fillPanels(const GDPRWording& wording, std::string& error);
};

}  // namespace mahjong
