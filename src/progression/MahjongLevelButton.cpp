// The mahjong level button: its texts, its picture or miniature, and the choice of its board.
#include "progression/MahjongLevelButton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "text/Texts.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileComparer.h"
#include "tiles/TileController.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "ui/SwipingPlane.h"
#include "util/BoardsData.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;
namespace n = names::level_select;

// Presents one board on the level select and starts it when clicked. Awake copies the board's
// data, and the first Show fills the texts and settles between a ready picture and a miniature
// built from copies of a template tile. Hide drops the picture and switches the miniature off, and
// later Shows bring them back without filling the texts again. A click either starts the board or,
// when another board has a saved game, parks this button in waitingForAnswer until the question is
// answered. The boards' data is shared by all buttons, while each keeps its own copy of its board.
Ref<BoardsData> MahjongLevelButton::boardsData = ClassState::field(boardsData, {});

namespace {

// Covers the object and all its descendants, so that no part of a tile copy stays on another
// layer.
void setLayerTree(SceneObject& o, int layer) {
  o.setLayer(layer);
  for (size_t i = 0; i < o.childCount(); ++i) setLayerTree(o.child(i), layer);
}

// The size of a measuring box: its collider's size, unsigned.
Vec2 boxOf(const SceneObject* o) {
  // A missing object or collider gives an empty box. The size is read without asking whether the
  // collider is enabled, which matters because Awake disables these boxes.
  const auto* box = o ? o->getComponent<BoxCollider2D>() : nullptr;
  return box ? Vec2{std::fabs(box->size.x), std::fabs(box->size.y)} : Vec2{};
}
}  // namespace

// The base class runs first, as the board lookup below needs levelNo.
void MahjongLevelButton::Awake() {
  LevelButton::Awake();
  if (!boardsData) boardsData = scene().findObjectOfType<BoardsData>();
  // Emptied first, so a button whose number has no board ends with no data; the other methods test
  // for that.
  boardData.reset();
  if (boardsData)
    if (const BoardData* board = boardsData->board(levelNo)) boardData = *board;
  if (!mContainerPlane)
    if (auto* plane = SceneLookup(scene(), "MahjongLevelButton::Awake").component<SwipingPlane>(n::kScrollingPlane))
      mContainerPlane = plane;
  if (auto* t = SceneLookup(gameObject(), "MahjongLevelButton::Awake").component<TextMesh>(n::kTimeText)) timeText = t;
  // "Thumb" and "ThumbImage" carry their boxes only to be measured; the press belongs to the button.
  for (std::string_view box : {n::kThumb, n::kThumbImage})
    if (SceneObject* o = gameObject().find(box))
      if (auto* collider = o->getComponent<BoxCollider2D>()) collider->setEnabled(false);
}

// The text is parsed afresh at each call. No board data gives an empty result silently, while text
// that fails to parse also logs a warning with the button's name.
std::optional<BoardLayout> MahjongLevelButton::readLayout() const {
  if (!boardData) return std::nullopt;
  BoardLayoutError error;
  auto layout = BoardLayout::parse(boardData->xmlTextData, error);
  if (!layout) Log::warning("MahjongLevelButton ", gameObject().name(), ": ", error.message);
  return layout;
}

// Counts the '1' cells of all layers within the layout's width and height: with a width of 10, a
// row of 12 characters counts only its first 10. No layout gives 0.
int MahjongLevelButton::GetNumberOfTiles() {
  mTileCount = 0;
  auto layout = readLayout();
  if (!layout) return 0;
  // Short rows and missing rows simply hold no tiles here: counting must not fail on them.
  for (const auto& rows : layout->layers)
    for (size_t r = 0; r < rows.size() && r < static_cast<size_t>(layout->height); ++r)
      for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(layout->width); ++c)
        if (rows[r][c] == '1') ++mTileCount;
  return mTileCount;
}

void MahjongLevelButton::Show() {
  if (!hasBeenShown) {
    // Set before the work, so the texts are filled once per button; a later Show does not read the
    // best time or wins again.
    hasBeenShown = true;
    showFirstTime();
    return;
  }
  showPicture();
}

