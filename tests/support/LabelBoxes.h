// The boxes of a screen's words and buttons, and the checks that keep each label in its place:
// a caption inside its button and clear of the button's icon and badges, and the parts of a panel
// inside its gold line and clear of each other.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace testsupport {

struct Box {
  float x0, y0, x1, y1;
  std::string what;
};

Box boxOf(const engine::Renderer& r);
// Overlapping by more than a hair (a thousandth of a unit: under a pixel on every screen).
bool overlap(const Box& a, const Box& b);
bool inside(const Box& in, const Box& out, float marginX = 0);
std::ostream& operator<<(std::ostream& o, const Box& b);

bool isButton(const engine::SceneObject& o);
// The looks a button shows only while pressed or in focus, and the dimming behind a dialog.
bool isPassingLook(const engine::SceneObject& o);
bool isAncestor(const engine::SceneObject& a, const engine::SceneObject& b);

// The parts of a panel that must not meet: its texts, and its buttons and switches as a whole.
struct Part {
  Box box;
  const engine::SceneObject* object;
};
void collect(engine::SceneObject& o, std::vector<Part>& parts);

// A button's caption stays inside its picture (clear of the rounded ends), and clear of the
// button's icon and of every badge it shows.
void expectCaptionFits(engine::SceneObject& button);

// The panel picture of an object, when it has one ("ui/panel..." art).
engine::SpriteRenderer* panelPicture(engine::SceneObject& o);
// Every part of the panel inside its gold line and clear of every other part; the button named
// `onTheEdge` (a close button in the panel's corner) may stand on the gold line, inside the panel.
void expectPanelFits(engine::SceneObject& panel, std::string_view onTheEdge = {});

// An object and everything under it, the object first.
std::vector<engine::SceneObject*> allUnder(engine::SceneObject& root);

}  // namespace testsupport
