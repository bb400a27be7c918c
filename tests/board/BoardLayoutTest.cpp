// Reading layout documents: the clean-up of layer text, rows, sizes, and every fault a content
// author can make.
#include <gtest/gtest.h>

#include "board/BoardLayout.h"

using mahjong::BoardLayout;
using mahjong::BoardLayoutError;

namespace {
std::string doc(const std::string& width, const std::string& height, const std::vector<std::string>& layers) {
  std::string x = "<board><width>" + width + "</width><height>" + height + "</height>";
  for (const auto& l : layers) x += "<layer>" + l + "</layer>";
  return x + "</board>";
}
}  // namespace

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

TEST(BoardLayoutTest, RowsSplitAtEveryPlusAndOnlyTheFirstWidthCharactersOfTheFirstHeightRowsCount) {
  EXPECT_EQ(BoardLayout::splitRows("10+00+"), (std::vector<std::string>{"10", "00", ""}));
  BoardLayoutError e;
  auto layout = BoardLayout::parse(doc(" 2 ", "\n2\n", {"\n101+\n001+\n111"}), e);
  ASSERT_TRUE(layout) << e.message;
  EXPECT_EQ(layout->width, 2);
  EXPECT_EQ(layout->height, 2);
  EXPECT_FALSE(layout->checkLayerRows(0));
  EXPECT_EQ(layout->tileCount(), 1);  // the third character and the third row are not read
  EXPECT_TRUE(layout->isTileAt(0, 0, 0));
}

TEST(BoardLayoutTest, EveryFaultInADocumentIsReportedNotThrown) {
  struct Case {
    std::string name, text, message;
  };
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
  };
  for (const auto& c : cases) {
    BoardLayoutError e;
    EXPECT_FALSE(BoardLayout::parse(c.text, e)) << c.name;
    EXPECT_NE(e.message.find(c.message), std::string::npos) << c.name << ": " << e.message;
  }
}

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
    auto error = layout->validate(false);
    ASSERT_TRUE(error) << c.name;
    EXPECT_NE(error->message.find(c.message), std::string::npos) << c.name << ": " << error->message;
    EXPECT_EQ(error->layer, c.layer) << c.name;
    EXPECT_EQ(error->row, c.row) << c.name;
  }
}

TEST(BoardLayoutTest, TheDebugCheckNamesTheDirectionOfTheSharedCellAndTheRow) {
  struct Case {
    std::vector<std::string> rows;
    const char* message;  // empty: accepted
    int row;
  };
  const std::vector<Case> cases = {
      {{"1100", "0000", "0000"}, "Invalid tile on the NE direction", 0},
      {{"0000", "1000", "1000"}, "Invalid tile  on the SW direction", 1},
      {{"1000", "0100", "0000"}, "Invalid tile  on the SE direction", 0},
      {{"1010", "0000", "0101"}, "", -1},  // half a tile off on the next layer row is fine
      {{"0000", "0000", "0011"}, "", -1},  // the last row has no next row and is not checked
  };
  for (const auto& c : cases) {
    std::string layer;
    for (size_t r = 0; r < c.rows.size(); ++r) layer += (r ? "+" : "") + c.rows[r];
    BoardLayoutError e;
    auto layout = BoardLayout::parse(doc("4", "3", {layer}), e);
    ASSERT_TRUE(layout);
    std::optional<BoardLayoutError> found;
    for (int r = 0; r < 3 && !found; ++r) found = layout->debugCheckRow(0, r);
    if (*c.message == '\0') {
      EXPECT_FALSE(found) << layer << ": " << found->message;
    } else {
      ASSERT_TRUE(found) << layer;
      EXPECT_EQ(found->message, c.message);
      EXPECT_EQ(found->row, c.row);
    }
  }
}
