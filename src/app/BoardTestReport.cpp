/*
 * Turns the board of the active scene into one line of JSON, built by joining strings. The report
 * finds the board's controller, picks the camera that shows it, and projects the centre and one
 * corner of each unmatched tile to the screen to get its place and size. Without a board or a
 * camera it returns early with the same keys, so a reader meets one shape in both cases.
 */
#include "app/BoardTestReport.h"

#include <cmath>
#include <cstdio>

#include "game_screen/BoardScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tiles/TileController.h"
#include "util/ObjectNames.h"

namespace mahjong::app {

namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // Control characters may not stand raw in a JSON string, so they are dropped. The cast keeps
    // UTF-8 bytes, which are negative where char is signed and would otherwise count as below
    // 0x20.
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

// The board's own camera comes first, then the main camera, then an object found by name; null if
// none of them exists.
engine::Camera* boardCamera(engine::Scene& scene, BoardScreenController& board) {
  if (board.targetCamera) return board.targetCamera.get();
  if (engine::Camera* main = engine::Camera::main()) return main;
  engine::SceneObject* object = scene.find(names::kMainCamera);
  return object ? object->getComponent<engine::Camera>() : nullptr;
}

}  // namespace

std::string boardTestReport() {
  engine::Scene& scene = engine::SceneLoader::activeScene();
  auto* board = scene.findObjectOfType<BoardScreenController>();
  engine::Camera* camera = board ? boardCamera(scene, *board) : nullptr;
  std::string out = "{\"scene\":" + quoted(scene.name());
  if (!board || !camera) return out + ",\"ready\":false,\"moves\":0,\"canUndo\":false,\"tiles\":[]}";
  out += std::string(",\"ready\":") + (board->isBoardReady() ? "true" : "false");
  out += ",\"moves\":" + std::to_string(board->session().history().doneCount());
  out += std::string(",\"canUndo\":") + (board->session().canUndo() ? "true" : "false");
  out += ",\"tiles\":[";
  const float screenHeight = static_cast<float>(engine::Screen::height());
  // Matched tiles are skipped, so the tile with id 0 may be absent; this flag, not the id, decides
  // where a comma goes.
  bool first = true;
  const auto& all = board->allTiles();
  for (size_t id = 0; id < all.size(); ++id) {
    TileController* tile = all[id].get();
    if (!tile || tile->isMatched()) continue;
    const engine::Vec3 at = tile->transform().position();
    const engine::Vec3 centre = camera->worldToScreenPoint(at);
    // The face's box is in the tile's parent space (the board's container, scaled to fit).
    const engine::Transform* parent = tile->transform().parent();
    const engine::Vec3 scale = parent ? parent->lossyScale() : engine::Vec3{1, 1, 1};
    const engine::Vec3 corner = camera->worldToScreenPoint(
        at + engine::Vec3{tile->getFaceWidth() * scale.x / 2, tile->getFaceHeight() * scale.y / 2, 0});
    char numbers[96];
    // Screen y counts up from the bottom, so it is flipped: 300 on a screen 800 high becomes 500.
    // The corner lies half a face from the centre, so a corner 30 pixels to the right gives a
    // width of 60.
    std::snprintf(numbers, sizeof numbers, ",%d,%d,%.1f,%.1f,%.1f,%.1f]",
                  board->model().isFree(static_cast<TileId>(id)) ? 1 : 0, tile->isTileSelected() ? 1 : 0, centre.x,
                  screenHeight - centre.y, 2 * std::fabs(corner.x - centre.x), 2 * std::fabs(corner.y - centre.y));
    out += (first ? "[" : ",[") + std::to_string(id) + "," + quoted(tile->getFaceValue()) + numbers;
    first = false;
  }
  return out + "]}";
}

}  // namespace mahjong::app
