// BoardSceneTest: a headless scene with the game's board, built from a layout document in memory.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardScreenController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "support/SceneTest.h"
#include "tiles/TileController.h"

namespace testsupport {

// Records the operations the board sends by name to a scene object of the game screen.
class MessageRecorder : public engine::Component {
  ENGINE_COMPONENT(MessageRecorder)

 public:
  MessageRecorder();
  std::vector<std::string> received;
  size_t count(const std::string& name) const;

 private:
  void SlideToShow() { received.push_back("SlideToShow"); }
  void SlideToHide() { received.push_back("SlideToHide"); }
  void SlideToHideNow() { received.push_back("SlideToHideNow"); }
  void UpdateShuffleButton() { received.push_back("UpdateShuffleButton"); }
  void Show() { received.push_back("Show"); }
  void Hide() { received.push_back("Hide"); }
  void ShowButtons() { received.push_back("ShowButtons"); }
  void descrementShuffles() { received.push_back("descrementShuffles"); }
  void descrementHint() { received.push_back("descrementHint"); }
};

class BoardSceneTest : public SceneTest {
 protected:
  BoardSceneTest();

  // Builds the game scene for the document (board number `level`) and steps until the first deal
  // is over (or construction has stopped). Returns the board.
  mahjong::BoardScreenController& build(const std::string& xml, int level = 3, int layerContainers = 0);
  // Steps frames until the board takes presses again (or gives up), at most `seconds` of game time.
  void stepUntilSettled(double seconds = 120);

  mahjong::BoardScreenController& board() { return *board_; }
  // The unmatched tile anchored at (layer, row, column).
  mahjong::TileController* tileAt(int layer, int row, int column);
  // A scene object that records what the board sends it.
  MessageRecorder& recorderObject(const std::string& name);
  // A named clip for a sound field of the board.
  static engine::AudioClipRef clip(const std::string& name);
  // The keys of the store, without the audio managers' own settings (they store their switches).
  std::set<std::string> progressKeys();
  // Whether the sound-effect manager has this clip on one of its channels.
  static bool played(const engine::AudioClipRef& clip);
  // Presses and releases the pointer over a tile, as a player would.
  void pressTile(const mahjong::TileController& tile);

  // A layout document from rows per layer ("10" rows, joined with "+").
  static std::string layout(int width, int height, const std::vector<std::vector<std::string>>& layers);
  // The layout text of a board of the game's data folder, by number.
  static std::string gameBoard(int number);

  engine::Log::Capture log_;

 private:
  mahjong::BoardData data_;
  mahjong::BoardScreenController* board_ = nullptr;
};

}  // namespace testsupport
