// The language a device prefers, in the shapes devices name them, matched to a shipped one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Languages.h"

using mahjong::Languages;

TEST(LanguagesTest, ADevicesLanguageFindsTheClosestShippedOne) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"en", "en"},         {"en-US", "en"},      {"en_GB.UTF-8", "en"},     {"de-CH", "de"},
      {"de_DE@euro", "de"}, {"FR-ca", "fr"},      {"pt", "pt-BR"},           {"pt-PT", "pt-BR"},
      {"pt_BR", "pt-BR"},   {"zh", "zh-Hans"},    {"zh-CN", "zh-Hans"},      {"zh-SG", "zh-Hans"},
      {"zh-TW", "zh-Hant"}, {"zh-HK", "zh-Hant"}, {"zh-Hant-HK", "zh-Hant"}, {"zh_Hans_CN", "zh-Hans"},
      {"ja-JP", "ja"},      {"ko-KR", "ko"},      {"ru-RU", "ru"},           {"es-419", "es"},
      {"it", "it"},         {"nl-BE", "nl"},      {"pl_PL", "pl"},           {"tr-TR", "tr"},
  };
  // Region, case, underscores, encoding and modifier may all differ, so "en_GB.UTF-8" comes down
  // to "en". For Chinese the region picks the script: "zh-TW" gives "zh-Hant", while bare "zh"
  // gives "zh-Hans".
  for (auto [device, shipped] : cases) {
    auto found = Languages::closest(device);
    // The assert ends the test here, before an empty result could be dereferenced below.
    ASSERT_TRUE(found) << device;
    EXPECT_EQ(*found, shipped) << device;
  }
  for (const char* unknown : {"", "xx", "tlh-Latn", "-"}) EXPECT_FALSE(Languages::closest(unknown)) << unknown;

  // Preferences are taken in order: "tlh" and "sv-SE" match nothing, so "de-AT" decides before
  // "fr" counts. An empty list, or one without a match, gives "en".
  EXPECT_EQ(Languages::choose({"tlh", "sv-SE", "de-AT", "fr"}), "de") << "the first one that is close";
  EXPECT_EQ(Languages::choose({}), "en");
  EXPECT_EQ(Languages::choose({"sv-SE"}), "en");
}

TEST(LanguagesTest, AnExactCodeForgivesCaseAndUnderscoresButNothingElse) {
  EXPECT_EQ(Languages::exact("PT_br"), "pt-BR");
  EXPECT_EQ(Languages::exact("zh-hant"), "zh-Hant");
  EXPECT_FALSE(Languages::exact("pt"));
  EXPECT_FALSE(Languages::exact("zh"));
  EXPECT_FALSE(Languages::exact("english"));
  // Fourteen characters reach just into the third code, enough to fix which two languages lead the
  // list.
  EXPECT_EQ(Languages::list().substr(0, 14), "en, zh-Hans, z");
  EXPECT_EQ(Languages::shipped().size(), 14u);
}
