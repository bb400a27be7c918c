// The board scene fixture.
#include "board/BoardSceneTest.h"

#include "audio/PooledAudioSource.h"
#include "audio/SoundFxManager.h"
#include "content/BoardsLoader.h"
#include "content/GameScene.h"
#include "content/HelpTexts.h"
#include "game_screen/GameScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "support/BoardScreenProbe.h"
#include "util/LevelManager.h"

namespace testsupport {

using mahjong::BoardScreenController;
using mahjong::TileController;

BoardSceneTest::BoardSceneTest() = default;

// Returns the board even when the deal failed or ran out of time, so a test should assert
// isBoardReady() before relying on the tiles.
BoardScreenController& BoardSceneTest::build(const std::string& xml, int level, int layerContainers) {
  buildUndealt(xml, level, layerContainers);
  stepUntilSettled();
  return *board_;
}

// Stops before the first frame is stepped, for tests that watch the deal itself; build() goes on
// from here until the board settles.
BoardScreenController& BoardSceneTest::buildUndealt(const std::string& xml, int level, int layerContainers) {
  // A player who has seen the tutorial pages: they would pause the game the tests play. (Into the
  // store the game reads, which a test may have replaced.)
  for (const auto& page : mahjong::content::tutorialPages())
    engine::KeyValueStore::instance().setInt(mahjong::GameScreenController::tutorialKey(page.topic), 1);
  mahjong::LevelManager::levelNo = level;
  data_.xmlTextData = xml;
  // Static because the options carry its address, which has to stay valid after this function
  // returns.
  static const std::vector<mahjong::BoardData> kNoBoards;
  mahjong::content::GameSceneOptions options;
  options.board = &data_;
  options.layerContainers = layerContainers > 0 ? layerContainers : 8;
  options.boardList = &kNoBoards;
  options.play = play_;
  // The level argument wins over any board number a test left in play_.
  options.play.board = level;
  // What a test puts in play_, such as resume or gameNumber, counts for one build only and must be
  // set again before the next.
  play_ = {};
  mahjong::content::buildGameScene(scene(), options);
  board_ = scene().findObjectOfType<BoardScreenController>();
  return *board_;
}

// Takes at least one step, then goes on until the board is ready, has failed or has given up, or
// until the given seconds of engine time have passed.
void BoardSceneTest::stepUntilSettled(double seconds) {
  const double end = engine::Time::timeExact() + seconds;
  step();
  while (engine::Time::timeExact() < end) {
    if (probe(*board_).constructionError() || probe(*board_).hasGivenUp() || board_->isBoardReady()) return;
    step();
  }
}

// Finds a tile by its anchor cell only: in a row "1010" the tiles answer to columns 0 and 2, and
// column 1 gives nullptr.
TileController* BoardSceneTest::tileAt(int layer, int row, int column) {
  for (const auto& t : board_->unmatchedTiles())
    if (t && t->getLayerIndex() == layer && t->getAnchorRow() == row && t->getAnchorColumn() == column) return t.get();
  return nullptr;
}

// Leaves the store alone, so a test can build again on what the last game saved. The list of roots
// is read afresh each round because it shrinks as they are destroyed.
void BoardSceneTest::clearScene() {
  while (!scene().roots().empty()) scene().destroyImmediate(*scene().roots().front());
  board_ = nullptr;
}

engine::AudioClipRef BoardSceneTest::clip(const std::string& name) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  return c;
}

// Leaves out the tutorial keys, which buildUndealt() writes itself, and the audio settings.
std::set<std::string> BoardSceneTest::progressKeys() {
  static const std::set<std::string> kAudioSettings{"musicIsOn", "musicVolume", "soundIsOn", "soundVolume"};
  std::set<std::string> keys;
  for (const auto& [key, value] : store().entries())
    if (!kAudioSettings.count(key) && key.rfind("hasSeenTutorial_", 0) != 0) keys.insert(key);
  return keys;
}

// Looks at the clip each channel holds now, so a sound whose channel has since been given another
// clip no longer counts.
bool BoardSceneTest::played(const engine::AudioClipRef& clip) {
  auto* fx = mahjong::SoundFxManager::GetInstance();
  if (!fx) return false;
  for (const auto& channel : fx->audioSources)
    if (channel && channel->audioSource && channel->audioSource->clip == clip) return true;
  return false;
}

// Aims at where the tile is at this moment, so a tile still moving should be left to arrive first.
void BoardSceneTest::pressTile(const TileController& tile) {
  const engine::Vec3 s = engine::Camera::main()->worldToScreenPoint(tile.transform().position());
  tap({s.x, s.y});
}

// Rows are joined by "+" and a line break: {"10", "00"} becomes "10+", then "00". Width and height
// are written as given, not checked against the rows.
std::string BoardSceneTest::layout(int width, int height, const std::vector<std::vector<std::string>>& layers) {
  std::string xml =
      "<board><width>" + std::to_string(width) + "</width><height>" + std::to_string(height) + "</height>";
  for (const auto& rows : layers) {
    xml += "<layer>";
    for (size_t r = 0; r < rows.size(); ++r) xml += (r ? "+\n" : "\n") + rows[r];
    xml += "\n</layer>";
  }
  return xml + "</board>";
}

// Boards count from 1, so 3 reads index 2; 0 wraps round to a huge index and at() throws.
std::string BoardSceneTest::gameBoard(int number) {
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  return boards.at(static_cast<size_t>(number) - 1).xmlTextData;
}

int BoardSceneTest::unusedIndicators(const mahjong::ShuffleButton& button) {
  int n = 0;
  for (const auto& indicator : button.indicators) {
    if (!indicator || !indicator->activeSelf()) continue;
    engine::SceneObject* unused = indicator->find("Unused");
    auto* r = unused ? unused->getComponent<engine::Renderer>() : nullptr;
    if (r && r->enabled()) ++n;
  }
  return n;
}

// A tile's id is its index in allTiles(). A stranger fails the test without stopping it, and the
// caller gets kNoTile.
mahjong::TileId BoardSceneTest::idOf(const mahjong::TileController& tile) {
  const auto& all = board().allTiles();
  for (size_t k = 0; k < all.size(); ++k)
    if (all[k].get() == &tile) return static_cast<mahjong::TileId>(k);
  ADD_FAILURE() << "not a tile of the board";
  return mahjong::kNoTile;
}

// Changes the model and the tile on screen together, as the rules read one and the player sees the
// other.
void BoardSceneTest::setFace(mahjong::TileController& tile, const std::string& value, int picture) {
  mahjong::BoardModel& m = probe(board()).modelForDeal();
  m.setFace(idOf(tile), m.faceId(value), picture);
  tile.setFaceValue(value, picture, false, nullptr);
}

// Sets only the model's matched flag; the tile keeps its cells, so it still counts as covering
// what lies below.
void BoardSceneTest::setAside(const mahjong::TileController& tile, bool aside) {
  probe(board()).modelForDeal().setMatched(idOf(tile), aside);
}

}  // namespace testsupport
