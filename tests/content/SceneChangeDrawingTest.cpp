// What a change of scene through the loading screen puts on the screen: the loading screen alone
// until the next scene is let in, though the next one is built frames before that.
#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "services/GDPRDialogController.h"
#include "support/SceneTest.h"
#include "ui/LoadingScreenController.h"
#include "util/LevelManager.h"

using namespace engine;
using namespace mahjong;

namespace {
class SceneChangeDrawingTest : public testsupport::SceneTest {
 protected:
  SceneChangeDrawingTest() {
    content::registerScenes();
    store().setString(GDPRDialogController::kChoiceKey, "npa");
  }
  ~SceneChangeDrawingTest() override { SceneLoader::clearRegistry(); }
};
}  // namespace

TEST_F(SceneChangeDrawingTest, NoFrameOfTheLoadingScreenDrawsTheNextScenesObjects) {
  const char* targets[] = {"LevelSelectScene", "GameScene"};
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    LevelManager::levelNo = 1;
    ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
    advance(1.0);
    LoadingScreenController::GoTo(target);
    int loadingFrames = 0, framesWithNextBuilt = 0;
    DrawList list;
    for (int frame = 0; frame < 600 && scene().name() != target; ++frame) {
      step();
      if (scene().name() != LoadingScreenController::kSceneName) continue;
      ++loadingFrames;
      // Built in the background: renderers that belong to no live scene.
      bool nextBuilt = false;
      for (const Renderer* r : Renderer::all())
        if (&r->scene() != &scene() && &r->scene() != &SceneLoader::keep()) nextBuilt = true;
      framesWithNextBuilt += nextBuilt;
      list.build();
      int foreign = 0;
      std::string first;
      for (const Renderer* r : list.drawOrder())
        if (&r->scene() != &scene() && &r->scene() != &SceneLoader::keep()) {
          if (first.empty()) first = r->gameObject().name();
          ++foreign;
        }
      EXPECT_EQ(foreign, 0) << "frame " << loadingFrames << " of the loading screen draws " << first;
    }
    ASSERT_EQ(scene().name(), target);
    EXPECT_GT(framesWithNextBuilt, 0) << "the next scene waited, built, behind the loading screen";
  }
}