void MahjongLevelButton::showFirstTime() {
  const int best = LevelManager::GetBestTimeMiliseconds(levelNo);
  setChildText(n::kTimeText, bestTimeText(best));
  setChildText(n::kNumberOfTiles, Texts::plural("levels.tiles", static_cast<std::uint64_t>(GetNumberOfTiles())));
  const int wins = LevelManager::GetNumberOfWins(levelNo);
  // No wins shows as an empty text, not as "0".
  setChildText(n::kNumberOfWins, wins > 0 ? std::to_string(wins) : std::string());

  SceneObject* camera = gameObject().find(n::kCameraButton);
  // Read before the camera object is switched off below, since its active state is what decides
  // DEBUG.
  DEBUG = camera && camera->activeSelf();

  isThumbImageAvailable = false;
  SceneObject* thumb = gameObject().find(n::kThumb);
  SceneObject* image = gameObject().find(n::kThumbImage);
  const bool hasPicture = boardData && !boardData->thumbnailName.empty();
  if (thumb && !DEBUG && hasPicture) {
    // Must be set before showPicture, which returns early while it is false.
    isThumbImageAvailable = true;
    showPicture();
    if (camera) camera->setActive(false);
  }
  isLocked = false;
  // Blanks the best-time text written above when there is no time; the medal below follows the
  // same test.
  if (best == 0) setChildText(n::kTimeText, "");
  // A board without a picture, or DEBUG, gets the miniature. Otherwise the thumb object is hidden,
  // either because the picture stands in its place or because there is no board to draw.
  if ((!hasPicture && boardData) || DEBUG) {
    if (image) image->setActive(false);
    GenerateThumbnail();
  } else if (thumb) {
    thumb->setActive(false);
  }
  setChildActive(n::kMedalIcon, best > 0);
  if (boardData) setChildText(n::kName, shownBoardName(*boardData));
  setChildText(n::kLevelNumber, std::to_string(levelNo));
  // The board of the game in progress says so where its best time stands.
  if (GameInProgress::existsFor(levelNo)) setChildText(n::kTimeText, Texts::get("levels.continue"));
}

// Serves both kinds of display: the miniature's container is switched on if there is one, and only
// a button with a picture goes on to load it.
void MahjongLevelButton::showPicture() {
  if (SceneObject* container = gameObject().find(std::string(n::kThumb) + "/" + std::string(n::kThumbContainer)))
    container->setActive(true);
  if (!isThumbImageAvailable || !boardData) return;
  SceneObject* image = gameObject().find(n::kThumbImage);
  auto* renderer = image ? image->getComponent<SpriteRenderer>() : nullptr;
  if (!renderer) return;
  const SpriteRef picture = Assets::sprite(boardData->thumbnailName);
  // Assigned at every Show because Hide takes the sprite away.
  renderer->sprite = picture;
  const Vec2 box = boxOf(image), size = picture->size();
  if (size.x > 0 && size.y > 0) {
    // The smaller ratio keeps the proportions and fits both sides: a 6 by 8 picture in a 3 by 2
    // box gives min(0.5, 0.25) = 0.25 and shows at 1.5 by 2.
    const float s = std::min(box.x / size.x, box.y / size.y);
    image->transform().setLocalScale({s, s, 1});
  }
}

// The renderer lets go of the sprite before the asset is released, and showPicture fetches it
// again by name.
void MahjongLevelButton::Hide() {
  // A page out of view draws nothing: the picture goes, the miniature is switched off.
  if (SceneObject* image = gameObject().find(n::kThumbImage))
    if (auto* renderer = image->getComponent<SpriteRenderer>()) renderer->sprite.reset();
  // and its texture leaves memory with it, unless another button still shows it.
  if (boardData && !boardData->thumbnailName.empty()) Assets::release(boardData->thumbnailName);
  if (SceneObject* container = gameObject().find(std::string(n::kThumb) + "/" + std::string(n::kThumbContainer)))
    container->setActive(false);
}

