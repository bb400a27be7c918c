// The command line's choice of the ad network.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using mahjong::app::parseCommandLine;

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
  EXPECT_EQ(error, "--ads needs none or test");
}
