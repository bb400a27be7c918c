// Building the help page.
#include "content/HelpPage.h"

#include <algorithm>
#include <string>

#include "content/HelpTexts.h"
#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "platform/assets/Assets.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "screens/HelpBoardController.h"
#include "services/ads/ServiceSettings.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/RubberButton.h"
#include "ui/SafeAreaAnchor.h"
#include "ui/ScrollingPlane.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;

namespace {

constexpr int kPage = 10;
constexpr int kText = 20;
constexpr int kBar = 60;
constexpr int kBarContent = 70;
// The bars' heights, and the room the column of text takes.
constexpr float kTopBarHeight = 1.15f;
constexpr float kBottomBarHeight = 0.95f;
constexpr float kColumnLeft = -6.2f;
constexpr float kBodyLine = 0.34f;
constexpr float kBodyLineSpacing = 1.22f;
const Color kPaperColour{0.985f, 0.957f, 0.885f, 1};

// The lacquered band of the HUD, repeated sideways so that it spans the widest screens.
void band(Scene& s, SceneObject& bar, float height, bool shadowBelow) {
  constexpr float kCopies = 3;
  SceneObject& o = ui::object(s, "Band", &bar, {0, 0, 0.1f});
  auto& q = o.addComponent<QuadRenderer>();
  // The picture is 16 x 1.15 units, its lowest 0.15 the shadow; the band is squeezed to the bar.
  q.size = {16 * kCopies, height + 0.15f};
  q.sortingOrder = kBar;
  if (TextureRef t = Assets::texture("ui/hud_bar")) {
    t->repeat = true;
    q.material.mainTexture = t;
    q.material.textureScale = {kCopies, 1};
  }
  o.transform().setLocalPosition({0, shadowBelow ? -0.075f : 0.075f, 0.1f});
  if (!shadowBelow) o.transform().setLocalEulerAngles({0, 0, 180});
}

TextMesh& leftText(Scene& s, SceneObject& parent, const std::string& name, const std::string& content, Vec3 at,
                   float lineHeight, Color colour, bool bold) {
  SceneObject& o = ui::textChild(s, parent, name, content, at, lineHeight, colour, kText, bold);
  auto* t = o.getComponent<TextMesh>();
  t->anchor = TextMesh::Anchor::UpperLeft;
  t->alignment = TextMesh::Alignment::Left;
  return *t;
}

int lineCount(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A tile of the ivory style with a classic face, at a sorting order (higher draws on top).
SceneObject& tile(Scene& s, SceneObject& parent, const std::string& face, Vec3 at, int order, float scale = 1) {
  SceneObject& t = ui::pictureChild(s, parent, "Tile", "tiles/ivory/body", order, at);
  t.transform().setLocalScale({scale, scale, 1});
  // The face sits on the top face of the tile, a little up and left of the picture's centre.
  ui::pictureChild(s, t, "Face", "faces/classic/" + face, order + 1, {-0.05f, 0.05f, -0.001f});
  return t;
}

void badge(Scene& s, SceneObject& parent, bool free, Vec3 at, int order) {
  ui::pictureChild(s, parent, free ? "Free" : "Blocked", free ? "ui/badge_free" : "ui/badge_blocked", order, at);
}

// The ends of a row are free, the middle is not; a tile on two others leaves both blocked.
float freeTilesPicture(Scene& s, SceneObject& column, float top) {
  SceneObject& picture = ui::object(s, "FreeTilesPicture", &column, {0, top - 1.25f, -0.02f});
  const float row = 0.8f;  // tiles in a row stand half a tile (64 px) apart: 0.8 units at 80 per unit
  const char* faces[] = {"bamboo3", "dots5", "characters2"};
  for (int i = 0; i < 3; ++i) {
    const float x = -3.4f + row * static_cast<float>(i);
    // Left to right, so that each tile covers the side of the one before.
    tile(s, picture, faces[i], {x, 0, 0}, kText + 2 * i);
    badge(s, picture, i != 1, {x, 0.95f, -0.01f}, kText + 10);
  }
  ui::textChild(s, picture, "RowCaption", Texts::get("help.picture.row"), {-2.6f, -0.95f, 0}, 0.27f, colour::kInk,
                kText);
  const float x0 = 1.8f;
  tile(s, picture, "wind_east", {x0, 0, 0}, kText);
  tile(s, picture, "wind_west", {x0 + row, 0, 0}, kText + 2);
  // One layer up: drawn 8 px left and 8 px up of the tiles below, over both of them.
  tile(s, picture, "dragon_red", {x0 + row / 2 - 0.1f, 0.1f, -0.01f}, kText + 6);
  badge(s, picture, true, {x0 + row / 2 - 0.1f, 1.05f, -0.02f}, kText + 10);
  badge(s, picture, false, {x0 - 0.5f, -0.55f, -0.02f}, kText + 10);
  badge(s, picture, false, {x0 + row + 0.45f, -0.55f, -0.02f}, kText + 10);
  ui::textChild(s, picture, "StackCaption", Texts::get("help.picture.stack"), {x0 + 0.4f, -0.95f, 0}, 0.27f,
                colour::kInk, kText);
  return 2.8f;
}

float flowersAndSeasonsPicture(Scene& s, SceneObject& column, float top) {
  SceneObject& picture = ui::object(s, "FlowersAndSeasonsPicture", &column, {0, top - 0.85f, -0.02f});
  const char* flowers[] = {"flower_plum", "flower_orchid", "flower_chrysanthemum", "flower_bamboo"};
  const char* seasons[] = {"season_spring", "season_summer", "season_autumn", "season_winter"};
  constexpr float kScale = 0.85f, kStep = 0.95f;
  for (int i = 0; i < 4; ++i) {
    tile(s, picture, flowers[i], {-4.6f + kStep * static_cast<float>(i), 0, 0}, kText + 2 * i, kScale);
    tile(s, picture, seasons[i], {1.75f + kStep * static_cast<float>(i), 0, 0}, kText + 2 * i, kScale);
  }
  ui::textChild(s, picture, "FlowersCaption", Texts::get("help.picture.flowers"), {-3.2f, -0.85f, 0}, 0.27f,
                colour::kInk, kText);
  ui::textChild(s, picture, "SeasonsCaption", Texts::get("help.picture.seasons"), {3.15f, -0.85f, 0}, 0.27f,
                colour::kInk, kText);
  return 2.2f;
}

// The column of sections; returns its height. It hangs below the plane's origin.
float column(Scene& s, SceneObject& plane) {
  SceneObject& c = ui::object(s, "Column", &plane, {0, 0, -0.01f});
  // At the top of the list the plane's origin is at the screen's top edge: start below the bar.
  float y = -kTopBarHeight - 0.45f;
  for (const HelpSection& section : helpSections()) {
    leftText(s, c, "Heading", section.heading, {kColumnLeft, y, 0}, 0.46f, colour::kJadeInk, true);
    y -= 0.62f;
    TextMesh& body = leftText(s, c, "Text", section.text, {kColumnLeft, y, 0}, kBodyLine, colour::kInk, false);
    body.lineSpacing = kBodyLineSpacing;
    y -= kBodyLine * kBodyLineSpacing * static_cast<float>(lineCount(section.text)) + 0.2f;
    if (section.picture == HelpSection::Picture::FreeTiles) y -= freeTilesPicture(s, c, y);
    if (section.picture == HelpSection::Picture::FlowersAndSeasons) y -= flowersAndSeasonsPicture(s, c, y);
    y -= 0.4f;
  }
  // Room for the bottom bar under the last line.
  return -y + kBottomBarHeight;
}

SceneObject& build(Scene& s, SceneObject* parent) {
  SceneObject& root = ui::object(s, std::string(names::kHelpBoard), parent, {0, 0, 0});
  auto& board = root.addComponent<HelpBoardController>();

  SceneObject& cameraObject = ui::object(s, "HelpCamera", &root, {0, 0, -100});
  auto& cam = cameraObject.addComponent<Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 5;
  cam.depth = stage::kHelpDepth;
  cam.cullingMask = 1u << stage::kHelpLayer;
  cam.backgroundColor = kPaperColour;
  board.customCamera = &cam;

  // The bars first: the plane's spring back measures against the bottom bar.
  SceneObject& bottom = ui::object(s, std::string(names::kHelpScrollingPlaneBottomBar), &root, {0, -4.5f, -1});
  bottom.addComponent<BoxCollider2D>().size = {80, kBottomBarHeight};
  band(s, bottom, kBottomBarHeight, false);
  SceneObject& tv = ui::textChild(s, bottom, std::string(names::kTvForm), Texts::get("help.footer.tv"), {0, 0, -0.01f},
                                  0.3f, colour::kPaper, kBarContent);
  // A phone or a tablet has neither arrow keys nor Escape: its words name the finger and the back key.
  SceneObject& touch =
      ui::textChild(s, bottom, std::string(names::kNonTvForm),
                    Texts::get(engine::Device::touchScreen() ? "help.footer.finger" : "help.footer.touch"),
                    {0, 0, -0.01f}, 0.3f, colour::kPaper, kBarContent);
  (void)tv;
  (void)touch;

  SceneObject& top = ui::object(s, std::string(names::kHelpScrollingPlaneTopBar), &root, {0, 5, -1});
  auto& topBox = top.addComponent<BoxCollider2D>();
  topBox.size = {80, kTopBarHeight};
  topBox.offset = {0, -kTopBarHeight / 2};
  SceneObject& topBand = ui::object(s, "BandHolder", &top, {0, -kTopBarHeight / 2, 0});
  band(s, topBand, kTopBarHeight, true);
  ui::textChild(s, top, "Title", Texts::get("help.title"), {0, -kTopBarHeight / 2 + 0.02f, -0.01f}, 0.5f, colour::kGold,
                kBarContent, true);

  // The buttons stand in the bars at the edges of the safe area.
  auto corner = [&](SceneObject& bar, const std::string& name, Vec2 anchorAt, Vec2 offset) -> SceneObject& {
    SceneObject& holder = ui::object(s, name + "Corner", &bar, {0, 0, -0.1f});
    auto& anchor = holder.addComponent<SafeAreaAnchor>();
    anchor.anchor = anchorAt;
    anchor.offset = offset;
    anchor.camera = &cam;
    // In the bar on a TV too: the inset would push them out of it.
    anchor.tvInset = 0;
    return holder;
  };
  SceneObject& closeCorner = corner(top, std::string(names::kCloseHelpDialogButton), {1, 1}, {-0.7f, -0.58f});
  auto& close = ui::iconButton<RubberButton>(s, std::string(names::kCloseHelpDialogButton), &closeCorner, {}, "back",
                                             {0.9f, 0.9f}, kBarContent);
  close.mButtonHandler = &board;
  close.transform().setLocalScale({0.85f, 0.85f, 1});
  SceneObject& controlsCorner = corner(bottom, std::string(names::kControlsButton), {0, 0}, {1.55f, 0.475f});
  // Both open a card and lose nothing: the same kind, the same colour.
  auto& controls = ui::dialogButton<RubberButton>(s, std::string(names::kControlsButton), controlsCorner, {},
                                                  ui::ButtonKind::Secondary, "help", Texts::get("help.button.controls"),
                                                  kBarContent, &board, 0.55f);
  SceneObject& thanksCorner = corner(bottom, std::string(names::kAcknowledgementsButton), {1, 0}, {-1.55f, 0.475f});
  auto& thanks = ui::dialogButton<RubberButton>(s, std::string(names::kAcknowledgementsButton), thanksCorner, {},
                                                ui::ButtonKind::Secondary, "info", Texts::get("help.button.thanks"),
                                                kBarContent, &board, 0.55f);

  // The privacy policy, in the top bar's other corner, when the settings give one.
  GenericButton* privacy = nullptr;
  if (!ServiceSettings::current().privacyPolicyUrl.empty()) {
    SceneObject& privacyCorner = corner(top, std::string(names::kPrivacyPolicyButton), {0, 1}, {1.55f, -0.58f});
    // It opens a page and loses nothing, as the bar's other buttons.
    privacy = &ui::dialogButton<RubberButton>(s, std::string(names::kPrivacyPolicyButton), privacyCorner, {},
                                              ui::ButtonKind::Secondary, "privacy", Texts::get("help.button.privacy"),
                                              kBarContent, &board, 0.55f);
    ui::setCaptionHeight(*privacy, 0.32f);
  }

  SceneObject& planeObject = ui::object(s, std::string(names::kHelpScrollingPlane), &root, {0, 5, 0});
  const float height = column(s, planeObject);
  // The list fills the lower half of the plane's box.
  planeObject.addComponent<BoxCollider2D>().size = {80, 2 * height};
  auto& plane = planeObject.addComponent<ScrollingPlane>();
  plane.customCamera = &cam;
  plane.bottomBar = &bottom;

  // Remotes and game pads: Left and Right between the page's buttons; Up and Down scroll.
  auto& focus = root.addComponent<ButtonController>();
  GenericButton* buttons[] = {&controls, &thanks, &close};
  for (GenericButton* b : buttons) {
    focus.listOfButtons.emplace_back(b);
    b->tabbingUp.emplace_back(b);
    b->tabbingDown.emplace_back(b);
  }
  if (privacy) {
    focus.listOfButtons.emplace_back(privacy);
    privacy->tabbingUp.emplace_back(privacy);
    privacy->tabbingDown.emplace_back(privacy);
    // First in the row of Left and Right: the page's buttons in reading order.
    privacy->tabbingRight.emplace_back(&controls);
    controls.tabbingLeft.emplace_back(privacy);
  }
  controls.tabbingRight.emplace_back(&thanks);
  thanks.tabbingLeft.emplace_back(&controls);
  thanks.tabbingRight.emplace_back(&close);
  close.tabbingLeft.emplace_back(&thanks);
  focus.activeButton = &close;
  board.activeButton = &close;

  ui::setLayerTree(root, stage::kHelpLayer);
  return root;
}

}  // namespace

Template helpPageTemplate() {
  return Template(std::string(names::kHelpBoard),
                  [](Scene& s, SceneObject* parent) -> SceneObject& { return build(s, parent); });
}

}  // namespace mahjong::content
