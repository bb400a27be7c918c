// Immediate-mode buttons and their drawing.
#include "platform/widgets/ImmediateGui.h"

#include "platform/core/ClassState.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {
// Keeps immediate-mode buttons as plain data and draws them later in the frame. A call to button()
// scales its rectangle to pixels, tests it against the pointer, adds a command to the shared pass
// and returns whether it was clicked. The view's LateUpdate then lays pooled objects over that
// pass, so buttons have to be asked for before it runs. The hot control and its rectangle outlive
// the pass, which lets a release be matched to a press from an earlier frame.
struct State {
  int frame = -1;
  std::vector<ImmediateGui::Command> pass;
  Vec2 scale{1, 1};
  std::string hotControl;  // the control a press began on, this press
  Rect hotRect;
};
State gState = ClassState::field(gState, {});
State& state() {
  return gState;
}

// Starts a new pass when the frame has moved on since the last button.
void roll() {
  State& s = state();
  if (s.frame != Time::frameCount()) {
    s.frame = Time::frameCount();
    s.pass.clear();
    // Every press starts afresh: a press outside every button leaves no control hot.
    if (Input::getMouseButtonDown(0)) s.hotControl.clear();
  }
}
}  // namespace

void ImmediateGui::setScale(Vec2 scale) {
  state().scale = scale;
}
Vec2 ImmediateGui::scale() {
  return state().scale;
}
void ImmediateGui::reset() {
  state() = State{};
}

// Rolls first, so a frame in which no button was asked for gives an empty list and not the
// previous frame's buttons. The reference is to the live vector, which a later button() call can
// grow.
const std::vector<ImmediateGui::Command>& ImmediateGui::currentPass() {
  roll();
  return state().pass;
}

// Knows only the buttons asked for so far this frame; a query made before a button's call misses
// it.
bool ImmediateGui::isScreenPointOverButton(Vec2 screen) {
  for (const Command& c : currentPass())
    if (c.screenRect.contains(screen)) return true;
  return false;
}

bool ImmediateGui::button(std::string_view controlName, Rect rect, const std::string& text) {
  // With a scale of 0.5, 0.5 the rectangle {20, 20, 200, 80} becomes {10, 10, 100, 40} pixels, the
  // space of the pointer position.
  const Vec2 k = scale();
  return doButton(
      {std::string(controlName), {rect.x * k.x, rect.y * k.y, rect.width * k.x, rect.height * k.y}, text, {}});
}

bool ImmediateGui::button(std::string_view controlName, Rect rect, const TextureRef& texture) {
  const Vec2 k = scale();
  return doButton(
      {std::string(controlName), {rect.x * k.x, rect.y * k.y, rect.width * k.x, rect.height * k.y}, {}, texture});
}

bool ImmediateGui::doButton(Command command) {
  // Must come before the press test: on a press frame it clears the hot control that the test may
  // then set.
  roll();
  State& s = state();
  const Vec2 p = Input::mousePosition();
  const bool inside = command.screenRect.contains(p);
  bool clicked = false;
  // Where buttons overlap, the last one asked for takes the press.
  if (Input::getMouseButtonDown(0) && inside) {
    s.hotControl = command.controlName;
    s.hotRect = command.screenRect;
  }
  // Name and rectangle must both match, so buttons sharing a name stay distinct, and one that
  // moved since the press does not click.
  if (Input::getMouseButtonUp(0))
    clicked = inside && s.hotControl == command.controlName && s.hotRect == command.screenRect;
  s.pass.push_back(std::move(command));
  return clicked;
}

// ---- the view ------------------------------------------------------------------------------------

ImmediateGuiView& ImmediateGuiView::ensureIn(Scene& scene) {
  if (auto* v = scene.findObjectOfType<ImmediateGuiView>()) return *v;
  return scene.createObject("ImmediateGui").addComponent<ImmediateGuiView>();
}

void ImmediateGuiView::LateUpdate() {
  Camera* cam = camera.get();
  if (!cam) {
    static std::vector<Camera*> all;  // kept between frames: a frame should not allocate
    Camera::allCameras(all);
    cam = all.empty() ? nullptr : all.back();
  }
  const auto& pass = ImmediateGui::currentPass();
  // The pool only grows; objects beyond this frame's count are deactivated below and reused later.
  while (pool_.size() < pass.size()) {
    SceneObject& o = scene().createObject("GuiButton", &gameObject());
    o.addComponent<QuadRenderer>();
    scene().createObject("Text", &o).addComponent<TextMesh>();
    pool_.emplace_back(o);
  }
  for (size_t i = 0; i < pool_.size(); ++i) {
    SceneObject* o = pool_[i].get();
    if (!o) continue;
    const bool used = i < pass.size() && cam;
    o->setActive(used);
    if (!used) continue;
    const ImmediateGui::Command& c = pass[i];
    // One unit past the near plane, so that the buttons are not clipped.
    const float depth = cam->nearClipPlane + 1;
    const Vec3 lo = cam->screenToWorldPoint({c.screenRect.x, c.screenRect.y, depth});
    const Vec3 hi = cam->screenToWorldPoint({c.screenRect.xMax(), c.screenRect.yMax(), depth});
    o->setLayer(cam->gameObject().layer());
    o->transform().setPosition((lo + hi) * 0.5f);
    o->transform().setRotation(cam->transform().rotation());
    auto* quad = o->getComponent<QuadRenderer>();
    quad->size = {hi.x - lo.x, hi.y - lo.y};
    quad->sortingOrder = sortingOrder;
    quad->material.mainTexture = c.texture;
    quad->material.color = c.texture ? Color::white() : buttonColor;
    SceneObject* textObject = o->find("Text");
    textObject->setLayer(o->layer());
    auto* text = textObject->getComponent<TextMesh>();
    text->setText(c.texture ? std::string() : c.text);
    text->color = textColor;
    // One above the quad, so the text draws over its background.
    text->sortingOrder = sortingOrder + 1;
    text->characterSize = (hi.y - lo.y) * 0.04f;
  }
}

}  // namespace engine
