// The game's command line: what it accepts, and the mistakes it refuses with a message naming the flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

using mahjong::app::parseCommandLine;

namespace {
// Feeds argument lists to parseCommandLine and checks both outcomes: a result holding the parsed
// values, or an empty one with a message in the caller's error string. Most lists are written as
// one line, which split cuts at each space; braced lists are used where an argument is empty or
// comes from a loop. The lists hold no program name. The refusal table matches fragments of
// messages, while the advertising test compares whole ones, so a changed wording breaks that test
// first.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> args;
  size_t from = 0;
  // With <= an empty line still gives one empty argument. "--board 0" has 9 characters: the last
  // piece starts at 8, from becomes 10 and the loop ends.
  while (from <= line.size()) {
    size_t space = line.find(' ', from);
    // Without this, npos + 1 would wrap to 0 and the loop would start over for ever.
    if (space == std::string::npos) space = line.size();
    args.push_back(line.substr(from, space - from));
    from = space + 1;
  }
  return args;
}
}  // namespace

TEST(CommandLine, RefusesNumbersOutOfRangeOrNotFiniteNamingTheFlag) {
  struct Case {
    std::vector<std::string> args;
    const char* message;  // a fragment of the error
  };
  // 4294967297 is 2^32 + 1, which would pass as board 1 if it were cut to 32 bits. 1e999 is beyond
  // a double's range. The bad --game values come with --board 3, because --game alone is refused
  // for another reason.
  const Case cases[] = {
      {split("--board 4294967297"), "--board needs a board number from 1 to 100000"},
      {split("--board 0"), "--board needs a board number"},
      {split("--board +3"), "--board needs a board number"},
      {split("--seconds nan"), "--seconds needs a number of seconds from 0 to 86400"},
      {split("--seconds inf"), "--seconds needs a number of seconds"},
      {split("--seconds 1e999"), "--seconds needs a number of seconds"},
      {split("--seconds -1"), "--seconds needs a number of seconds"},
      {split("--frames 99999999999"), "--frames needs a number of frames"},
      {split("--screenshot-at nan shot.png"), "--screenshot-at needs seconds from 0 to 86400 first"},
      {split("--dpi nan"), "--dpi needs a screen density from 1 to 2000"},
      {split("--dpi 0"), "--dpi needs a screen density"},
      {split("--seed -5"), "--seed needs a whole number"},
      {split("--board 3 --game 0"), "--game needs a game number from 1 to 999999999"},
      {split("--board 3 --game 1000000000"), "--game needs a game number from 1 to 999999999"},
      {split("--board 3 --game 12x"), "--game needs a game number"},
      {split("--game 12"), "--game needs --board"},
      {split("--window 24000x24000"), "--window 24000x24000 is larger than a screen can be"},
      {split("--window 12x"), "--window needs a size like 1280x800"},
      {split("--safe-area 0,0,2000,800"), "--safe-area must lie inside the 1280x800 window"},
      {split("--safe-area -5,0,100,100"), "--safe-area needs X,Y,W,H in pixels"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
      {split("--board"), "--board needs a board number"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left by the case before cannot satisfy the
    // search.
    std::string error;
    EXPECT_FALSE(parseCommandLine(c.args, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
  }
}

// Values sit on their limits: the seed is 2^64 - 1, and the safe area's 90 + 8102 = 8192 ends
// exactly at the window's right edge.
TEST(CommandLine, AcceptsTheDocumentedFormsAtTheirLimits) {
  std::string error;
  auto o = parseCommandLine(
      split("--board 24 --game 999999999 --seed 18446744073709551615 --seconds 86400 --frames 0 --window "
            "8192x4320 --safe-area 90,0,8102,4320 --dpi 2000 --verbose --data-dir d"),
      error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->board, 24);
  EXPECT_EQ(o->game, 999999999);
  EXPECT_EQ(*o->seed, 18446744073709551615u);
  EXPECT_EQ(*o->seconds, 86400);
  EXPECT_EQ(o->windowWidth, 8192);
  EXPECT_EQ(o->windowHeight, 4320);
  EXPECT_TRUE(o->verbose);
  EXPECT_EQ(o->dataDir, "d");
  // A safe area given before the window it lies in is checked against that window.
  EXPECT_TRUE(parseCommandLine(split("--safe-area 90,0,2250,1080 --window 2340x1080"), error)) << error;
}

TEST(CommandLine, TheAdNetworkIsNoneOrTestAndOtherwiseTheSettingsFilesChoice) {
  std::string error;
  auto plain = parseCommandLine({"--headless"}, error);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->ads, "") << "the settings file decides";
  for (const char* backend : {"none", "test"}) {
    auto o = parseCommandLine({"--ads", backend}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->ads, backend);
  }
  EXPECT_FALSE(parseCommandLine({"--ads", "admob"}, error));
  EXPECT_EQ(error, "--ads needs none or test, not 'admob'");
  EXPECT_FALSE(parseCommandLine({"--ads"}, error));
  // The string still held the 'admob' message, so equality also shows that a new error replaces
  // the old one.
  EXPECT_EQ(error, "--ads needs none or test");
}

TEST(CommandLine, TheLanguageIsAShippedCodeAndAnUnknownOneIsRefusedWithTheKnownOnes) {
  std::string error;
  struct Case {
    const char* given;
    const char* code;
  } accepted[] = {{"en", "en"}, {"zh-Hans", "zh-Hans"}, {"zh_hant", "zh-Hant"}, {"PT-br", "pt-BR"}, {"de", "de"}};
  // Letter case and an underscore for the hyphen are forgiven, but the result carries the shipped
  // spelling.
  for (const Case& c : accepted) {
    auto o = parseCommandLine({"--language", c.given}, error);
    ASSERT_TRUE(o) << c.given << ": " << error;
    EXPECT_EQ(o->language, c.code);
  }
  EXPECT_EQ(parseCommandLine({"--headless"}, error)->language, "") << "the options' choice, else the device's";
  // A bare "zh" or another region of a shipped language is not mapped to a near match.
  for (const char* unknown : {"xx", "pt-PT", "zh", ""}) {
    EXPECT_FALSE(parseCommandLine({"--language", unknown}, error)) << unknown;
    EXPECT_NE(error.find("not '" + std::string(unknown) + "'"), std::string::npos) << error;
    EXPECT_NE(error.find("en, zh-Hans, zh-Hant, ja, ko, es, pt-BR, fr, de, it, ru"), std::string::npos) << error;
  }
}
