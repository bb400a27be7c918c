// Building the tile-style screen.
#include "content/TileSelectScene.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/GameLooks.h"
#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "text/Texts.h"
#include "tiles/BackgroundButton.h"
#include "tiles/DifficultyButton.h"
#include "tiles/TileLooksPreview.h"
#include "tiles/TileSetButton.h"
#include "tiles/TileSettingsBoardController.h"
#include "tiles/TileStyleButton.h"
#include "ui/ButtonController.h"
#include "ui/FittedText.h"
#include "ui/RubberButton.h"
#include "ui/SafeAreaAnchor.h"
#include "ui/ScreenController.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;
namespace n = names::tile_style;

namespace {

constexpr int kFocus = 9;
constexpr int kFrame = 10;
constexpr int kPicture = 11;
constexpr int kPictureTop = 12;
constexpr int kSelected = 14;
constexpr int kText = 20;

constexpr float kChoiceScale = 0.85f;
constexpr float kColumns[] = {-3.45f, -0.95f, 1.55f};
constexpr float kRows[] = {2.5f, 0.05f, -2.4f};  // faces, tile styles, backgrounds
constexpr float kPreviewX = 4.95f;
// The room of the words at the sides, on the squarest screen the game is shown on (4:3, 13.3
// units across): the row names between the screen's left edge and the rows, the titles over the
// preview between the rows and the right edge, a tenth of a unit in from the edge.
constexpr float kHalfNarrowest = 5 * 4.0f / 3;
constexpr float kRowNameWidth = kHalfNarrowest - 5.0f - 0.1f;
constexpr float kPreviewTitleWidth = 2 * (kHalfNarrowest - kPreviewX - 0.1f);

// A text with a soft dark copy under it, so that it reads on every table; kept inside `width` where
// one is given (a language's longer word gets smaller).
void shadowedText(Scene& s, SceneObject& parent, const std::string& name, const std::string& content, Vec3 at,
                  float lineHeight, Color color, bool bold, TextMesh::Anchor anchor = TextMesh::Anchor::MiddleCenter,
                  float width = 0) {
  SceneObject& o = ui::textChild(s, parent, name, content, at, lineHeight, color, kText + 1, bold);
  SceneObject& shade =
      ui::textChild(s, o, "Shadow", content, {0.03f, -0.04f, 0.01f}, lineHeight, {0, 0, 0, 0.5f}, kText, bold);
  for (SceneObject* text : {&o, &shade}) {
    auto* t = text->getComponent<TextMesh>();
    t->anchor = anchor;
    if (anchor == TextMesh::Anchor::MiddleRight) t->alignment = TextMesh::Alignment::Right;
    if (width > 0) {
      auto& fit = text->addComponent<FittedText>();
      fit.width = width;
      fit.lineHeight = lineHeight;
      fit.fit();
    }
  }
}

// A tile of the style, with a face of the set, in a choice's picture well.
void pictureTile(Scene& s, SceneObject& parent, const std::string& style, const std::string& faces,
                 const std::string& face, Vec3 at, float scale, int order) {
  SceneObject& tile = ui::pictureChild(s, parent, "Tile", "tiles/" + style + "/body", order, at);
  tile.transform().setLocalScale({scale, scale, 1});
  // The face sits on the top face, whose centre is 4 pixels up and left of the picture's.
  const float k = 4 / ui::kPixelsPerUnit;
  ui::pictureChild(s, tile, "Face", "faces/" + faces + "/" + face, order + 1, {-k, k, -0.001f});
}

template <class T>
T& choiceButton(Scene& s, SceneObject& board, const LookChoice& choice, Vec3 at, IButtonHandler& handler) {
  SceneObject& o = ui::object(s, choice.buttonName, &board, at);
  o.transform().setLocalScale({kChoiceScale, kChoiceScale, 1});
  ui::picture(o, "ui/choice_frame", kFrame);
  ui::pictureChild(s, o, std::string(n::kSelectedState), "ui/choice_selected", kSelected, {0, 0, -0.05f});
  ui::pictureChild(s, o, "Highlighter", "ui/focus_choice", kFocus, {0, 0, 0.01f});
  o.addComponent<BoxCollider2D>().size = {2.7f, 1.95f};
  shadowedText(s, o, "Text", Texts::get(choice.caption), {0, -1.27f, -0.02f}, 0.32f, colour::kPaper, true);
  T& b = o.addComponent<T>();
  b.mLabel = Texts::get(choice.caption);
  b.mButtonHandler = &handler;
  return b;
}

// The background's picture, a piece of it the size of the picture well (2.4 x 1.6 units).
void backgroundPicture(Scene& s, SceneObject& button, const char* buttonName) {
  SceneObject& o = ui::object(s, std::string(n::kBackgroundPicture), &button, {0, 0.02f, -0.01f});
  auto& r = o.addComponent<SpriteRenderer>();
  r.sortingOrder = kPicture;
  TextureRef texture = backgroundFor(buttonName);
  if (!texture) return;
  auto piece = std::make_shared<Sprite>();
  piece->texture = texture;
  const auto w = static_cast<float>(texture->width());
  piece->rect = {0, 0, w * 0.9375f, w * 0.625f};
  piece->pixelsPerUnit = piece->rect.width / 2.4f;
  piece->name = texture->name();
  r.sprite = piece;
}

// A small choice of the deal's difficulty: its caption in a frame, the frame lit when chosen.
DifficultyButton& difficultyButton(Scene& s, SceneObject& board, Difficulty d, Vec3 at, IButtonHandler& handler) {
  SceneObject& o = ui::object(s, DifficultyButton::nameFor(d), &board, at);
  const Vec3 squat{0.39f, 0.3f, 1};
  for (auto [name, picture, order, z] : {std::tuple{"Frame", "ui/choice_frame", kFrame, 0.0f},
                                         std::tuple{n::kSelectedState.data(), "ui/choice_selected", kSelected, -0.05f},
                                         std::tuple{"Highlighter", "ui/focus_choice", kFocus, 0.01f}}) {
    SceneObject& layer = ui::pictureChild(s, o, name, picture, order, {0, 0, z});
    layer.transform().setLocalScale(squat);
  }
  o.addComponent<BoxCollider2D>().size = {2.7f * squat.x, 1.95f * squat.y};
  // Inside its frame, clear of the frame's corners.
  shadowedText(s, o, "Text", Texts::get(std::string("difficulty.") + DealDifficulty::name(d)), {0, 0, -0.02f}, 0.22f,
               colour::kPaper, true, TextMesh::Anchor::MiddleCenter, 2.7f * squat.x - 0.14f);
  DifficultyButton& b = o.addComponent<DifficultyButton>();
  b.difficulty = d;
  b.mLabel = Texts::get(std::string("difficulty.") + DealDifficulty::name(d));
  b.mButtonHandler = &handler;
  return b;
}

void link(GenericButton& from, GenericButton& to, bool horizontal) {
  (horizontal ? from.tabbingRight : from.tabbingDown).emplace_back(&to);
  (horizontal ? to.tabbingLeft : to.tabbingUp).emplace_back(&from);
}

}  // namespace

