// TutorialDialogsController: the tutorial dialog of the game scene, one page per topic. Each page
// is a direct child named after its topic, with a "TV" form (remote and game pad) and a "NonTV"
// form (touch and mouse), of which only the one for the device shows. Showing a page pauses the
// game through the event bus; hiding it resumes the game.
//
// A page goes away at the back key, its close button, any tap after its first second, or the
// second tap even within that second (so a page is not dismissed by the tap that was meant for
// the board, yet two quick taps always close it). Its timing is on real time: the game is paused.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/GenericDialogController.h"

namespace mahjong {

class OptionsDialogController;

class TutorialDialogsController : public GenericDialogController {
  ENGINE_COMPONENT(TutorialDialogsController)

 public:
  // The topics the game shows pages for (each page is named after its topic).
  static constexpr const char* kFirstGame = "FirstGame";
  static constexpr const char* kMovableTiles = "MovableTiles";
  static constexpr const char* kNoMoreMoves = "NoMoreMoves";
  static constexpr float kTapGuardSeconds = 1.0f;

  std::vector<engine::Ref<engine::SceneObject>> pages;
  float timeWhenShown = 0;  // real time of the last showing
  int mouseClickCount = 0;  // releases on the dialog, never reset
  engine::Ref<OptionsDialogController> optionsDialog;

  using GenericDialogController::Show;
  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& pageName);
  void Hide() override;
  bool hasPage(const std::string& pageName) const;
  const std::string& shownPage() const { return mShownPage; }

  void HandleButtonPreClick(GenericButton* button) override;

 protected:
  // The close buttons put the page away; the options button opens the options dialog instead. No
  // closed message.
  bool answerButton(GenericButton* button) override;
  void Awake() override;
  // Collects the pages, shows the form for the device, and puts the page away.
  void onFirstEnable() override;
  // The page is put away as onFirstEnable finds its pages, not by the dialog's slide.
  void hideAtFirst() override {}
  void Update() override;
  void OnMouseUp() override;

 private:
  std::string mShownPage;
  int mShownFrame = -1;
  // The dialog that was up when a page came over it; it is up again once the page goes.
  engine::Ref<GenericDialogController> mDialogUnderneath;
};

}  // namespace mahjong
