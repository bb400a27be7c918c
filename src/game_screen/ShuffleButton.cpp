// The shuffle button's indicators and its unlimited mode.
#include "game_screen/ShuffleButton.h"

#include <algorithm>

#include "game_screen/BoardScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "session/PlaySession.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

// Keeps a row of shuffle indicators and an unlimited badge in step with the play session. Waking
// gathers both from the direct children by name and switches them off. Starting subscribes to the
// board's session and draws its current counts at once; later session changes reach the same
// drawing code through the listener callback. Destruction ends the subscription, so the session is
// not left with a pointer to a dead button.
void ShuffleButton::Awake() {
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    SceneObject& child = gameObject().child(i);
    if (child.name().find(names::kShuffleIndicatorPart) != std::string::npos) {
      indicators.emplace_back(&child);
      child.setActive(false);
    }
    if (child.name().find(names::kShuffleUnlimitedPart) != std::string::npos) unlimitedIndicator = &child;
  }
  SceneLookup find(gameObject(), "ShuffleButton::Awake");
  if (indicators.empty()) find.note(names::kShuffleIndicatorPart);
  if (!unlimitedIndicator) find.note(names::kShuffleUnlimitedPart);
  if (unlimitedIndicator) unlimitedIndicator->setActive(false);
}

void ShuffleButton::showIndicator(SceneObject& indicator, bool unused) {
  indicator.setActive(true);
  // Only the renderers are switched, so both parts stay active objects; a part or renderer that is
  // absent is skipped.
  auto setRenderer = [&](std::string_view name, bool on) {
    if (SceneObject* part = indicator.find(name))
      if (auto* r = part->getComponent<Renderer>()) r->setEnabled(on);
  };
  setRenderer(names::kShuffleUnused, unused);
  setRenderer(names::kShuffleUsed, !unused);
}

void ShuffleButton::setNumberOfTotalShuffles(int total) {
  numOfTotalShuffles = total;
  // Capped by the indicators found: a total of 5 with 3 indicators lights 3.
  const int n = std::min(total, static_cast<int>(indicators.size()));
  for (int i = 0; i < n; ++i)
    if (indicators[static_cast<size_t>(i)]) showIndicator(*indicators[static_cast<size_t>(i)], true);
}

void ShuffleButton::show(int remaining, bool unlimited) {
  if (unlimited) {
    for (auto& ind : indicators)
      if (ind) ind->setActive(false);
    if (unlimitedIndicator) unlimitedIndicator->setActive(true);
    return;
  }
  const int count = static_cast<int>(indicators.size());
  int i = 0;
  // With 1 left of 3, index 0 is drawn unused here and the next loop carries on from i = 1,
  // drawing 1 and 2 as used. Zero or less leaves i at 0, so all three are drawn used.
  if (remaining > 0)
    for (; i < count && i < remaining; ++i)
      if (indicators[static_cast<size_t>(i)]) showIndicator(*indicators[static_cast<size_t>(i)], true);
  for (; i < numOfTotalShuffles && i < count; ++i)
    if (indicators[static_cast<size_t>(i)]) showIndicator(*indicators[static_cast<size_t>(i)], false);
}

void ShuffleButton::Start() {
  RubberButton::Start();
  if (BoardScreenController* board = scene().findObjectOfType<BoardScreenController>(true)) {
    mBoard = board;
    board->playSession().addListener(this);
    onSessionChanged(board->playSession(), SessionChange::Counts);
  }
}

void ShuffleButton::OnDestroy() {
  // The reference is empty if Start found no board, and then there is no subscription to end.
  if (BoardScreenController* board = mBoard.get()) board->playSession().removeListener(this);
}

void ShuffleButton::onSessionChanged(const PlaySession& session, SessionChange change) {
  if (change == SessionChange::Counts || change == SessionChange::Started || change == SessionChange::Restored)
    show(session.shuffles().left, session.shuffles().unlimited);
}

}  // namespace mahjong
