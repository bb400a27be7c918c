// Numbers, clocks, lists and counts are written the way the language writes them, from its own
// catalogue: the thousands separator, the clock's pattern, the words that join a list, the plural.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameTexts.h"
#include "text/Texts.h"

using mahjong::Texts;

namespace {
struct BackToEnglish {
  ~BackToEnglish() { testsupport::useGameEnglish(); }
};
}  // namespace

TEST(TextsFormatTest, EachLanguageWritesNumbersClocksListsAndCountsItsOwnWay) {
  BackToEnglish after;
  const std::string nbsp = "\u00a0";
  struct Case {
    const char* language;
    std::string bigNumber, clockHours, list, moves1, moves2, moves0;
  } cases[] = {
      {"en", "12,345,678", "01:02:05", "SDL2, SQLite and libcurl", "1 move", "2 moves", "0 moves"},
      {"de", "12.345.678", "01:02:05", "SDL2, SQLite und libcurl", "1 Zug", "2 Züge", "0 Züge"},
      {"es", "12.345.678", "01:02:05", "SDL2, SQLite y libcurl", "1 jugada", "2 jugadas", "0 jugadas"},
      // French: a space between the thousands, and the singular for none.
      {"fr", "12" + nbsp + "345" + nbsp + "678", "01:02:05", "SDL2, SQLite et libcurl", "1 coup", "2 coups", "0 coup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(Texts::use(testsupport::gameLocaleDirectory(), c.language));
    EXPECT_EQ(Texts::number(12345678), c.bigNumber);
    EXPECT_EQ(Texts::number(4711), "4711") << "four digits stay whole";
    EXPECT_EQ(Texts::number(-12345678), "-" + c.bigNumber);
    EXPECT_EQ(Texts::clock(205), "03:25");
    EXPECT_EQ(Texts::clock(3725), c.clockHours);
    EXPECT_EQ(Texts::clock(-4), "00:00") << "never a negative time";
    EXPECT_EQ(Texts::list({"SDL2", "SQLite", "libcurl"}), c.list);
    EXPECT_EQ(Texts::list({"SDL2"}), "SDL2");
    EXPECT_EQ(Texts::plural("bar.counts.moves", 1), c.moves1);
    EXPECT_EQ(Texts::plural("bar.counts.moves", 2), c.moves2);
    EXPECT_EQ(Texts::plural("bar.counts.moves", 0), c.moves0);
  }
}

TEST(TextsFormatTest, WithoutACatalogueTheClockIsStillReadable) {
  BackToEnglish after;
  Texts::reset();
  EXPECT_EQ(Texts::clock(205), "03:25");
  EXPECT_EQ(Texts::clock(36000), "10:00:00");
  EXPECT_EQ(Texts::number(12345), "12345");
}
