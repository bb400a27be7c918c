// The services settings file: its keys, its mistakes, and the file the build ships.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "services/ads/AdPlacementSettings.h"
#include "services/ads/ServiceSettings.h"
#include "support/SceneTest.h"

using mahjong::AdPlacementSettings;
using mahjong::ServiceSettings;

TEST(ServiceSettings, KeysValuesAndCommentsAreReadAndMistakesAreReportedWithTheirLine) {
  std::vector<std::string> problems;
  const ServiceSettings s = ServiceSettings::parse(
      "# comment\n"
      "ads.backend = test   # the test network\n"
      "ads.test.load_seconds=0.25\n"
      "ads.test.fill = no\n"
      "admob.android.banner_id =  ca-app/1 \n"
      "admob.android.rewarded_id =\n"
      "store.details_url = market://details\n"
      "app.package_id = org.example.game\n"
      "links.privacy_policy = https://example.org/legal#privacy\t# a page's part\n"
      "links.ads_info = https://example.org/ads#data#more\n"
      "rate.launches_per_prompt = 3\n"
      "\n"
      "ads.backend = admob\n"
      "ads.test.video_seconds = soon\n"
      "rate.launches_per_prompt = -1\n"
      "no equals sign\n"
      "links.unknown = x\n",
      problems);
  EXPECT_EQ(s.adsBackend, "test");
  EXPECT_EQ(s.testLoadSeconds, 0.25);
  EXPECT_FALSE(s.testFill);
  EXPECT_EQ(s.testVideoSeconds, 5.0) << "a bad value keeps the default";
  EXPECT_EQ(s.androidBannerId, "ca-app/1");
  // An empty value is a valid setting and is not among the problems below.
  EXPECT_EQ(s.androidRewardedId, "");
  EXPECT_EQ(s.rateLaunchesPerPrompt, 3);
  EXPECT_EQ(s.storePageUrl(), "market://details?id=org.example.game");
  // A comment starts at a "#" that begins the line or follows white space: an address keeps its fragment.
  EXPECT_EQ(s.privacyPolicyUrl, "https://example.org/legal#privacy");
  EXPECT_EQ(s.adsInfoUrl, "https://example.org/ads#data#more");
  // The whole list is compared, so one extra, missing or reordered message fails the test.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "line 13: ads.backend is none or test, not \"admob\"",
                          "line 14: ads.test.video_seconds needs seconds, not \"soon\"",
                          "line 15: rate.launches_per_prompt needs a whole number, not \"-1\"",
                          "line 16: \"no equals sign\" is not of the form key = value",
                          "line 17: unknown setting \"links.unknown\"",
                      }));
}

TEST(ServiceSettings, WithoutAStoreOrAPackageThereIsNoStorePage) {
  ServiceSettings s;
  // Both parts are needed. With either one empty the result is an empty string, not half an
  // address.
  EXPECT_EQ(s.storePageUrl(), "");
  s.storeDetailsUrl = "market://details";
  EXPECT_EQ(s.storePageUrl(), "") << "no package identifier";
}

// `parse` returns its settings and hands mistakes to the caller. `load`, tested here, also logs
// them and passes the ad ids on to the static `AdPlacementSettings`.
class ServiceSettingsFileTest : public testsupport::SceneTest {};

TEST_F(ServiceSettingsFileTest, TheShippedFileReadsWithoutAMistakeAndKeepsTheRewardedIdEmpty) {
  engine::Log::Capture log;
  const ServiceSettings& s = ServiceSettings::load(std::string(MAHJONG_TEST_DATA_DIR) + "/services.conf");
  // Mistakes in the file are logged with this prefix, so its absence means that every line was
  // understood. On failure the first captured line is printed to show what was wrong.
  EXPECT_FALSE(log.contains("ServiceSettings:")) << (log.lines().empty() ? "" : log.lines().front());
  EXPECT_EQ(s.adsBackend, "none") << "the desktop plays without ads unless asked";
  EXPECT_TRUE(s.androidRewardedId.empty());
  EXPECT_FALSE(s.androidBannerId.empty());
  EXPECT_EQ(AdPlacementSettings::AdMobAndroidBannerId, s.androidBannerId) << "the ids reach the ads";
  EXPECT_FALSE(s.consentWordingUrl.empty());
}

TEST_F(ServiceSettingsFileTest, AMissingFileLeavesTheDefaultsWithALogLine) {
  engine::Log::Capture log;
  const ServiceSettings& s = ServiceSettings::load("/nonexistent/services.conf");
  EXPECT_TRUE(log.contains("ServiceSettings: cannot read /nonexistent/services.conf"));
  // A missing file is not fatal: `load` still returns usable settings, with the ads off.
  EXPECT_EQ(s.adsBackend, "none");
  // This id is static and could hold a value from elsewhere, so the test checks that it is empty
  // after a failed load as well.
  EXPECT_TRUE(AdPlacementSettings::AdMobAndroidAppId.empty());
}
