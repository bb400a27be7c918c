// The interface pieces of the game's screens.
#include "content/UiKit.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "ui/DialogShade.h"
#include "util/ObjectNames.h"

namespace mahjong::content::ui {

using namespace engine;

// Works on its own copy of the Sprite, because the density is changed below and the one handed out
// by Assets must keep its own. A name that yields no sprite gives back the empty reference.
SpriteRef sprite(const std::string& name) {
  SpriteRef s = Assets::sprite(name);
  if (!s) return s;
  // The assets come at 100 pixels per unit (200 at 2x); the interface is drawn for 80.
  auto scaled = std::make_shared<Sprite>(*s);
  // The factor is 80 / 100 = 0.8, so a 1x picture goes from 100 to 80 and a 2x one from 200 to
  // 160; both then cover the same world size.
  scaled->pixelsPerUnit *= kPixelsPerUnit / Assets::kPixelsPerUnit;
  return scaled;
}

SceneObject& object(Scene& s, std::string_view name, SceneObject* parent, Vec3 at) {
  SceneObject& o = s.createObject(name, parent);
  o.transform().setLocalPosition(at);
  return o;
}

SpriteRenderer& picture(SceneObject& o, const std::string& spriteName, int order) {
  auto& r = o.addComponent<SpriteRenderer>();
  r.sprite = sprite(spriteName);
  r.sortingOrder = order;
  return r;
}

SceneObject& pictureChild(Scene& s, SceneObject& parent, std::string_view name, const std::string& spriteName,
                          int order, Vec3 at) {
  SceneObject& o = object(s, name, &parent, at);
  picture(o, spriteName, order);
  return o;
}

TextMesh& text(SceneObject& o, const std::string& content, float lineHeight, Color color, int order, bool bold) {
  auto& t = o.addComponent<TextMesh>();
  t.text = content;
  // A tenth of the line height: the 0.52 of a title becomes 0.052.
  t.characterSize = lineHeight / 10;
  t.color = color;
  t.sortingOrder = order;
  t.bold = bold;
  t.richText = false;
  return t;
}

// Does nothing on a button without a ButtonCaption. A negative reservedRight keeps the room set
// earlier, and layOut comes last because it has to see both values.
void setCaptionHeight(GenericButton& button, float lineHeight, float reservedRight) {
  auto* fit = button.getComponent<ButtonCaption>();
  if (!fit) return;
  fit->lineHeight = lineHeight;
  if (reservedRight >= 0) fit->reservedRight = reservedRight;
  fit->layOut();
}

SceneObject& textChild(Scene& s, SceneObject& parent, std::string_view name, const std::string& content, Vec3 at,
                       float lineHeight, Color color, int order, bool bold) {
  SceneObject& o = object(s, name, &parent, at);
  text(o, content, lineHeight, color, order, bold);
  return o;
}

// Reaches only the children present at the call, so it belongs after the subtree is built.
void setLayerTree(SceneObject& o, int layer) {
  o.setLayer(layer);
  for (size_t i = 0; i < o.childCount(); ++i) setLayerTree(o.child(i), layer);
}

// The focus frame sits one order below the picture and the pressed look one above; dialogButton
// puts its caption and icon at order + 3, over both.
void buttonLooks(Scene& s, SceneObject& o, const std::string& pictureName, const std::string& downName,
                 const std::string& focusName, Vec2 box, int order) {
  picture(o, pictureName, order);
  o.addComponent<BoxCollider2D>().size = box;
  pictureChild(s, o, names::kDownState, downName, order + 1, {0, 0, -0.01f});
  pictureChild(s, o, names::kHighlighter, focusName, order - 1, {0, 0, 0.01f});
}

ButtonLook buttonLook(ButtonKind kind) {
  // The one table of the rule: the main answer stands out by colour and by size.
  switch (kind) {
    case ButtonKind::Main:
      return {"green", 0.72f};
    case ButtonKind::Secondary:
      return {"blue", 0.64f};
    case ButtonKind::Destructive:
      return {"red", 0.64f};
  }
  // Reached only by a value outside the enum, which gets the secondary look.
  return {"blue", 0.64f};
}

namespace {

// The panels' pictures (art: tools/artgen/UiDialogs.cpp) put their gold line 29 pixels in from the
// top and the sides and 33 from the bottom, where the frame is thicker; 80 pixels make a unit.
constexpr float kGoldTop = 29.0f / kPixelsPerUnit;
constexpr float kGoldBottom = 33.0f / kPixelsPerUnit;
// The room between the gold line and a title or a row of buttons.
constexpr float kPadding = 0.3f;
// The unscaled height of a button's picture, the same 1.05 as the box in dialogButton; the two
// have to change together.
constexpr float kButtonHeight = 1.05f;

}  // namespace

// Measures inwards from the gold lines, with y = 0 at the panel's centre. For Small the lines lie
// at 1.7625 and -1.7125, which gives innerWidth 6.275, titleY 1.2025, buttonsY -1.0345 and bodyY
// 0.143.
PanelLayout panelLayout(PanelSize size) {
  PanelLayout p;
  switch (size) {
    case PanelSize::Small:
      p.picture = "ui/panel_small", p.size = {7, 4.25f};
      break;
    case PanelSize::Wide:
      p.picture = "ui/panel_wide", p.size = {9, 4.25f};
      break;
    case PanelSize::Large:
      p.picture = "ui/panel", p.size = {9, 6};
      break;
  }
  const float top = p.size.y / 2 - kGoldTop, bottom = -p.size.y / 2 + kGoldBottom;
  p.innerWidth = p.size.x - 2 * kGoldTop;
  p.titleY = top - kPadding - dialog_text::kTitle / 2;
  // The main button is the tallest, so its half height, 0.378, sets the row for every kind.
  const float buttonHalf = kButtonHeight * buttonLook(ButtonKind::Main).scale / 2;
  p.buttonsY = bottom + kPadding + buttonHalf;
  p.noteY = bottom + kPadding + dialog_text::kNote / 2;
  // Halfway between the lower edge of the title's line and the upper edge of the buttons.
  p.bodyY = (p.titleY - dialog_text::kTitle / 2 + p.buttonsY + buttonHalf) / 2;
  return p;
}

float dialogButtonHeight() {
  return kButtonHeight * buttonLook(ButtonKind::Main).scale;
}

SceneObject& dialogTitle(Scene& s, SceneObject& parent, std::string_view name, const std::string& content, float y,
                         int order, float dialogScale) {
  return textChild(s, parent, name, content, {0, y, -0.01f}, dialog_text::kTitle / dialogScale, colour::kJadeInk, order,
                   true);
}

SceneObject& dialogBody(Scene& s, SceneObject& parent, std::string_view name, const std::string& content, float y,
                        int order, float dialogScale) {
  SceneObject& o =
      textChild(s, parent, name, content, {0, y, -0.01f}, dialog_text::kBody / dialogScale, colour::kInk, order);
  o.getComponent<TextMesh>()->lineSpacing = dialog_text::kLineSpacing;
  return o;
}

// Takes the widths from the buttons' current scales, so those must be set first. A main and a
// secondary button on a Small panel take 2.52 + 2.24 = 4.76, leaving three gaps of 0.505.
void layOutButtonRow(const PanelLayout& panel, std::initializer_list<SceneObject*> row) {
  constexpr float kButtonWidth = 3.5f, kLeastGap = 0.25f;
  float widths = 0;
  for (SceneObject* b : row) widths += kButtonWidth * b->transform().localScale().x;
  const float gaps = static_cast<float>(row.size() + 1);
  // Too wide: every button a little smaller, so the gaps keep their least room.
  const float shrink = std::min(1.0f, (panel.innerWidth - gaps * kLeastGap) / widths);
  // When the row was shrunk, this comes out at exactly kLeastGap.
  const float gap = (panel.innerWidth - widths * shrink) / gaps;
  float x = -panel.innerWidth / 2 + gap;
  for (SceneObject* b : row) {
    const Vec3 scale = b->transform().localScale();
    const float width = kButtonWidth * scale.x * shrink;
    b->transform().setLocalScale({scale.x * shrink, scale.y * shrink, 1});
    const Vec3 at = b->transform().localPosition();
    b->transform().setLocalPosition({x + width / 2, panel.buttonsY, at.z});
    x += width + gap;
  }
}

InputLayer& inputLayer(SceneObject& o, int rank, bool modal, bool answersBack) {
  auto& layer = o.addComponent<InputLayer>();
  layer.rank = rank;
  layer.modal = modal;
  layer.answersBack = answersBack;
  if (modal) layer.setOpen(false);
  return layer;
}

SceneObject& dialogRoot(Scene& s, std::string_view name, const std::string& panel, float z) {
  SceneObject& o = object(s, name, nullptr, {0, kDialogHiddenY, z});
  // Up, the dialog owns every press (the shade covers the view); its controller opens the layer.
  InputLayer& layer = inputLayer(o, input_rank::kDialog, true);
  picture(o, panel, order::kPanel);
  // Ten units high: the whole view when the dialog is up, nothing of it while it waits above.
  SceneObject& shade = object(s, "Shade", &o, {0, 0, 0.5f});
  auto& dim = shade.addComponent<QuadRenderer>();
  // Reaches 5.1 units up and down, a little past the view's 5. Waiting at y = 12, its lower edge
  // is at 6.9, still out of sight.
  dim.size = {60, 10.2f};
  dim.material.color = {0.02f, 0.06f, 0.04f, 0.55f};
  dim.sortingOrder = order::kShade;
  auto& still = shade.addComponent<DialogShade>();
  // Read back from the colour set above, so the shade's full strength is written in one place.
  still.fullAlpha = dim.material.color.a;
  still.travel = kDialogHiddenY;
  shade.addComponent<BoxCollider2D>().size = dim.size;
  layer.backdrop = &shade;
  return o;
}

// Sets the scale outright, so repeated calls don't add up. The shade gets the inverse (0.8 against
// 1.25) and keeps its size on the screen; scale must not be zero, and the child is found by the
// name dialogRoot gave it.
void scaleDialog(SceneObject& root, float scale) {
  root.transform().setLocalScale({scale, scale, 1});
  if (SceneObject* shade = root.find("Shade")) shade->transform().setLocalScale({1 / scale, 1 / scale, 1});
}

}  // namespace mahjong::content::ui