// The tighter side decides: a span of 8 by 5 in a 2 by 2 box gives min(0.25, 0.4) = 0.25, unless
// the largest allowed scale is smaller. A span of 0 is skipped to avoid dividing by it.
float MahjongLevelButton::thumbnailScale(Vec2 span, Vec2 box) {
  float s = kLargestThumbnailScale;
  if (span.x > 0) s = std::min(s, std::fabs(box.x) / span.x);
  if (span.y > 0) s = std::min(s, std::fabs(box.y) / span.y);
  return s;
}

void MahjongLevelButton::GenerateThumbnail() {
  SceneObject* thumb = gameObject().find(n::kThumb);
  if (!thumb || !boardData) return;
  // The template may be inactive, so the search includes such objects and each copy is activated
  // after it is made.
  SceneObject* original = scene().findIncludingInactive(n::kTileThumb);
  auto* pattern = original ? original->getComponent<TileController>() : nullptr;
  if (!pattern) {
    Log::write("MahjongLevelButton::GenerateThumbnail: the scene has no template tile ", n::kTileThumb);
    return;
  }
  auto layout = readLayout();
  if (!layout) return;
  const float tw = pattern->getWidth(), th = pattern->getHeight();
  const float ow = pattern->getOffsetWidth(), oh = pattern->getOffsetHeight();
  const float d = pattern->getDepth();
  const float z0 = thumb->transform().position().z;
  const int W = layout->width, H = layout->height;

  // Removed only once the template and the layout are known to be usable, so an early return
  // leaves the old miniature standing. Without this step a second run would stack two.
  if (SceneObject* old = thumb->find(n::kThumbContainer)) scene().destroy(*old);
  SceneObject& container = scene().createObject(std::string(n::kThumbContainer), thumb);
  container.setLayer(kThumbRenderLayer);

  // The limits start inverted so that the first tile sets all four; they stay inverted if no tile
  // is placed, which is the test after the loops.
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  struct Placed {
    TileController* tile;
    Vec2 at;
  };
  std::vector<Placed> layer;
  for (int L = 0; L < layout->layerCount(); ++L) {
    const auto& rows = layout->layers[static_cast<size_t>(L)];
    const auto fl = static_cast<float>(L);
    // Placed like the board's own tiles (far right of and below the comparer's point, at the
    // layer's depth), so that the board's ordering sees them as it sees a real layer.
    const float sortingZ = std::round(z0 - (d + 0.25f) * (fl + 1));
    // Each layer is sorted on its own; the order between layers comes from the -5 * fl in the
    // final depth.
    layer.clear();
    for (int r = 0; r < H && r < static_cast<int>(rows.size()); ++r) {
      const std::string& row = rows[static_cast<size_t>(r)];
      for (int c = 0; c < W && c < static_cast<int>(row.size()); ++c) {
        if (row[static_cast<size_t>(c)] != '1') continue;
        // One cell is half a tile wide, and W / 2 is a whole-number division. With W = 10, tw = 1
        // and ow = 0.1, column 0 of layer 0 lies at -2.5, column 1 at -2, and column 0 of layer 1
        // at -2.6.
        const float x = static_cast<float>(c) * tw / 2 - static_cast<float>(W / 2) * tw / 2 - fl * ow;
        // Row 0 is the top row. With H = 8, th = 1 and oh = 0.1, it lies at 2 on layer 0 and 2.1
        // on layer 1, while row 2 of layer 0 lies at 1.
        const float y = static_cast<float>(H / 2) * th / 2 + fl * oh - static_cast<float>(r) * th / 2;
        SceneObject& copy = scene().instantiate(*original, &container);
        copy.setActive(true);
        auto* tile = copy.getComponent<TileController>();
        // A temporary place for the sort only; subtracting z0 turns the sorting depth into one
        // relative to the thumb.
        copy.transform().setLocalPosition({x + 200 * tw, y + 100 * th, sortingZ - z0});
        // The final place is kept beside the tile, because its transform holds the sorting place
        // until the sort is done.
        layer.push_back({tile, {x, y}});
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
    // Stable, so tiles the comparer ranks equal stay in row and column order.
    std::stable_sort(layer.begin(), layer.end(),
                     [](const Placed& a, const Placed& b) { return TileComparer::Compare(a.tile, b.tile) < 0; });
    for (size_t i = 0; i < layer.size(); ++i) {
      SceneObject& o = layer[i].tile->gameObject();
      // Moves the tiles to their real places, which has to wait until the sort is finished. The
      // depth falls by 5 per layer and 0.1 per tile in sorted order: tile 3 of layer 2 gets -10.3.
      o.transform().setLocalPosition({layer[i].at.x, layer[i].at.y, -5 * fl - 0.1f * static_cast<float>(i)});
      setLayerTree(o, kThumbRenderLayer);
    }
  }
  if (minX > maxX) return;  // a board without tiles: nothing to fit
  // The whole miniature fits the box and sits centred in it: the tiles' own width and height
  // count, and the sides they show right of and below their top faces.
  const float s = thumbnailScale({maxX - minX + tw + ow, maxY - minY + th + oh}, boxOf(thumb));
  // The side faces widen the drawing to the right and downwards, so they shift its centre. With
  // minX = -2, maxX = 3 and ow = 0.2, centreX is 0.6; at a scale of 0.5 the container moves to
  // -0.3, which brings that centre to the thumb's origin.
  const float centreX = (minX + maxX + ow) / 2, centreY = (minY + maxY - oh) / 2;
  container.transform().setLocalScale({s, s, s});
  container.transform().setLocalPosition({-centreX * s, -centreY * s, 0});
}

// Class-wide, so at most one button waits at a time. The screen controller reads and empties it
// when the question is answered.
engine::Ref<MahjongLevelButton> MahjongLevelButton::waitingForAnswer;

// Asks first only if this board has data and no game of its own while some other board has one
// saved. If the dialog or its controller is not found, the click goes straight on to startBoard.
void MahjongLevelButton::onAnimatedClick() {
  ++clickCount;
  if (boardData && !GameInProgress::existsFor(levelNo) &&
      GameInProgress::savedLevel(LevelManager::numberOfLevels) > 0) {
    if (auto* question = scene().findIncludingInactive(n::kDiscardGameDialog))
      if (auto* dialog = question->getComponent<GenericDialogController>()) {
        // The question names the board of the saved game, not the one clicked.
        const int saved = GameInProgress::savedLevel(LevelManager::numberOfLevels);
        if (SceneObject* text = question->find("Text"))
          if (auto* mesh = text->getComponent<TextMesh>())
            mesh->setText(Texts::format("levels.discard.text_board", {{"number", Texts::number(saved)}}));
        // Set before the dialog slides in, so that the answer finds its button.
        waitingForAnswer = this;
        dialog->SlideToShow();
        return;
      }
  }
  startBoard();
}

// Reached by a click or after the discard question is answered with yes. The choice is recorded as
// current and last played even when there is no board to load.
void MahjongLevelButton::startBoard() {
  waitingForAnswer.reset();
  LevelManager::levelNo = levelNo;
  // In debug mode, starting board 5 writes 1 for boards 1 to 5, which also ends any newly unlocked
  // mark among them.
  if (LevelManager::DEBUG_MODE)
    for (int level = 1; level <= levelNo; ++level) LevelManager::SetUnlocked(level);
  LevelManager::SetLastPlayedLevelNumber(levelNo);
  if (!boardData) {
    Log::write("MahjongLevelButton: there is no board ", levelNo, " to play");
    return;
  }
  // Handed over before either scene is loaded, so both ways on start from the same board data.
  if (CurrentGameSettings* settings = CurrentGameSettings::instance.get()) settings->boardData = *boardData;
  // A saved game of this board resumes directly and skips the tile select scene, which a fresh
  // start goes through.
  if (GameInProgress::existsFor(levelNo)) {
    // "Continue": the game in progress of this board, in the looks it was played in.
    Log::write("MahjongLevelButton carry on board ", levelNo);
    PlayRequest resume;
    resume.resume = true;
    LoadingScreenController::GoToGame(resume);
    return;
  }
  Log::write("MahjongLevelButton play board ", levelNo);
  LoadingScreenController::GoTo(names::kTileSelectScene);
}

}  // namespace mahjong
