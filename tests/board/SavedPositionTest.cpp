// Positions and steps as text: what is written reads back to the same position and steps on a
// fresh model of the board, and text that does not fit the board is refused with its reason,
// leaving the model as it was.
#include <gtest/gtest.h>

#include "board/ModelLayouts.h"
#include "board/SavedPosition.h"

using mahjong::BoardModel;
using mahjong::MoveHistory;
using mahjong::SavedPosition;
using testsupport::model;
using testsupport::setFaces;

namespace {
// The row without faces; each test sets its own or reads them from text.
BoardModel row() {
  return model(12, 2, {{"101010101010", std::string(12, '0')}});
}
}  // namespace

TEST(SavedPositionTest, APositionAndItsStepsReadBackOntoAFreshModelOfTheBoard) {
  BoardModel played = row();
  // Tiles 0 and 5 share the face "season" but have pictures 0 and 5, so a reader that mixed up
  // face and picture would be noticed.
  setFaces(played, {"season", "b", "c", "c", "b", "season"});
  const mahjong::BoardPosition start = played.position();
  for (mahjong::TileId t : {0, 5}) {
    played.setMatched(t, true);
    played.removeFromCells(t);
    played.setInPlay(t, false);
  }
  const MoveHistory::Step step = MoveHistory::difference(MoveHistory::Kind::Match, start, played.position());
  const std::string text = SavedPosition::write(played);
  const std::string stepText = SavedPosition::writeStep(step);

  BoardModel fresh = row();
  fresh.faceId("unrelated");  // a face table in another order must not matter
  SavedPosition reader;
  // The position is read before the step, with the same reader: writeStep() gets no model, so its
  // text can give faces only as numbers, and those need the list in the position's text.
  ASSERT_EQ(reader.read(text, fresh), std::nullopt);
  EXPECT_EQ(fresh.inPlayCount(), 4);
  for (mahjong::TileId t = 0; t < 6; ++t) {
    // Compared by value, because the extra face registered above can give the same face another id
    // in each model.
    EXPECT_EQ(fresh.faceValue(fresh.state(t).face), played.faceValue(played.state(t).face));
    EXPECT_EQ(fresh.state(t).picture, played.state(t).picture);
    EXPECT_EQ(fresh.state(t).inPlay, played.state(t).inPlay);
    EXPECT_EQ(fresh.state(t).inCells, played.state(t).inCells);
    EXPECT_EQ(fresh.state(t).matched, played.state(t).matched);
  }
  MoveHistory::Step back;
  ASSERT_EQ(reader.readStep(stepText, fresh, back), std::nullopt);
  MoveHistory history;
  // Recording counts the step as done without applying it, which fits the position just read. The
  // undo then puts tiles 0 and 5 back, from 4 in play to 6.
  history.record(back);
  history.undo(fresh);
  EXPECT_EQ(fresh.inPlayCount(), 6);
  EXPECT_TRUE(fresh.isFree(0));
  EXPECT_EQ(fresh.faceValue(fresh.state(0).face), "season");
}

TEST(SavedPositionTest, TextThatDoesNotFitTheBoardIsRefusedWithItsReasonAndChangesNothing) {
  BoardModel m = row();
  setFaces(m, {"a", "a", "b", "b", "c", "c"});
  const std::string good = SavedPosition::write(m);
  struct Case {
    std::string text, reason;
  };
  // The sizes in the reasons can be worked out. In the text with 5000 spaces each space starts
  // another state, so 5 + 5000 separators give 5006 states. A list of kMaxFaces commas has one
  // value more than commas, 1025, which is one past the limit of 1024.
  const Case cases[] = {
      {"", "not a saved position"},
      {"hello world and more", "not a saved position"},
      {"mahjong-position 2 tiles=6 faces=a states=0.0.6", "format 2; this game reads format 1"},
      {"mahjong-position 1 tiles=8 faces=,a states=0.1.6", "the position has 8 tiles and the board 6"},
      {"mahjong-position 1 tiles=6 faces=,a states=0.1.6 0.1.6", "one state for each of its 6 tiles"},
      {"mahjong-position 1 tiles=6 faces=,a states=0.1.6 0.1.6 0.1.6 0.1.6 0.1.6 0.9.6", "a face past the list"},
      {"mahjong-position 1 tiles=6 faces=,a states=0.1.6 0.1.6 0.1.6 0.1.6 0.1.6 0.1.8", "picture.face.flags"},
      {"mahjong-position 1 tiles=6 faces=,a states=0.1.6 0.1.6 0.1.6 0.1.6 0.1.6 x.1.6", "picture.face.flags"},
      {"mahjong-position 1 tiles=6 faces=,a states=0.1.6 0.1.6 0.1.6 0.1.6 0.1.6 0.1.6" + std::string(5000, ' ') + "0",
       "gives 5006 states and the board has 6 tiles"},
      {"mahjong-position 1 tiles=6 faces=" + std::string(SavedPosition::kMaxFaces, ',') +
           " states=0.1.6 0.1.6 0.1.6 0.1.6 0.1.6 0.1.6",
       "the face list has 1025 values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SavedPosition reader;
    // Every case reads into the same model, so a change left by one refusal would show in the
    // comparison with the good text.
    const auto error = reader.read(c.text, m);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    EXPECT_EQ(SavedPosition::write(m), good) << "the model is as it was";
  }
  SavedPosition reader;
  // A good position is read first, so that the steps below are refused for their own text and not
  // for want of a face list.
  ASSERT_EQ(reader.read(good, m), std::nullopt);
  MoveHistory::Step step;
  // In order: an unknown kind, no changes, a tile past the board, a change without its later
  // state, and face 7 where the list ends at 3. Then come 4294967296, which would turn into tile 0
  // if cut to 32 bits, a negative tile, and seven changes on a board of six tiles.
  for (const char* bad : {"jump 0:0.1.6:0.1.1", "match", "match 99:0.1.6:0.1.1", "match 0:0.1.6", "match 0:0.7.6:0.1.1",
                          "match 4294967296:0.1.6:0.1.1", "match -1:0.1.6:0.1.1",
                          "shuffle 0:0.1.6:0.1.6 1:0.1.6:0.1.6 2:0.1.6:0.1.6 3:0.1.6:0.1.6 4:0.1.6:0.1.6 "
                          "5:0.1.6:0.1.6 0:0.1.6:0.1.6"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(reader.readStep(bad, m, step));
  }
}
