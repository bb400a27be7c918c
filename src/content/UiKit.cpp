// The interface pieces of the game's screens.
#include "content/UiKit.h"

#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "util/ObjectNames.h"

namespace mahjong::content::ui {

using namespace engine;

SpriteRef sprite(const std::string& name) {
  SpriteRef s = Assets::sprite(name);
  if (!s) return s;
  // The assets come at 100 pixels per unit (200 at 2x); the interface is drawn for 80.
  auto scaled = std::make_shared<Sprite>(*s);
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
  t.characterSize = lineHeight / 10;
  t.color = color;
  t.sortingOrder = order;
  t.bold = bold;
  t.richText = false;
  return t;
}

void setCaptionHeight(GenericButton& button, float lineHeight) {
  SceneObject& o = button.gameObject();
  if (SceneObject* text = o.find(names::kText)) text->getComponent<TextMesh>()->characterSize = lineHeight / 10;
  if (SceneObject* icon = o.find("Icon"))
    icon->transform().setLocalPosition(captionIconPosition(button.mLabel, lineHeight));
}

SceneObject& textChild(Scene& s, SceneObject& parent, std::string_view name, const std::string& content, Vec3 at,
                       float lineHeight, Color color, int order, bool bold) {
  SceneObject& o = object(s, name, &parent, at);
  text(o, content, lineHeight, color, order, bold);
  return o;
}

void setLayerTree(SceneObject& o, int layer) {
  o.setLayer(layer);
  for (size_t i = 0; i < o.childCount(); ++i) setLayerTree(o.child(i), layer);
}

void buttonLooks(Scene& s, SceneObject& o, const std::string& pictureName, const std::string& downName,
                 const std::string& focusName, Vec2 box, int order) {
  picture(o, pictureName, order);
  o.addComponent<BoxCollider2D>().size = box;
  pictureChild(s, o, names::kDownState, downName, order + 1, {0, 0, -0.01f});
  pictureChild(s, o, names::kHighlighter, focusName, order - 1, {0, 0, 0.01f});
}

SceneObject& dialogRoot(Scene& s, std::string_view name, const std::string& panel, float z) {
  SceneObject& o = object(s, name, nullptr, {0, kDialogHiddenY, z});
  picture(o, panel, order::kPanel);
  // Ten units high: the whole view when the dialog is up, nothing of it while it waits above.
  SceneObject& shade = object(s, "Shade", &o, {0, 0, 0.5f});
  auto& dim = shade.addComponent<QuadRenderer>();
  dim.size = {60, 10.2f};
  dim.material.color = {0.02f, 0.06f, 0.04f, 0.55f};
  dim.sortingOrder = order::kShade;
  shade.addComponent<BoxCollider2D>().size = dim.size;
  return o;
}

void scaleDialog(SceneObject& root, float scale) {
  root.transform().setLocalScale({scale, scale, 1});
  if (SceneObject* shade = root.find("Shade")) shade->transform().setLocalScale({1 / scale, 1 / scale, 1});
}

}  // namespace mahjong::content::ui
