// Look-ups by name that say, in one log line, what they did not find.
#include <gtest/gtest.h>

#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"
#include "util/SceneLookup.h"

using namespace engine;
using mahjong::SceneLookup;

namespace {
// A look-up object gathers its misses and writes them when it is destroyed. The tests therefore
// end its life with a block, a loop body or a temporary before they count lines in the log.
class SceneLookupTest : public testsupport::SceneTest {
 protected:
  // Root
  //   Panel (a camera)
  //     Leaf
  SceneLookupTest() {
    root = &scene().createObject("Root");
    SceneObject& panel = scene().createObject("Panel", root);
    panel.addComponent<Camera>();
    scene().createObject("Leaf", &panel);
  }
  SceneObject* root = nullptr;
};
}  // namespace

TEST_F(SceneLookupTest, EveryMissingNameGoesIntoOneLineInTheOrderAsked) {
  Log::Capture log;
  {
    SceneLookup find(scene(), "Test::Awake");
    EXPECT_EQ(find("Root"), root);
    EXPECT_EQ(find("Nowhere"), nullptr);
    EXPECT_NE(find.component<Camera>("Root/Panel"), nullptr);
    // An object that exists without the wanted component is a miss too, and the log line marks it
    // as such to tell it from a missing object.
    EXPECT_EQ(find.component<Camera>("Root"), nullptr) << "there, but not a camera";
    EXPECT_NE(find("Root/Panel/Leaf"), nullptr);
    // Adds a name to the list without looking anything up, for things the caller searched for by
    // other means.
    find.note("Indicator");
    EXPECT_FALSE(log.contains("did not find")) << "the line is written when the look-ups are over";
  }
  EXPECT_EQ(log.count("did not find"), 1u);
  EXPECT_TRUE(log.contains("Test::Awake did not find Nowhere, Root (without the expected component), Indicator"));
}

TEST_F(SceneLookupTest, BelowARootAPathSeesChildrenAndDescendantsSeeEveryDepth) {
  struct Case {
    SceneLookup::Depth depth;
    const char* name;
    bool found;
  };
  // A path starts at the root's direct children, so "Leaf" alone fails and "Panel/Leaf" succeeds.
  // Descendants finds the same leaf two levels down by its bare name.
  const Case cases[] = {
      {SceneLookup::Depth::Path, "Panel", true},           {SceneLookup::Depth::Path, "Panel/Leaf", true},
      {SceneLookup::Depth::Path, "Leaf", false},           {SceneLookup::Depth::Descendants, "Leaf", true},
      {SceneLookup::Depth::Descendants, "Nowhere", false},
  };
  for (const Case& c : cases) {
    Log::Capture log;
    {
      SceneLookup find(*root, "Test::Awake", c.depth);
      EXPECT_EQ(find(c.name) != nullptr, c.found) << c.name;
    }
    // With a root object given, its name follows the caller's label in the line.
    EXPECT_EQ(log.contains(std::string("Test::Awake Root did not find ") + c.name), !c.found) << c.name;
  }
}

TEST_F(SceneLookupTest, NothingMissingWritesNothingAndTheSameGapIsReportedOncePerEngine) {
  Log::Capture log;
  // Three look-ups miss the same name under the same label and root, yet one line is expected. The
  // later temporary finds its only name and adds nothing.
  for (int copy = 0; copy < 3; ++copy) {
    SceneLookup find(*root, "Tile::Awake");
    find("Panel");
    find("Highlighter");  // as every copy of a template without one would
  }
  { SceneLookup(*root, "Tile::Awake")("Panel"); }
  EXPECT_EQ(log.count("did not find"), 1u);
  EXPECT_TRUE(log.contains("Tile::Awake Root did not find Highlighter"));
}

TEST_F(SceneLookupTest, TheBoardNamesTheGameSceneObjectsItCouldNotFind) {
  // The capture must start before the build scope closes, because the controller wakes at that
  // brace. That is also why TilesContainer is found although it is created after the controller.
  Log::Capture log;
  {
    Scene::BuildScope build(scene());
    scene().createObject("ScreenController").addComponent<mahjong::BoardScreenController>();
    scene().createObject("TilesContainer");
  }
  ASSERT_EQ(log.count("BoardScreenController::Awake did not find"), 1u);
  EXPECT_TRUE(log.contains("did not find GUICamera, ZoomInButton, ZoomOutButton, ShowMovableButton"));
  EXPECT_FALSE(log.contains("TilesContainer,")) << "what is there is not named";
}
