// SessionListener: told of each change of a play session, after the session has changed. The
// tiles' view, the bar and the dialogs listen; none of them changes the session from here.
#pragma once

namespace mahjong {

class PlaySession;

enum class SessionChange {
  Started,    // a fresh deal is in play
  Restored,   // a saved game was laid on the board
  Selection,  // the selected tile changed
  Matched,    // a pair left play
  Hinted,     // a hint was used (its pair is the session's hinted pair)
  Shuffled,   // a reshuffle was dealt and recorded
  Undone,
  Redone,
  Counts,   // hints or shuffles left, or what a reward granted
  Verdict,  // the solver answered for the position now
  Won,      // the last pair left play (or a saved game had none in play)
  DeadEnd,  // no free pair is left
};

class SessionListener {
 public:
  virtual ~SessionListener() = default;
  virtual void onSessionChanged(const PlaySession& session, SessionChange change) = 0;
};

}  // namespace mahjong
