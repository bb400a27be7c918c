// BoardSceneTest: a headless scene with the game's board, built from a layout document in memory.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game_screen/BoardScreenController.h"
#include "game_screen/ShuffleButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "support/SceneTest.h"
#include "tiles/TileController.h"
#include "util/BoardData.h"

namespace testsupport {

class BoardSceneTest : public SceneTest {
 protected:
  BoardSceneTest();

  // Builds the game scene for the document (board number `level`) and steps until the first deal
  // is over (or construction has stopped). Returns the board.
  mahjong::BoardScreenController& build(const std::string& xml, int level = 3, int layerContainers = 0);
  // The same scene, left as it is built: the board has not started its deal.
  mahjong::BoardScreenController& buildUndealt(const std::string& xml, int level = 3, int layerContainers = 0);
  // Steps frames until the board takes presses again (or gives up), at most `seconds` of game time.
  void stepUntilSettled(double seconds = 120);

  mahjong::BoardScreenController& board() { return *board_; }
  // The unmatched tile anchored at (layer, row, column).
  mahjong::TileController* tileAt(int layer, int row, int column);
  // Destroys every object of the scene (the objects kept across loads stay), for a second build.
  void clearScene();
  // The scene's component of this type, also on an object that is switched off.
  template <class T>
  T& the() {
    T* t = scene().findObjectOfType<T>(true);
    EXPECT_NE(t, nullptr);
    return *t;
  }
  // A named clip for a sound field of the board.
  static engine::AudioClipRef clip(const std::string& name);
  // The keys of the store, without the audio managers' own settings (they store their switches)
  // and the tutorial pages seen.
  std::set<std::string> progressKeys();
  // Whether the sound-effect manager has this clip on one of its channels.
  static bool played(const engine::AudioClipRef& clip);
  // The indicators a shuffle button shows unused (the shuffles left it shows).
  static int unusedIndicators(const mahjong::ShuffleButton& button);
  // The model's id of a tile of the board.
  mahjong::TileId idOf(const mahjong::TileController& tile);
  // Gives a tile a face by hand: on the board's model, which the tile then shows (as a test sets a
  // position up; a tile never writes the model).
  void setFace(mahjong::TileController& tile, const std::string& value, int picture);
  // Sets a tile's matched bit on the model by hand (set aside as in a deal, still in its cells).
  void setAside(const mahjong::TileController& tile, bool aside = true);
  // Presses and releases the pointer over a tile, as a player would.
  void pressTile(const mahjong::TileController& tile);

  // A layout document from rows per layer ("10" rows, joined with "+").
  static std::string layout(int width, int height, const std::vector<std::vector<std::string>>& layers);
  // The layout text of a board of the game's data folder, by number.
  static std::string gameBoard(int number);

  engine::Log::Capture log_;
  // What the next build asks to play (its board is the build's `level`); each build takes it.
  mahjong::PlayRequest play_;

 private:
  mahjong::BoardData data_;
  mahjong::BoardScreenController* board_ = nullptr;
};

}  // namespace testsupport
