// Widget: the base of the engine's standard interface toolkit.
//
// The toolkit is data and logic only. A widget is a component on an ordinary scene object, usually
// placed in front of a GUI camera (a "canvas" is nothing more: a camera that sees the interface's
// render layer, and widgets laid out in its world units). What a widget looks like is drawn by the
// engine's renderers on the same object and its children (SpriteRenderer, QuadRenderer, TextMesh);
// a widget only moves, crops and tints them. The kinds:
//
//   Label         a canvas text (the TextMesh of its object)
//   FilledImage   a picture cropped to a fill amount 0..1 (progress bars, a slider's fill)
//   Slider        a value 0..1 set by dragging or by the arrow keys, with a change event
//   UIButton      a button whose click event receives the clicked object
//   ImmediateGui  immediate-mode buttons asked for every frame (ImmediateGui.h)
//
// Pointer input reaches widgets as the engine's pointer moments: an interactive widget gets a
// BoxCollider2D of its size unless its object has a collider already. Keys reach the one selected
// widget (a press selects it; select() does so from code). isPointerOverWidget() answers whether
// the pointer is over an element of the interface, so that the world behind it can ignore the click.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera;

class Widget : public Component {
 public:
  // The element's rectangle in its object's local x-y plane, centred on the object.
  Vec2 size{1, 1};
  bool interactable = true;
  // Takes part in pointer hits and in isPointerOverWidget.
  bool raycastTarget = true;

  void setSize(Vec2 newSize);
  Rect localRect() const { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

  // The camera that shows this widget: the frontmost enabled camera that sees its layer and has the
  // pointer in its viewport (else the frontmost that sees its layer), or null.
  Camera* eventCamera() const;
  // Where the pointer ray meets the widget's plane, in the object's local coordinates; false when
  // there is no camera or the ray misses the plane.
  bool pointerLocal(Vec2& local) const;

  // ---- keyboard selection (one widget at a time) -----------------------------------------------
  void select();
  bool isSelected() const;
  static Widget* selected();
  static void clearSelection();

  // ---- the pointer query ----------------------------------------------------------------------------
  // Whether the primary pointer is over an interface element: an enabled raycast-target widget on
  // the object under it (or on one of that object's parents), or a button of this frame's
  // immediate-mode pass.
  static bool isPointerOverWidget();
  static bool isScreenPointOverWidget(Vec2 screen);

 protected:
  void Awake() override;
  void OnDisable() override;
  void syncCollider();
};

}  // namespace engine
