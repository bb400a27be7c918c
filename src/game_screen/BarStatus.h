// BarStatus: what the bar says of the game in play, kept in step with the session each frame: the
// undo and redo buttons dimmed while there is nothing that way, the counts ("12 moves · 130 tiles")
// where the player wants them, and the notice that the board can no longer be cleared. It keeps no
// count of its own: each is read from the session, and the counts are written again when the
// session announces that the position changed.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "session/SessionListener.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace mahjong {

class GameUI;
class PlaySession;
class SceneLookup;

class BarStatus : public SessionListener {
 public:
  // What the bar depends on besides the session: whether the board is dealt and in play, whether
  // the game is over, and whether the no-more-moves dialog stands in front.
  struct Moment {
    bool boardReady = false;
    bool gameOver = false;
    bool deadEndDialogUp = false;
  };

  // The bar's objects in the scene (the buttons through `lookup`, which names those missing); each
  // one missing is skipped.
  void find(engine::Scene& scene, SceneLookup& lookup);
  void refresh(const PlaySession& session, Moment now);
  // A change of the position (a deal, a match, a reshuffle, undo, redo, a game carried on): the
  // counts are written again on the next refresh.
  void onSessionChanged(const PlaySession& session, SessionChange change) override;

  bool showsLostBoardNotice() const;
  // The free pairs with equal faces (each pair counted once).
  static int movesLeft(const PlaySession& session);
  // "12 moves · 130 tiles"
  static std::string countsText(int moves, int tiles);

 private:
  void showLostBoardNotice(const PlaySession& session, bool show);

  engine::Ref<engine::SceneObject> undoButton_, redoButton_, lostBoardNotice_, counts_;
  engine::Ref<GameUI> layout_;
  bool undoLooksEnabled_ = true, redoLooksEnabled_ = true;
  std::string countsShown_;
  bool countsDirty_ = true;
};

}  // namespace mahjong
