// Reading layout documents: the clean-up of layer text, rows, sizes, and every fault a content
// author can make.
#include <gtest/gtest.h>

#include "board/BoardLayout.h"

using mahjong::BoardLayout;
using mahjong::BoardLayoutError;

namespace {
// Builds a document from its parts, with one layer element per string, in order. The parts go in
// as they are, without escaping, so a test can pass padded or malformed numbers; an empty list
// gives a document without a layer element.
std::string doc(const std::string& width, const std::string& height, const std::vector<std::string>& layers) {
  std::string x = "<board><width>" + width + "</width><height>" + height + "</height>";
  for (const auto& l : layers) x += "<layer>" + l + "</layer>";
  return x + "</board>";
}
}  // namespace

// A tab is removed together with one whitespace character directly before it, scanning from the
// left. In "\n\t\t10" the line break uses up the first tab, so the second stays; with a third tab,
// the second and third form a pair of their own and "10" is left. Spaces with no tab after them
// stay, so the tile in "  10" moves from column 0 to column 2.
TEST(BoardLayoutTest, TheCleanUpDropsLineBreaksAndWhitespaceBeforeATabOnly) {
  struct Case {
    const char* text;
    const char* cleaned;
  };
  const Case cases[] = {
      {"\n10+\r\n00\n", "10+00"},
      {"\n\t10+\n\t00\n", "10+00"},    // a line break and one tab go together
      {"\n\t\t10", "\t10"},            // the second tab has nothing before it to go with
      {"\n\t\t\t10", "10"},            // line break + tab, then tab + tab
      {"\n  10+\n  00", "  10+  00"},  // spaces stay and shift the columns
      {" \t1", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(BoardLayout::cleanLayerText(c.text), c.cleaned) << c.text;
}

// The separator counts even at the end of the text: "10+00+" gives a third, empty row.
TEST(BoardLayoutTest, RowsSplitAtEveryPlusAndOnlyTheFirstWidthCharactersOfTheFirstHeightRowsCount) {
  EXPECT_EQ(BoardLayout::splitRows("10+00+"), (std::vector<std::string>{"10", "00", ""}));
  BoardLayoutError e;
  // The cleaned layer has the rows 101, 001 and 111. A board of two by two reads 10 and 00 from
  // them, which leaves one tile at row 0, column 0. The padded sizes show that whitespace around a
  // number is accepted.
  auto layout = BoardLayout::parse(doc(" 2 ", "\n2\n", {"\n101+\n001+\n111"}), e);
  ASSERT_TRUE(layout) << e.message;
  EXPECT_EQ(layout->width, 2);
  EXPECT_EQ(layout->height, 2);
  // An empty result means no fault, so surplus characters and rows pass here.
  EXPECT_FALSE(layout->checkLayerRows(0));
  EXPECT_EQ(layout->tileCount(), 1);  // the third character and the third row are not read
  EXPECT_TRUE(layout->isTileAt(0, 0, 0));
}

// parse answers a fault with an empty result and fills the BoardLayoutError passed to it. These
// texts fail on structure or size; faults in the cells are left to validate, which later tests
// cover.
TEST(BoardLayoutTest, EveryFaultInADocumentIsReportedNotThrown) {
  struct Case {
    std::string name, text, message;
  };
  // Sizes are refused in two stages. "two", "2.5" and "+4" do not count as integers at all, while
  // -2, 0, 61 and 99999999 are integers outside the allowed range, whose upper end for a width is
  // 60. Sixteen layers are one more than the limit.
  const std::vector<Case> cases = {
      {"not well-formed", "<board><width>2</width>", "not well-formed XML"},
      {"no board element", "<layout><width>2</width></layout>", "no \"board\" element"},
      {"no width", "<board><height>2</height><layer>10+00</layer></board>", "no \"width\" element"},
      {"no height", "<board><width>2</width><layer>10+00</layer></board>", "no \"height\" element"},
      {"width not an integer", doc("two", "2", {"10+00"}), "\"width\" is not an integer"},
      {"height not an integer", doc("2", "2.5", {"10+00"}), "\"height\" is not an integer"},
      {"a negative width", doc("-2", "2", {"10+00"}), "between 1 and"},
      {"a huge height", doc("2", "99999999", {"10+00"}), "between 1 and"},
      {"no layers", doc("2", "2", {}), "no \"layer\" element"},
      {"a width with a plus sign", doc("+4", "2", {"1010+0000"}), "\"width\" is not an integer"},
      {"a width of 0", doc("0", "2", {"10+00"}), "\"width\" must be between 1 and"},
      {"a height of 0", doc("2", "0", {"10+00"}), "\"height\" must be between 1 and"},
      {"wider than a screen shows", doc("61", "2", {"10+00"}), "between 1 and 60, not 61"},
      {"more layers than are looked at", doc("2", "2", std::vector<std::string>(16, "10+00")), "at most 15"},
      {"two root elements", doc("4", "2", {"1010+0000"}) + doc("4", "2", {"1010+0000"}), "more than one root"},
  };
  for (const auto& c : cases) {
    BoardLayoutError e;
    EXPECT_FALSE(BoardLayout::parse(c.text, e)) << c.name;
    // Looks for a fragment, so the wording around it may change without breaking the test.
    EXPECT_NE(e.message.find(c.message), std::string::npos) << c.name << ": " << e.message;
  }
}

// These documents parse and then fail in validate. The error's layer and row count from 0 but its
// message counts from 1: layer 0, row 1 is written as row 2 of layer 1. With too few rows, the row
// given is the first one absent. A fault of the whole board, such as 2 + 1 = 3 tiles, has -1 for
// both.
TEST(BoardLayoutTest, ShortRowsAndOddOrEmptyBoardsFailValidationWithTheirPlace) {
  struct Case {
    std::string name, text, message;
    int layer, row;
  };
  const std::vector<Case> cases = {
      {"too few rows", doc("2", "2", {"10+00", "10"}), "has 1 rows", 1, 1},
      {"a short row", doc("4", "2", {"1010+00"}), "row 2 of layer 1 has 2 characters", 0, 1},
      {"an odd count", doc("4", "2", {"1010+0000", "1000+0000"}), "3 tiles", -1, -1},
      {"no tiles", doc("2", "2", {"00+00"}), "no tiles", -1, -1},
  };
  for (const auto& c : cases) {
    BoardLayoutError e;
    auto layout = BoardLayout::parse(c.text, e);
    ASSERT_TRUE(layout) << c.name << ": " << e.message;
    auto error = layout->validate();
    ASSERT_TRUE(error) << c.name;
    EXPECT_NE(error->message.find(c.message), std::string::npos) << c.name << ": " << error->message;
    EXPECT_EQ(error->layer, c.layer) << c.name;
    EXPECT_EQ(error->row, c.row) << c.name;
  }
}

TEST(BoardLayoutTest, ALayoutWhoseTilesCannotAllBeTakenInPairsIsRefusedWithTheTileLeftAlone) {
  // Whatever faces a deal gives, the tiles must leave the board two free ones at a time; a layout
  // that always ends with one free tile over others can never be dealt.
  struct Case {
    std::string name, text;
    bool refused;
    int layer, row, column;  // the tile left free alone
  };
  // In the tower of three, the top tile goes with the lone one at column 4; the two tiles left are
  // stacked, and the upper of them, on layer 1, is the one named. With two lone tiles beside a
  // stack of two, the top goes with one and the bottom with the other, so nothing is left.
  const std::vector<Case> cases = {
      {"two tiles stacked exactly", doc("2", "2", {"10+00", "10+00"}), true, 1, 0, 0},
      {"the same, its width written \" 2 \"", doc(" 2 ", "2", {"10+00", "10+00"}), true, 1, 0, 0},
      {"a tower of three beside a lone tile", doc("6", "2", {"100010+000000", "100000+000000", "100000+000000"}), true,
       1, 0, 0},
      {"a stack of two beside two lone tiles: the top goes with a lone one",
       doc("10", "2", {"1000100010+0000000000", "1000000000+0000000000"}), false, -1, -1, -1},
      {"a row of four", doc("8", "2", {"10101010+00000000"}), false, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardLayoutError e;
    auto layout = BoardLayout::parse(c.text, e);
    ASSERT_TRUE(layout) << e.message;
    // The tile counts are even and no two tiles share a cell, so validate finds nothing and a
    // refusal comes from checkDealable alone.
    EXPECT_FALSE(layout->validate()) << "the model can still be built of it";
    const auto error = layout->checkDealable();
    // An accepted layout has no error to look into, so the -1 values in its case are not compared.
    if (!c.refused) {
      EXPECT_FALSE(error) << error->message;
      continue;
    }
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("cannot all be taken in pairs"), std::string::npos) << error->message;
    EXPECT_EQ(error->layer, c.layer);
    EXPECT_EQ(error->row, c.row);
    EXPECT_EQ(error->column, c.column);
  }
}

// A tile takes two by two cells, and its 1 marks the top left one. Tiles at row 0, column 1 and
// row 1, column 0 both take the cell at row 1, column 1, and the second lies south-west of the
// first. The error gives the earlier tile's place counted from 0, its message counted from 1.
TEST(BoardLayoutTest, ASharedCellIsNamedByItsDirectionFromTheEarlierTileWithItsPlace) {
  struct Case {
    std::vector<std::string> rows;
    const char* message;  // the start of the message; empty: accepted
    int row, column;
  };
  const std::vector<Case> cases = {
      {{"11000", "00000", "00000", "00000"}, "Invalid tile on the E direction of the tile at row 1, column 1", 0, 0},
      {{"00000", "10000", "10000", "00000"}, "Invalid tile on the S direction of the tile at row 2, column 1", 1, 0},
      {{"10000", "01000", "00000", "00000"}, "Invalid tile on the SE direction", 0, 0},
      {{"01000", "10000", "00000", "00000"}, "Invalid tile on the SW direction of the tile at row 1, column 2", 0, 1},
      {{"00100", "00000", "00010", "00000"}, "", -1, -1},  // half a tile off, two rows down: apart
      {{"10100", "00000", "01010", "00000"}, "", -1, -1},
  };
  for (const auto& c : cases) {
    std::string layer;
    for (size_t r = 0; r < c.rows.size(); ++r) layer += (r ? "+" : "") + c.rows[r];
    SCOPED_TRACE(layer);
    BoardLayoutError e;
    // An empty layer goes below, so the layer under test has index 1 and a wrongly reported layer
    // 0 would show.
    auto layout = BoardLayout::parse(doc("5", "4", {"0000000000+0000000000+0000000000+0000000000", layer}), e);
    ASSERT_TRUE(layout) << e.message;
    const auto found = layout->validate();
    if (*c.message == '\0') {
      EXPECT_FALSE(found) << found->message;
    } else {
      ASSERT_TRUE(found);
      // rfind with position 0 can match at the start alone, so this is a prefix test.
      EXPECT_EQ(found->message.rfind(c.message, 0), 0u) << found->message;
      EXPECT_EQ(found->layer, 1);
      EXPECT_EQ(found->row, c.row);
      EXPECT_EQ(found->column, c.column);
    }
  }
}

// A tile needs the cell to its right and the ones below: at column 2 of a board 3 wide it would
// need column 3, and at row 2 of a board 3 high it would need row 3, so both are refused.
TEST(BoardLayoutTest, CellsHoldOnlyZeroOrOneAndATileMustNotHangPastAnEdge) {
  struct Case {
    std::string name, width, height, layer, message;
    int row, column;
  };
  // The control character's text is split in two because a hex escape takes in as many hex digits
  // as follow; unsplit, the 0 after \x01 would become part of it.
  const std::vector<Case> cases = {
      {"a letter", "4", "2", "1x10+0000", "row 1 of layer 1 has \"x\" at column 2", 0, 1},
      {"a space", "4", "2", "10 0+0000", "has a space at column 3", 0, 2},
      {"a control character", "4", "2",
       "1010+00\x01"
       "0",
       "has the byte 0x01 at column 3", 1, 2},
      {"the last column", "3", "2", "101+000", "the tile at row 1, column 3 of layer 1 hangs past the right edge", 0,
       2},
      {"the last row", "4", "3", "1000+0000+0010", "row 3, column 3 of layer 1 hangs past the bottom edge", 2, 2},
  };
  for (const auto& c : cases) {
    BoardLayoutError e;
    auto layout = BoardLayout::parse(doc(c.width, c.height, {c.layer}), e);
    ASSERT_TRUE(layout) << c.name << ": " << e.message;
    const auto found = layout->validate();
    ASSERT_TRUE(found) << c.name;
    EXPECT_NE(found->message.find(c.message), std::string::npos) << c.name << ": " << found->message;
    EXPECT_EQ(found->row, c.row) << c.name;
    EXPECT_EQ(found->column, c.column) << c.name;
  }
  // Beyond the width and the height nothing is read, so nothing there is refused.
  BoardLayoutError e;
  // The letters start at column 4, the first one past the width. What is read is 1010 over 0000:
  // two tiles and no fault.
  auto layout = BoardLayout::parse(doc("4", "2", {"1010xx1+0000+junk"}), e);
  ASSERT_TRUE(layout);
  EXPECT_FALSE(layout->validate());
}
