// OptionsBoardController: the options board, a section that slides in over the title screen or
// over a game. It carries the sound and music volume sliders ("SoundVolume", "MusicVolume"), whose
// changes reach every screen as the volume messages (the screens store them), and the game-wide
// actions: during a game restart ("RestartButton") and quit ("QuitButton"); on the title screen
// the reset of all progress ("ResetGame"), the consent choice ("GDPR") and the privacy policy.
//
// Remotes and game pads: each slider carries a framework button, so that the focus can rest on
// it; Left and Right then move the volume a tenth at a time instead of moving the focus.
// Clicks are ignored while a confirmation of the menu layer is open or the consent window is up,
// and the board does not hide itself from under the consent window.
#pragma once

#include "platform/core/Ref.h"
#include "platform/widgets/Slider.h"
#include "ui/SectionController.h"

namespace mahjong {

class UIEvents;

class OptionsBoardController : public SectionController {
  ENGINE_COMPONENT(OptionsBoardController)

 public:
  // True in a scene with a board engine: the board says so when it is created.
  bool isDuringGame = false;
  int lastLaidOutWidth = 0, lastLaidOutHeight = 0;
  engine::Ref<engine::SceneObject> resetGame, gdpr, restartButton, quitButton;
  engine::Ref<engine::Slider> soundVolumeSlider, musicVolumeSlider;
  engine::Ref<UIEvents> uiEvents;  // the scene's menu layer, for the reset question

  static constexpr float kSliderKeyStep = 0.1f;

  // Puts the stored volumes (0..1) on the sliders, rounded to whole percent, without telling anyone.
  void SetVolumeSliders(float soundVolume, float musicVolume);

  // Whether the consent dialog can be opened again (its template is registered); the board is
  // built without its consent button otherwise.
  static bool consentDialogAvailable();
  // Whether the settings give a privacy policy to open; the board is built without the link
  // otherwise.
  static bool privacyPolicyAvailable();

  // Its focus group takes keys only while the board is shown (it stays active when slid away).
  void Show() override;
  void Hide() override;
  // The board stays active when it has slid away.
  void Deactivate() override {}
  void HandleButtonClick(GenericButton* button) override;
  bool HandleTabbingLeft(GenericButton* button) override;
  bool HandleTabbingRight(GenericButton* button) override;

 protected:
  void Awake() override;
  void Start() override;
  // Records the screen size only: the board lays itself out when it is shown.
  void Update() override;
  bool followsScreenSize() const override { return false; }

 private:
  bool stepSlider(GenericButton* button, float step);
  bool consentWindowIsVisible() const;
  // The consent dialog again, shown over the stored choice; a new answer replaces it.
  void openConsentDialog();
  void openPrivacyPolicy();
};

}  // namespace mahjong
