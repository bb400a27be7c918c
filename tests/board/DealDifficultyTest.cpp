// The deals' difficulty: ratings that never change, Relaxed deals rated easier than Hard ones of
// the same board and number, the Standard deal the game number's own, and the command line's
// --difficulty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "board/DealDifficulty.h"
#include "board/DealRandom.h"
#include "content/BoardsLoader.h"
#include "tiles/TileNames.h"

using mahjong::BackwardsDeal;
using mahjong::BoardModel;
using mahjong::DealDifficulty;
using mahjong::Difficulty;

namespace {

// An undealt model with the options to deal it, so one board can be dealt many times from
// different seeds.
struct Board {
  BoardModel undealt;
  BackwardsDeal::Options options;
};

// Board numbers count from 1 and the loaded list from 0, so board 3 is read with at(2); a number
// outside the list throws.
Board board(int number) {
  // Static because options.names keeps a pointer to this list, which must outlive every Board
  // returned.
  static const std::vector<std::string> names = mahjong::TileNames::standardNames();
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  mahjong::BoardLayoutError error;
  auto layout = mahjong::BoardLayout::parse(boards.at(static_cast<size_t>(number - 1)).xmlTextData, error);
  EXPECT_TRUE(layout) << error.message;
  Board b{*BoardModel::fromLayout(*layout, error), {}};
  b.options.boardNumber = number;
  b.options.names = &names;
  b.options.pictureCount = static_cast<int>(names.size());
  return b;
}

// Deals a copy of the undealt model with a generator started afresh from the seed. Nothing carries
// over between calls, so two calls with the same board and seed can be compared directly.
BoardModel dealWith(const Board& b, uint64_t seed) {
  BoardModel m = b.undealt;
  mahjong::DealRandom random(seed);
  BackwardsDeal deal;
  int failed = 0;
  std::string error;
  EXPECT_EQ(deal.deal(m, random, b.options, failed, error), BackwardsDeal::Outcome::Dealt) << error;
  return m;
}

}  // namespace

TEST(DealDifficultyTest, RatingsAndTheDealsChosenByThemAreTheSameOnEveryRun) {
  const Board turtle = board(3);
  for (uint64_t game : {1u, 42u}) {
    const BoardModel m = dealWith(turtle, game);
    EXPECT_EQ(DealDifficulty::rate(m), DealDifficulty::rate(m));
    for (Difficulty d : {Difficulty::Relaxed, Difficulty::Hard}) {
      // The choice for a difficulty comes back as a seed, which goes through the same dealWith as
      // a plain game number.
      const uint64_t seed = DealDifficulty::dealSeed(turtle.undealt, turtle.options, game, d);
      EXPECT_EQ(seed, DealDifficulty::dealSeed(turtle.undealt, turtle.options, game, d));
      EXPECT_NE(seed, game);
      // Compares two separate deals, not one model with itself, so it covers the dealing as well
      // as the choice of the seed.
      EXPECT_EQ(dealWith(turtle, seed).position(), dealWith(turtle, seed).position());
    }
    EXPECT_EQ(DealDifficulty::dealSeed(turtle.undealt, turtle.options, game, Difficulty::Standard), game)
        << "the Standard deal is the game number's own";
  }
}

// A higher rating means an easier deal. Relaxed against Hard is a strict order, while Standard,
// which is not chosen by rating, is compared with some slack.
TEST(DealDifficultyTest, AHardDealIsRatedHarderThanARelaxedOneOfTheSameBoard) {
  for (int number : {3, 4, 9, 24}) {  // the turtle, the pyramid, the twin towers, the dragon
    const Board b = board(number);
    for (uint64_t game : {1u, 2u, 3u}) {
      SCOPED_TRACE("board " + std::to_string(number) + ", game " + std::to_string(game));
      const double relaxed =
          DealDifficulty::rate(dealWith(b, DealDifficulty::dealSeed(b.undealt, b.options, game, Difficulty::Relaxed)));
      const double standard = DealDifficulty::rate(dealWith(b, game));
      const double hard =
          DealDifficulty::rate(dealWith(b, DealDifficulty::dealSeed(b.undealt, b.options, game, Difficulty::Hard)));
      EXPECT_LT(hard, relaxed);
      // With a Standard deal rated 2.0, the Hard one may reach 2.25 and the Relaxed one may fall
      // to 1.75, as long as Hard stays below Relaxed.
      EXPECT_LE(hard, standard + 0.25);
      EXPECT_GE(relaxed, standard - 0.25);
    }
  }
}

TEST(DealDifficultyTest, TheCommandLineNamesADifficultyOrSaysWhatItTakes) {
  struct Case {
    std::vector<std::string> args;
    std::string difficulty;  // as parsed
    std::string error;       // non-empty: refused with it
  };
  // Without the option the difficulty stays empty instead of becoming "standard". Names are
  // matched by case, so "Hard" is refused, and a missing value gets the message without the quoted
  // part.
  const Case cases[] = {
      {{}, "", ""},
      {{"--difficulty", "relaxed"}, "relaxed", ""},
      {{"--difficulty", "standard"}, "standard", ""},
      {{"--difficulty", "hard"}, "hard", ""},
      {{"--difficulty", "Hard"}, "", "--difficulty needs relaxed, standard or hard, not 'Hard'"},
      {{"--difficulty", "easy"}, "", "--difficulty needs relaxed, standard or hard, not 'easy'"},
      {{"--difficulty"}, "", "--difficulty needs relaxed, standard or hard"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto parsed = mahjong::app::parseCommandLine(c.args, error);
    if (!c.error.empty()) {
      EXPECT_FALSE(parsed);
      EXPECT_EQ(error, c.error);
    } else {
      ASSERT_TRUE(parsed) << error;
      EXPECT_EQ(parsed->difficulty, c.difficulty);
    }
  }
  // Each name must parse back to its own difficulty, so name() and parse() have to be changed
  // together.
  for (Difficulty d : {Difficulty::Relaxed, Difficulty::Standard, Difficulty::Hard})
    EXPECT_EQ(DealDifficulty::parse(DealDifficulty::name(d)), d);
}
