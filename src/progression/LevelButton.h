// LevelButton: a rubber button that stands for one board of the level select, named by the
// board's number ("1", "2", ...).
//
// Its page tells it when it comes into view and when it leaves the neighbourhood of the current
// page ("UpdateVisibility"); it then shows or drops what it draws. No board is ever locked in
// this game: the lock is hidden at creation, and the unlock sequence (the lock goes, a sound, a
// burst of particles) only celebrates the board the player comes back to.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "ui/RubberButton.h"

namespace mahjong {

class LevelButton : public RubberButton {
  ENGINE_COMPONENT(LevelButton)

 public:
  LevelButton();

  int levelNo = 0;  // from the object's name; 0 when the name is not a number
  bool isLocked = false;
  int clickCount = 0;  // completed presses
  engine::Ref<engine::ParticleSystem> unlockingSequenceParticleSystem;
  engine::AudioClipRef unlockSound;
  // The level select's can't-play dialog, handed over by the screen.
  static engine::Ref<engine::SceneObject> cantPlayLevelDialog;

  // The board's number in a button name: a decimal integer, else 0.
  static int levelNumberFromName(std::string_view name);

  // true: Show, false: Hide (sent by the page container).
  void UpdateVisibility(bool visible);
  virtual void Show();
  virtual void Hide();
  void PlayUnlockSequence();

 protected:
  void Awake() override;
  void Start() override;

  // The best time of the board as the buttons show it ("01:35"), from whole seconds.
  static std::string bestTimeText(int bestTimeMiliseconds);
  void setChildText(std::string_view child, const std::string& text) const;
  void setChildActive(std::string_view child, bool active) const;
};

}  // namespace mahjong
