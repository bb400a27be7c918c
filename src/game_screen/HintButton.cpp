// The hint button's counter and its unlimited mode.
#include "game_screen/HintButton.h"

#include <algorithm>
#include <string>

#include "game_screen/BoardScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "session/PlaySession.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

// Mirrors the play session's hint count in a text child and an unlimited badge. Awake looks up
// both children, Start subscribes to the board's session, and count, start and restore changes
// then pass through onSessionChanged to show, until OnDestroy unsubscribes.
void HintButton::Awake() {
  SceneLookup find(gameObject(), "HintButton::Awake");
  // With startingHints at 100 or more, as with the default 100000, the counter is not looked up
  // and its text stays as the scene has it.
  if (SceneObject* counter = find(names::kCounterText); counter && startingHints < kCounterLimit) {
    textMesh = counter->getComponent<TextMesh>();
    if (textMesh) textMesh->setText(std::to_string(startingHints));
  }
  if (SceneObject* indicator = find(names::kUnlimitedIndicator)) {
    unlimitedIndicator = indicator;
    indicator->setActive(false);
  }
}

void HintButton::show(int left, bool unlimited) {
  if (unlimited) {
    if (textMesh) textMesh->setText("");
    if (unlimitedIndicator) unlimitedIndicator->setActive(true);
    return;
  }
  // A count below zero reads as 0, while 100 or more leaves the previous text standing.
  if (textMesh && left < kCounterLimit) textMesh->setText(std::to_string(std::max(0, left)));
}

void HintButton::Start() {
  RubberButton::Start();
  if (BoardScreenController* board = scene().findObjectOfType<BoardScreenController>(true)) {
    mBoard = board;
    board->playSession().addListener(this);
    // Draws the present counts at once rather than waiting for the next change.
    onSessionChanged(board->playSession(), SessionChange::Counts);
  }
}

void HintButton::OnDestroy() {
  if (BoardScreenController* board = mBoard.get()) board->playSession().removeListener(this);
}

void HintButton::onSessionChanged(const PlaySession& session, SessionChange change) {
  if (change == SessionChange::Counts || change == SessionChange::Started || change == SessionChange::Restored)
    show(session.hints().left, session.hints().unlimited);
}

}  // namespace mahjong
