// BackwardsDeal: the deal and the reshuffle, played on a BoardModel with a random source.
//
// Every board is dealt backwards from a cleared board, so it can always be cleared: an attempt
// repeatedly draws two of the free tiles in play, sets them aside (out of play, matched, still in
// their cells) and gives them equal faces; when every tile of the working list is set aside, the
// pairs in the order formed are a full solution. A first deal draws the faces from the face list;
// a reshuffle keeps the faces in play and swaps them. An attempt that runs into too few free tiles
// fails; the caller starts another, up to kMaxFailedAttempts.
//
// The game forms a few pairs per frame step (formPair), the layout tool deals at once (deal);
// both make the same draws in the same order, so a seed gives the same deal in both.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/OrderedTileSet.h"
#include "board/RandomSource.h"

namespace mahjong {

class BackwardsDeal {
 public:
  // The deal gives up on the attempt that brings the failures to this count.
  static constexpr int kMaxFailedAttempts = 31;

  struct Options {
    bool initial = true;  // a first deal draws faces from `names`; a reshuffle swaps the faces in play
    int boardNumber = 3;  // boards 1 and 2, and full 144-tile boards, start at the first face
    const std::vector<std::string>* names = nullptr;  // the face values, by picture
    int pictureCount = 0;                             // how many pictures the face set has
  };

  // The faces of the next pair drawn at `index`, which then moves on (by one, or by two for the
  // two-picture "season" and "plant" entries). False when the list has no entry for the second.
  struct FacePairDraw {
    int first = 0, second = 0;
  };
  static bool drawFacePair(const std::vector<std::string>& names, int& index, FacePairDraw& out);

  // ==== the working list: the tiles that take part =================================================
  // The tiles in play that are not matched.
  void takeTilesInPlay(const BoardModel& model);
  // Exactly the working tiles in play, in order.
  void returnWorkingTilesToPlay(BoardModel& model) const;
  const std::vector<TileId>& workingTiles() const { return working_; }

  // ==== an attempt ==================================================================================
  // The working tiles in play and unmatched, the pairs forgotten, the first face drawn.
  void beginAttempt(BoardModel& model, RandomSource& random, const Options& options);
  struct PairStep {
    enum class Result { Formed, Failed, Broken };
    Result result = Result::Formed;
    // The pair set aside, also on a failed try that found one; kNoTile when none was.
    TileId first = kNoTile, second = kNoTile;
    // A reshuffle: the tile in play whose face went to `second` (and took second's); or kNoTile.
    TileId swapped = kNoTile;
    int movable = 0;  // free tiles in play when the step began
    int tries = 0;
    bool found = false;
    std::string error;  // Broken: what the face list lacks
  };
  // One pair: draws two free tiles until they differ (or the tries run out), sets them aside and
  // gives them their faces; then judges whether the attempt can go on.
  PairStep formPair(BoardModel& model, RandomSource& random);
  // Every working tile set aside: the working tiles back in play, unmatched, with their faces.
  void finishAttempt(BoardModel& model) const;
  const std::vector<std::pair<TileId, TileId>>& pairs() const { return pairs_; }
  void clearPairs() { pairs_.clear(); }
  int faceIndexAtStart() const { return faceIndexAtStart_; }

  // The debug deal: every working tile gets the next face of the list in turn, in play and
  // unmatched, without pairing (the board is not sure to be clearable).
  void dealInListOrder(BoardModel& model, const std::vector<std::string>& names) const;

  // ==== a whole deal at once ========================================================================
  enum class Outcome { Dealt, GaveUp, Broken };
  // Takes the tiles in play and runs attempts until one sets every tile aside (the tiles are then
  // back in play with their faces) or kMaxFailedAttempts have failed. `failedAttempts` counts on
  // from its value; `error` says what is wrong when the face list is too short.
  Outcome deal(BoardModel& model, RandomSource& random, const Options& options, int& failedAttempts,
               std::string& error);

 private:
  void setAside(BoardModel& model, TileId a, TileId b);

  Options options_;
  std::vector<TileId> working_;
  std::vector<std::pair<TileId, TileId>> pairs_;
  int faceIndex_ = 0;
  int faceIndexAtStart_ = 0;
  // The attempt's free tiles in play, and (reshuffle) the tiles in play of each face in order.
  OrderedTileSet free_;
  std::vector<std::set<TileId>> inPlayByFace_;
  std::vector<FaceId> nameFaces_;  // the face id of each entry of the names
};

}  // namespace mahjong
