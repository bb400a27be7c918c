// Loads the game's English catalogue before the first test.
#include "support/GameTexts.h"

#include <gtest/gtest.h>

#include "text/Texts.h"

namespace testsupport {

std::string gameLocaleDirectory() {
  return std::string(MAHJONG_TEST_DATA_DIR) + "/locale";
}

void useGameEnglish() {
  std::string error;
  if (!mahjong::Texts::use(gameLocaleDirectory(), "en", &error))
    ADD_FAILURE() << "the game's English catalogue: " << error;
}

namespace {
class GameTextsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { useGameEnglish(); }
};
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GameTextsEnvironment);
}  // namespace

}  // namespace testsupport
