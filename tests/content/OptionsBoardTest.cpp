// The options board's two forms: on the title screen it offers the reset of all progress, during a
// game (a scene with a board engine, which says so to the board) restart and quit instead.
#include <gtest/gtest.h>

#include "content/OptionsScreens.h"
#include "content/ServiceObjects.h"
#include "game_screen/BoardScreenController.h"
#include "platform/core/Scene.h"
#include "screens/OptionsBoardController.h"
#include "support/SceneTest.h"
#include "support/UiScene.h"

using namespace engine;
using namespace mahjong;

namespace {
class OptionsBoardTest : public testsupport::SceneTest {
 protected:
  // The consent dialog's template, as the game registers it: the board then has its button.
  OptionsBoardTest() { content::registerServiceTemplates(); }
};
}  // namespace

TEST_F(OptionsBoardTest, TheTitleFormOffersTheResetAndTheGameFormRestartAndQuit) {
  for (const bool duringGame : {false, true}) {
    SCOPED_TRACE(duringGame ? "during a game" : "on the title screen");
    while (!scene().roots().empty()) scene().destroyImmediate(*scene().roots().front());
    {
      Scene::BuildScope build(scene());
      testsupport::makeMainCamera(scene());
      content::buildOptionsBoard(scene(), nullptr);
      if (duringGame) scene().createObject("ScreenController").addComponent<BoardScreenController>();
    }
    step();
    auto& options = *scene().findObjectOfType<OptionsBoardController>(true);
    EXPECT_EQ(options.isDuringGame, duringGame);
    auto shown = [&](const char* path) { return scene().findIncludingInactive(path)->activeInHierarchy(); };
    EXPECT_EQ(shown("OptionsBoard/ResetGame"), !duringGame);
    EXPECT_EQ(shown("OptionsBoard/RestartButton"), duringGame);
    EXPECT_EQ(shown("OptionsBoard/QuitButton"), duringGame);
    EXPECT_TRUE(shown("OptionsBoard/SoundVolumeRow/SoundVolume")) << "the volumes, in both";
    EXPECT_TRUE(shown("OptionsBoard/MusicVolumeRow/MusicVolume"));
    EXPECT_EQ(scene().findIncludingInactive("OptionsBoard/GDPR") != nullptr,
              OptionsBoardController::consentDialogAvailable())
        << "a consent button only when there is a consent dialog to open";
    ASSERT_TRUE(OptionsBoardController::consentDialogAvailable());
    EXPECT_EQ(shown("OptionsBoard/GDPR"), !duringGame) << "the consent is asked again on the title only";
  }
}
