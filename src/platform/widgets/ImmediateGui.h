// ImmediateGui: buttons that exist only in the frame they are asked for.
//
//   void PauseOverlay::Update() {
//     if (ImmediateGui::button("GGUIButton", {20, 20, 200, 80}, "Resume")) resume();
//   }
//
// A component asks for its buttons every frame (from Update); a button answers true in the frame
// in which the primary pointer is released inside it after a press that began inside it. Rects
// are in GUI units from the bottom-left corner of the screen; the GUI scale turns them into pixels
// (a screen designed at 1400 x 1000 and shown at 700 x 500 uses a scale of 0.5, 0.5). What was asked
// for this frame is kept for drawing (an ImmediateGuiView draws it with ordinary renderers) and for
// the pointer query of Widget::isPointerOverWidget.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace engine {

class Camera;

class ImmediateGui {
 public:
  struct Command {
    std::string controlName;
    Rect screenRect;  // pixels, after the GUI scale
    std::string text;
    TextureRef texture;  // drawn without a frame when set; else the text on a plain button
  };

  static bool button(std::string_view controlName, Rect rect, const std::string& text);
  static bool button(std::string_view controlName, Rect rect, const TextureRef& texture);

  static void setScale(Vec2 scale);
  static Vec2 scale();

  // The buttons asked for in the current frame.
  static const std::vector<Command>& currentPass();
  static bool isScreenPointOverButton(Vec2 screen);
  static void reset();

 private:
  static bool doButton(Command command);
};

// Draws the immediate-mode buttons of each frame in front of a camera, with pooled QuadRenderer and
// TextMesh children (no object is made while the number of buttons stays the same).
class ImmediateGuiView : public Component {
  ENGINE_COMPONENT(ImmediateGuiView)

 public:
  Ref<Camera> camera;  // null: the frontmost camera
  int sortingOrder = 30000;
  Color buttonColor{0.2f, 0.22f, 0.26f, 0.9f};
  Color textColor = Color::white();

  // The view of the scene, made on a new root object when the scene has none.
  static ImmediateGuiView& ensureIn(class Scene& scene);

 protected:
  void LateUpdate() override;

 private:
  std::vector<Ref<SceneObject>> pool_;
};

}  // namespace engine
