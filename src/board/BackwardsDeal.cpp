// The backwards deal and the reshuffle on the board's model.
#include "board/BackwardsDeal.h"

namespace mahjong {

namespace {
const std::vector<std::string> kNoNames;

const std::vector<std::string>& namesOf(const BackwardsDeal::Options& o) {
  return o.names ? *o.names : kNoNames;
}
}  // namespace

bool BackwardsDeal::drawFacePair(const std::vector<std::string>& names, int& index, FacePairDraw& out) {
  const int count = static_cast<int>(names.size());
  if (count == 0) return false;
  if (index >= count) index = 0;
  out.first = index;
  const std::string& face = names[static_cast<size_t>(index)];
  if (face == "season" || face == "plant") ++index;
  // A two-picture entry at the very end of the list has no second picture.
  if (index >= count) return false;
  out.second = index;
  ++index;
  return true;
}

// ---- the working list ----------------------------------------------------------------------------

void BackwardsDeal::takeTilesInPlay(const BoardModel& model) {
  working_.clear();
  for (TileId t = 0; t < model.tileCount(); ++t)
    if (model.state(t).inPlay && !model.state(t).matched) working_.push_back(t);
}

void BackwardsDeal::returnWorkingTilesToPlay(BoardModel& model) const {
  for (TileId t = 0; t < model.tileCount(); ++t) model.setInPlay(t, false);
  for (TileId t : working_) model.setInPlay(t, true);
}

// ---- an attempt ----------------------------------------------------------------------------------

void BackwardsDeal::beginAttempt(BoardModel& model, RandomSource& random, const Options& options) {
  options_ = options;
  pairs_.clear();
  const auto& names = namesOf(options_);
  faceIndex_ = 0;
  if (options_.boardNumber > 2 && model.inPlayCount() != 144)
    faceIndex_ = random.range(0, static_cast<int>(names.size()) / 2);
  faceIndexAtStart_ = faceIndex_;
  returnWorkingTilesToPlay(model);
  for (TileId t : working_) model.setMatched(t, false);

  free_.reset(model.tileCount());
  for (TileId t : working_) free_.set(t, model.isFree(t));
  inPlayByFace_.clear();
  nameFaces_.clear();
  if (options_.initial) {
    for (const std::string& name : names) nameFaces_.push_back(model.faceId(name));
  } else {
    inPlayByFace_.resize(static_cast<size_t>(model.faceCount()));
    for (TileId t : working_) inPlayByFace_[model.state(t).face].insert(t);
  }
}

void BackwardsDeal::setAside(BoardModel& model, TileId a, TileId b) {
  for (TileId t : {a, b}) {
    model.setInPlay(t, false);
    model.setMatched(t, true);
    free_.set(t, false);
    if (!options_.initial) inPlayByFace_[model.state(t).face].erase(t);
  }
  // Only the tiles that the pair lay on or stood beside can have become free.
  for (TileId t : {a, b})
    for (TileId d : model.dependents(t))
      if (model.state(d).inPlay) free_.set(d, model.isFree(d));
  pairs_.emplace_back(a, b);
}

BackwardsDeal::PairStep BackwardsDeal::formPair(BoardModel& model, RandomSource& random) {
  PairStep step;
  const int n = free_.size();
  step.movable = n;
  int tries = 0;
  bool found = false;
  while (tries <= 99 && n >= 2 && !found) {
    // Two free tiles, one on the other: only one can ever go, so this attempt cannot finish.
    if (n == 2 && model.isOverlappingY(free_.at(0), free_.at(1))) tries = 2000;
    const int i = random.range(0, n);
    const int j = random.range(0, n);
    ++tries;
    const TileId a = free_.at(i), b = free_.at(j);
    if (i == j || !model.isFree(a) || !model.isFree(b)) continue;
    found = step.found = true;
    step.tries = tries;
    step.first = a;
    step.second = b;
    setAside(model, a, b);
    if (options_.initial) {
      const auto& names = namesOf(options_);
      FacePairDraw draw;
      if (!drawFacePair(names, faceIndex_, draw) || draw.first >= options_.pictureCount ||
          draw.second >= options_.pictureCount) {
        step.result = PairStep::Result::Broken;
        step.error = "the face list or the face set has no entry " + std::to_string(draw.second) + " (" +
                     std::to_string(names.size()) + " names, " + std::to_string(options_.pictureCount) + " pictures)";
        return step;
      }
      const FaceId face = nameFaces_[static_cast<size_t>(draw.first)];
      model.setFace(a, face, draw.first);
      model.setFace(b, face, draw.second);
    } else {
      // The first tile in play with a's face gives b its face and takes b's: the faces in play
      // stay the same. With none left, b already has a's face (every face is on an even number
      // of the tiles in play).
      auto& same = inPlayByFace_[model.state(a).face];
      if (!same.empty()) {
        const TileId x = *same.begin();
        const TileState bFace = model.state(b), xFace = model.state(x);
        model.setFace(b, xFace.face, xFace.picture);
        model.setFace(x, bFace.face, bFace.picture);
        same.erase(x);
        inPlayByFace_[bFace.face].insert(x);
        step.swapped = x;
      }
    }
  }
  step.tries = tries;
  step.found = found;
  // Among fewer than ten free tiles, a pair found late fails the attempt too.
  if ((!found && n <= 2) || (n < 10 && tries > 50)) step.result = PairStep::Result::Failed;
  return step;
}

void BackwardsDeal::finishAttempt(BoardModel& model) const {
  returnWorkingTilesToPlay(model);
  for (TileId t : working_) model.setMatched(t, false);
}

void BackwardsDeal::dealInListOrder(BoardModel& model, const std::vector<std::string>& names) const {
  if (names.empty()) return;
  int k = 0;
  for (TileId t : working_) {
    model.setFace(t, model.faceId(names[static_cast<size_t>(k)]), k);
    model.setMatched(t, false);
    k = (k + 1) % static_cast<int>(names.size());
  }
}

// ---- a whole deal at once ------------------------------------------------------------------------

BackwardsDeal::Outcome BackwardsDeal::deal(BoardModel& model, RandomSource& random, const Options& options,
                                           int& failedAttempts, std::string& error) {
  takeTilesInPlay(model);
  returnWorkingTilesToPlay(model);
  beginAttempt(model, random, options);
  while (model.inPlayCount() > 0) {
    const PairStep step = formPair(model, random);
    if (step.result == PairStep::Result::Broken) {
      error = step.error;
      return Outcome::Broken;
    }
    if (step.result == PairStep::Result::Failed) {
      if (++failedAttempts >= kMaxFailedAttempts) return Outcome::GaveUp;
      returnWorkingTilesToPlay(model);
      beginAttempt(model, random, options);
    }
  }
  finishAttempt(model);
  return Outcome::Dealt;
}

}  // namespace mahjong
