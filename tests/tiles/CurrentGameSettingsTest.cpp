// The run-long settings object: its defaults and the one instance a run keeps.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/SceneTest.h"
#include "tiles/CurrentGameSettings.h"

using mahjong::CurrentGameSettings;

namespace {
// Checks that the settings component becomes the shared instance as soon as it is added, starts
// from the first button of each choice, and writes a changed choice to the store on Save. A second
// component leaves that instance and its values alone and is gone after one frame. The fixture
// adds nothing to SceneTest, whose fresh store is what lets the defaults show.
class CurrentGameSettingsTest : public testsupport::SceneTest {};
}  // namespace

TEST_F(CurrentGameSettingsTest, AFirstStartLoadsTheFirstButtonOfEachChoice) {
  auto& s = scene().createObject("Settings").addComponent<CurrentGameSettings>();
  EXPECT_EQ(CurrentGameSettings::instance.get(), &s);
  EXPECT_EQ(s.tileControllerPrefabButtonName, "TileStyleButton1");
  EXPECT_EQ(s.tileSpriteSetButtonName, "TileSetButton1");
  EXPECT_EQ(s.backgroundTextureButtonName, "BackgroundButton1");
  EXPECT_EQ(s.backgroundTilingRepeat, 15);
  s.tileSpriteSetButtonName = "TileSetButton2";
  s.Save();
  EXPECT_EQ(store().getString("tileSpriteSetButtonName"), "TileSetButton2");
}

TEST_F(CurrentGameSettingsTest, ASecondCopyDestroysItselfAndTheFirstKeepsItsValues) {
  auto& first = scene().createObject("Settings").addComponent<CurrentGameSettings>();
  // Differs from the default of 15, so a second copy that reloaded over the first would show.
  first.backgroundTilingRepeat = 4;
  engine::Log::Capture log;
  engine::SceneObject& again = scene().createObject("Settings");
  again.addComponent<CurrentGameSettings>();
  step();
  EXPECT_TRUE(log.contains("Destroying CurrentGameSettings"));
  EXPECT_EQ(CurrentGameSettings::instance.get(), &first);
  EXPECT_EQ(first.backgroundTilingRepeat, 4);
  EXPECT_EQ(scene().findObjectsOfType<CurrentGameSettings>().size(), 1u);
}