void buildTileSelectScene(Scene& s) {
  Scene::BuildScope build(s);
  Camera& camera = buildScreenStage(s);
  auto& screen = s.createObject(std::string(names::kScreenController)).addComponent<ScreenController>();
  screen.musicAudioClip = Assets::music("title2");

  SceneObject& boardObject = ui::object(s, std::string(n::kTileSettingsBoard), nullptr, {0, 0, -1});
  auto& board = boardObject.addComponent<TileSettingsBoardController>();

  shadowedText(s, boardObject, "Heading", Texts::get("looks.heading"), {0, 4.45f, 0}, 0.62f, colour::kGold, true);
  // At the top of the safe area, as on the level select: clear of a notch; on a TV where it stands.
  auto& headingAnchor = boardObject.find("Heading")->addComponent<SafeAreaAnchor>();
  headingAnchor.anchor = {0.5f, 1};
  headingAnchor.offset = {0, -0.55f};
  headingAnchor.tvInset = 0;
  headingAnchor.camera = &camera;
  const char* rowNames[] = {"Faces", "Tiles", "Table"};
  const char* rowKeys[] = {"looks.row.faces", "looks.row.tiles", "looks.row.table"};
  for (int r = 0; r < 3; ++r)
    shadowedText(s, boardObject, std::string(rowNames[r]) + "Label", Texts::get(rowKeys[r]), {-5.0f, kRows[r], 0},
                 0.36f, colour::kPaper, true, TextMesh::Anchor::MiddleRight, kRowNameWidth);

  // "Play" first: the focus group starts on its first button, so OK starts the game at once.
  auto& play = ui::dialogButton<RubberButton>(s, std::string(n::kContinueButton), boardObject, {kPreviewX, -2.4f, 0},
                                              0.95f, "green", "continue", Texts::get("looks.play"), kText, &board);
  std::vector<std::vector<GenericButton*>> rows(3);
  int column = 0;
  for (const LookChoice& c : faceSetChoices()) {
    auto& b = choiceButton<TileSetButton>(s, boardObject, c, {kColumns[column++], kRows[0], 0}, board);
    b.tileSpritesSet = faceSetFor(c.buttonName);
    const char* faces[] = {"characters1", "dragon_red", "dots5"};
    for (int i = 0; i < 3; ++i)
      pictureTile(s, b.gameObject(), "ivory", c.id, faces[i], {-0.7f + 0.7f * static_cast<float>(i), 0.06f, -0.01f},
                  0.72f, kPicture + 2 * i);
    rows[0].push_back(&b);
  }
  column = 0;
  for (const LookChoice& c : tileStyleChoices()) {
    auto& b = choiceButton<TileStyleButton>(s, boardObject, c, {kColumns[column++], kRows[1], 0}, board);
    b.tileControllerPrefab = tileTemplateFor(c.buttonName);
    pictureTile(s, b.gameObject(), c.id, "classic", "bamboo1", {-0.4f, 0.06f, -0.01f}, 0.8f, kPicture);
    pictureTile(s, b.gameObject(), c.id, "classic", "dots5", {0.4f, 0.06f, -0.02f}, 0.8f, kPicture + 2);
    rows[1].push_back(&b);
  }
  column = 0;
  for (const LookChoice& c : backgroundChoices()) {
    auto& b = choiceButton<BackgroundButton>(s, boardObject, c, {kColumns[column++], kRows[2], 0}, board);
    backgroundPicture(s, b.gameObject(), c.buttonName);
    rows[2].push_back(&b);
  }

  // The preview: three tiles in the chosen looks, on the table itself, which shows the chosen one.
  shadowedText(s, boardObject, "PreviewLabel", Texts::get("looks.preview"), {kPreviewX, 3.45f, 0}, 0.32f,
               colour::kPaper, true, TextMesh::Anchor::MiddleCenter, kPreviewTitleWidth);
  SceneObject& previewObject = ui::object(s, "Preview", &boardObject, {kPreviewX, 1.75f, 0});
  SceneObject& tiles = ui::object(s, "TilesContainer", &previewObject, {0, 0, 0});
  tiles.transform().setLocalScale({0.125f, 0.125f, 1});
  auto& preview = previewObject.addComponent<TileLooksPreview>();
  preview.container = &tiles;
  // Five tiles side by side and one on top of the last of the first row, which shows the
  // style's layer step.
  preview.tiles = {{"dragon_red", {-2, 0}, 0}, {"characters1", {0, 0}, 0}, {"dots5", {2, 0}, 0},
                   {"bamboo1", {-1, 2}, 0},    {"wind_east", {1, 2}, 0},   {"dragon_green", {2, 0}, 1}};
  if (SceneObject* table = s.find("Background")) {
    preview.swatch = table->getComponent<QuadRenderer>();
    preview.swatchRepeat = 20;
  }

  // How hard the next deal is, under the preview and above "Play", no wider than "Play" (which
  // reaches the edge of a 4:3 screen).
  shadowedText(s, boardObject, "DifficultyLabel", Texts::get("looks.deal"), {kPreviewX, -0.6f, 0}, 0.3f, colour::kPaper,
               true, TextMesh::Anchor::MiddleCenter, kPreviewTitleWidth);
  std::vector<GenericButton*> difficulties;
  float along = kPreviewX - 1.12f;
  for (Difficulty d : {Difficulty::Relaxed, Difficulty::Standard, Difficulty::Hard}) {
    difficulties.push_back(&difficultyButton(s, boardObject, d, {along, -1.15f, 0}, board));
    along += 1.12f;
  }
  for (size_t i = 0; i + 1 < difficulties.size(); ++i) link(*difficulties[i], *difficulties[i + 1], true);

  auto& back =
      ui::iconButton<RubberButton>(s, std::string(n::kBackButton), &boardObject, {}, "back", {1.0f, 1.0f}, kText);
  auto& home =
      ui::iconButton<RubberButton>(s, std::string(n::kHomeButton), &boardObject, {}, "home", {1.0f, 1.0f}, kText);
  for (auto [button, x] : {std::pair{&back, 0.7f}, std::pair{&home, 1.85f}}) {
    button->mButtonHandler = &board;
    auto& anchor = button->gameObject().addComponent<SafeAreaAnchor>();
    anchor.anchor = {0, 1};
    anchor.offset = {x, -0.7f};
    // Clear of a TV's overscan, yet above the first row of choices.
    anchor.tvInset = 0.5f;
    anchor.camera = &camera;
  }

  // Remote and game pad: along the rows, between them by column, the top row up to the corner
  // buttons, the rows on to "Play".
  for (auto& row : rows)
    for (size_t i = 0; i + 1 < row.size(); ++i) link(*row[i], *row[i + 1], true);
  for (size_t r = 0; r + 1 < rows.size(); ++r)
    for (size_t i = 0; i < rows[r].size() || i < rows[r + 1].size(); ++i)
      link(*rows[r][std::min(i, rows[r].size() - 1)], *rows[r + 1][std::min(i, rows[r + 1].size() - 1)], false);
  for (GenericButton* b : rows[0]) b->tabbingUp = {&back};
  back.tabbingDown = {rows[0].front()};
  home.tabbingDown = {rows[0].front()};
  link(back, home, true);
  for (auto& row : rows) row.back()->tabbingRight.emplace_back(&play);
  rows[1].back()->tabbingRight = {difficulties.front()};
  difficulties.front()->tabbingLeft = {rows[1].back()};
  for (GenericButton* d : difficulties) {
    d->tabbingDown = {&play};
  }
  play.tabbingLeft = {rows[2].back()};
  play.tabbingUp = {difficulties[1]};
  boardObject.addComponent<ButtonController>();
}

}  // namespace mahjong::content
