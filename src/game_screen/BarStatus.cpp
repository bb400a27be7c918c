#include "game_screen/BarStatus.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "game_screen/GameUI.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "session/PlaySession.h"
#include "text/Texts.h"
#include "util/ObjectNames.h"
#include "util/PlaySettings.h"
#include "util/SceneLookup.h"

namespace mahjong {

void BarStatus::find(engine::Scene& scene, SceneLookup& lookup) {
  undoButton_ = lookup(names::kUndoButton);
  redoButton_ = lookup(names::kRedoButton);
  // Switched off until they are wanted, so they are looked up among the inactive objects too.
  lostBoardNotice_ = scene.findIncludingInactive(names::kLostBoardNotice);
  counts_ = scene.findIncludingInactive(names::kBoardCounts);
  layout_ = scene.findObjectOfType<GameUI>(true);
}

void BarStatus::onSessionChanged(const PlaySession&, SessionChange change) {
  switch (change) {
    case SessionChange::Started:
    case SessionChange::Restored:
    case SessionChange::Matched:
    case SessionChange::Shuffled:
    case SessionChange::Undone:
    case SessionChange::Redone:
      countsDirty_ = true;
      break;
    default:
      break;
  }
}

int BarStatus::movesLeft(const PlaySession& session) {
  int n = 0;
  session.model().forEachFreePair([&n](TileId, TileId) {
    ++n;
    return false;
  });
  return n;
}

std::string BarStatus::countsText(int moves, int tiles) {
  return Texts::format("bar.counts",
                       {{"moves", Texts::plural("bar.counts.moves", static_cast<std::uint64_t>(std::max(0, moves)))},
                        {"tiles", Texts::plural("bar.counts.tiles", static_cast<std::uint64_t>(std::max(0, tiles)))}});
}

bool BarStatus::showsLostBoardNotice() const {
  return lostBoardNotice_ && lostBoardNotice_->activeSelf();
}

void BarStatus::showLostBoardNotice(const PlaySession& session, bool show) {
  if (!lostBoardNotice_ || lostBoardNotice_->activeSelf() == show) return;
  lostBoardNotice_->setActive(show);
  if (show) engine::Log::write("The board can no longer be cleared after ", session.history().doneCount(), " steps");
}

void BarStatus::refresh(const PlaySession& session, Moment now) {
  // The undo button is dimmed while there is nothing to take back (it still takes presses, which
  // do nothing), so that the row keeps its shape.
  const bool undoable = now.boardReady && session.history().canUndo() && !now.gameOver;
  const bool redoable = now.boardReady && session.history().canRedo() && !now.gameOver;
  for (auto [button, able, looks] : {std::tuple{undoButton_.get(), undoable, &undoLooksEnabled_},
                                     std::tuple{redoButton_.get(), redoable, &redoLooksEnabled_}}) {
    if (!button || able == *looks) continue;
    *looks = able;
    for (engine::SpriteRenderer* r : button->getComponentsInChildren<engine::SpriteRenderer>(true))
      r->color.a = able ? 1.0f : 0.4f;
  }

  // The counts, shown where the player wants them, or by default where the bar has room.
  if (GameUI* layout = layout_.get()) {
    const bool wanted = PlaySettings::boardCounts().value_or(layout->countsHaveRoomBesideTitle);
    const bool shown = wanted && now.boardReady && !now.gameOver;
    if (layout->countsShown != shown) layout->showCounts(shown);
    // Written only when the position changed, so that a frame of play allocates nothing for them.
    if (shown && counts_ && (countsDirty_ || countsShown_.empty())) {
      countsDirty_ = false;
      std::string text = countsText(movesLeft(session), session.model().inPlayCount());
      if (text != countsShown_) {
        countsShown_ = std::move(text);
        if (auto* mesh = counts_->getComponent<engine::TextMesh>()) mesh->setText(countsShown_);
      }
    }
  }

  // The notice: a position found lost, while no dialog stands in front and the setting is on.
  const bool lost = session.verdict() == BoardSolver::Verdict::Lost;
  showLostBoardNotice(
      session, lost && !now.deadEndDialogUp && !now.gameOver && now.boardReady && PlaySettings::lostBoardNotice());
}

}  // namespace mahjong
