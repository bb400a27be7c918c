// HintButton: the HUD's hint button, showing the play session's hints left or its unlimited badge.
//
// The count is the session's: the button shows what it is told and keeps none; a click is
// reported to the board by the object's name, like any rubber button.
#pragma once

#include "platform/core/Ref.h"
#include "session/SessionListener.h"
#include "ui/RubberButton.h"

namespace engine {
class TextMesh;
}

namespace mahjong {

class BoardScreenController;

class HintButton : public RubberButton, public SessionListener {
  ENGINE_COMPONENT(HintButton)

 public:
  static constexpr int kUnlimited = 9999999;
  // A counter of 100 or more is never written (the scene's way of saying "no counter").
  static constexpr int kCounterLimit = 100;

  // The hints a game on this screen starts with (the screen's choice, read by the board).
  int startingHints = 100000;
  engine::Ref<engine::TextMesh> textMesh;  // the child "CounterText", when the count is small
  engine::Ref<engine::SceneObject> unlimitedIndicator;

  // Shows a count of hints left, or the unlimited badge (the counter emptied).
  void show(int left, bool unlimited);

 protected:
  void Awake() override;
  // The button listens to the game's play session (the board's) from its first enable until it goes.
  void Start() override;
  void OnDestroy() override;
  void onSessionChanged(const PlaySession& session, SessionChange change) override;

 private:
  engine::Ref<BoardScreenController> mBoard;
};

}  // namespace mahjong
