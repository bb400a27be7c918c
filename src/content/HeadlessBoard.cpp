// A game board dealt on its model alone.
#include "content/HeadlessBoard.h"

#include "board/DealRandom.h"
#include "tiles/TileNames.h"

namespace mahjong::content {

HeadlessBoard::HeadlessBoard(std::string xml, const Options& options) : xml_(std::move(xml)), options_(options) {}

HeadlessBoard::Outcome HeadlessBoard::run() {
  // Failed and GaveUp are as final as Dealt: another try needs a new HeadlessBoard.
  if (outcome_ != Outcome::Unfinished) return outcome_;
  BoardLayoutError error;
  auto layout = BoardLayout::parse(xml_, error);
  // When the parse fails, fromLayout is skipped, so error still holds the parse's reason;
  // otherwise it can take the model's.
  std::optional<BoardModel> model = layout ? BoardModel::fromLayout(*layout, error) : std::nullopt;
  if (!model) {
    error_ = std::move(error);
    return outcome_ = Outcome::Failed;
  }
  model_ = std::move(*model);
  // The game scene's face list; the standard face sets have a picture for every entry.
  static const std::vector<std::string> kNames = TileNames::standardNames();
  BackwardsDeal::Options o;
  o.initial = true;
  o.boardNumber = options_.board;
  // A pointer to the static list above, so it stays valid after run() returns.
  o.names = &kNames;
  o.pictureCount = static_cast<int>(kNames.size());
  // The seed is worked out from the built model and these options, so both must be complete by
  // now.
  DealRandom random(DealDifficulty::dealSeed(model_, o, options_.seed, options_.difficulty));
  std::string dealError;
  switch (deal_.deal(model_, random, o, failedAttempts_, dealError)) {
    case BackwardsDeal::Outcome::Dealt:
      return outcome_ = Outcome::Dealt;
    case BackwardsDeal::Outcome::GaveUp:
      // No error_ is set here; only the two Failed paths fill it.
      return outcome_ = Outcome::GaveUp;
    case BackwardsDeal::Outcome::Broken:
      break;
  }
  error_ = BoardLayoutError{dealError};
  return outcome_ = Outcome::Failed;
}

}  // namespace mahjong::content
