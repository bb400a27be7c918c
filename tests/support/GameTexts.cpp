// Loads the game's English catalogue before the first test.
#include "support/GameTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "text/Texts.h"

namespace testsupport {

std::string gameLocaleDirectory() {
  return std::string(MAHJONG_TEST_DATA_DIR) + "/locale";
}

void useGameEnglish() {
  std::string error;
  // A failed load becomes a test failure with the loader's own message; nothing is thrown.
  if (!mahjong::Texts::use(gameLocaleDirectory(), "en", &error))
    ADD_FAILURE() << "the game's English catalogue: " << error;
}

std::vector<std::string> gameLanguages() {
  std::vector<std::string> codes;
  for (const auto& entry : std::filesystem::directory_iterator(gameLocaleDirectory()))
    if (entry.path().extension() == ".mo" && entry.path().stem() != "en") codes.push_back(entry.path().stem().string());
  // A directory is read in no set order, hence the sort. English is left out above and put in
  // front afterwards: de, en and fr come back as en, de, fr.
  std::sort(codes.begin(), codes.end());
  codes.insert(codes.begin(), "en");
  return codes;
}

namespace {
class GameTextsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { useGameEnglish(); }
};
// Initializing this constant is what registers the environment, so no test has to call anything;
// googletest owns the object and deletes it.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GameTextsEnvironment);
}  // namespace

}  // namespace testsupport
