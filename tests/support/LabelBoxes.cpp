/*
 * Measures renderers as flat boxes and turns the layout rules into googletest expectations. For a
 * panel, collect walks the tree into a list of parts, and expectPanelFits holds each part against
 * the border and then against the parts after it. For a single button, expectCaptionFits compares
 * the caption with the picture and the other sprites. Both pass over the looks named in
 * isPassingLook, and both rest on boxOf, inside and overlap, which allow the same thousandth of a
 * unit.
 */
#include "support/LabelBoxes.h"

#include <gtest/gtest.h>

#include "platform/widgets/UIButton.h"
#include "ui/GenericButton.h"
#include "ui/ToggleButton.h"
#include "util/ObjectNames.h"

using namespace engine;
using namespace mahjong;

namespace testsupport {

Box boxOf(const Renderer& r) {
  const Bounds b = r.bounds();
  return {b.min().x, b.min().y, b.max().x, b.max().y, r.gameObject().name()};
}

// Both axes must overlap, and boxes that only touch do not count: for x from 0 to 1 and from 1 to
// 2, the test 1 < 1 - 0.001 fails.
bool overlap(const Box& a, const Box& b) {
  constexpr float e = 1e-3f;
  return a.x0 < b.x1 - e && b.x0 < a.x1 - e && a.y0 < b.y1 - e && b.y0 < a.y1 - e;
}
// The margin narrows the outer box at the left and right only. With an outer x from 0 to 10 and a
// margin of 1, a label from 1 to 9 passes and one starting at 0.9 does not.
bool inside(const Box& in, const Box& out, float marginX) {
  constexpr float e = 1e-3f;
  return in.x0 >= out.x0 + marginX - e && in.x1 <= out.x1 - marginX + e && in.y0 >= out.y0 - e && in.y1 <= out.y1 + e;
}
std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << b.what << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

bool isButton(const SceneObject& o) {
  return o.getComponent<GenericButton>() || o.getComponent<UIButton>();
}
bool isPassingLook(const SceneObject& o) {
  return o.name() == names::kDownState || o.name() == names::kHighlighter || o.name() == "Shade" ||
         o.name() == "DisabledState";
}
// The walk starts at the parent, so an object is not its own ancestor.
bool isAncestor(const SceneObject& a, const SceneObject& b) {
  for (const SceneObject* o = b.parent(); o; o = o->parent())
    if (o == &a) return true;
  return false;
}

void collect(SceneObject& o, std::vector<Part>& parts) {
  // Leaves out the whole subtree too. Only the object's own flag is read, so a hidden parent above
  // the starting object goes unnoticed.
  if (!o.activeSelf() || isPassingLook(o)) return;
  if (isButton(o)) {
    if (auto* r = o.getComponent<SpriteRenderer>()) parts.push_back({boxOf(*r), &o});
    // Its own caption, icon and badges are checked against the button; its caption is a text
    // of the panel too.
  } else if (auto* t = o.getComponent<TextMesh>(); t && !t->text.empty()) {
    parts.push_back({boxOf(*t), &o});
  }
  // A button's children are visited as well, which makes its caption a second part lying on the
  // first; expectPanelFits skips such pairs through isAncestor.
  for (size_t i = 0; i < o.childCount(); ++i) collect(o.child(i), parts);
}

void expectCaptionFits(SceneObject& button) {
  SCOPED_TRACE(button.name());
  auto* picture = button.getComponent<SpriteRenderer>();
  SceneObject* caption = button.find(names::kText);
  // A button without a picture or a visible caption has nothing to compare and passes.
  if (!picture || !caption || !caption->activeSelf()) return;
  auto* text = caption->getComponent<TextMesh>();
  if (!text || text->text.empty()) return;
  const Box pictureBox = boxOf(*picture), textBox = boxOf(*text);
  // The rounded ends: a sixth of the picture's height on each side.
  EXPECT_TRUE(inside(textBox, pictureBox, (pictureBox.y1 - pictureBox.y0) / 6)) << textBox << " in " << pictureBox;
  for (auto* r : button.getComponentsInChildren<SpriteRenderer>(false)) {
    SceneObject& o = r->gameObject();
    if (&o == &button || isPassingLook(o) || !o.activeInHierarchy()) continue;
    bool passing = false;
    // A sprite may sit deeper inside a passing look, so its parents up to the button are examined
    // too; otherwise it would be taken for a badge under the caption.
    for (SceneObject* p = &o; p && p != &button; p = p->parent()) passing |= isPassingLook(*p);
    if (passing) continue;
    EXPECT_FALSE(overlap(textBox, boxOf(*r))) << textBox << " under " << boxOf(*r);
  }
}

SpriteRenderer* panelPicture(SceneObject& o) {
  auto* r = o.getComponent<SpriteRenderer>();
  if (!r || !r->sprite || !r->sprite->texture || r->sprite->texture->name().rfind("ui/panel", 0) != 0) return nullptr;
  return r;
}

void expectPanelFits(SceneObject& dialog, std::string_view onTheEdge) {
  SpriteRenderer* r = panelPicture(dialog);
  // A fatal failure leaves this function only, so the caller goes on.
  ASSERT_NE(r, nullptr) << dialog.name();
  SCOPED_TRACE(dialog.name());
  const Box panel = boxOf(*r);
  std::vector<Part> parts;
  for (size_t i = 0; i < dialog.childCount(); ++i) collect(dialog.child(i), parts);
  // Inside the gold line (29 pixels in at the top and the sides, 33 at the bottom, at 80 to the
  // unit and the panel's scale).
  const float scale = (panel.x1 - panel.x0) / r->sprite->size().x;
  // A sprite 10 units wide drawn 20 wide has scale 2, so the line lies 29 / 80 * 2 = 0.725 in from
  // the sides. The scale comes from the width and serves the height as well, which suits evenly
  // scaled panels.
  const Box gold{panel.x0 + 29.0f / 80 * scale, panel.y0 + 33.0f / 80 * scale, panel.x1 - 29.0f / 80 * scale,
                 panel.y1 - 29.0f / 80 * scale, "gold line"};
  for (size_t i = 0; i < parts.size(); ++i) {
    // The win's banner is a ribbon across the panel's top edge.
    const bool banner = parts[i].object->parent() && parts[i].object->parent()->name() == names::kYouWinText;
    if (!onTheEdge.empty() && parts[i].object->name() == onTheEdge) {
      EXPECT_TRUE(inside(parts[i].box, panel)) << parts[i].box << " inside " << panel;
    } else if (!banner) {
      EXPECT_TRUE(inside(parts[i].box, gold)) << parts[i].box << " inside " << gold;
    }
    for (size_t j = i + 1; j < parts.size(); ++j) {
      if (isAncestor(*parts[i].object, *parts[j].object) || isAncestor(*parts[j].object, *parts[i].object)) continue;
      // A switch is two buttons in one place, one of them shown at a time.
      if (parts[i].object->parent() == parts[j].object->parent() &&
          parts[i].object->parent()->getComponent<ToggleButton>())
        continue;
      EXPECT_FALSE(overlap(parts[i].box, parts[j].box)) << parts[i].box << " over " << parts[j].box;
    }
  }
}

std::vector<SceneObject*> allUnder(SceneObject& root) {
  std::vector<SceneObject*> objects{&root};
  // The list grows while it is walked, level by level. Indices are used because push_back may move
  // the storage and invalidate iterators.
  for (size_t k = 0; k < objects.size(); ++k)
    for (size_t i = 0; i < objects[k]->childCount(); ++i) objects.push_back(&objects[k]->child(i));
  return objects;
}

}  // namespace testsupport
