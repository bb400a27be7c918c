// Helpers for scene tests of the interface framework: a 14:10 main camera, buttons with colliders,
// a handler that writes down what it was told, and screen points of world positions.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "ui/GenericButton.h"
#include "ui/IButtonHandler.h"

namespace testsupport {

// A handler that records "preclick Name", "click Name" and the game and real time of each call.
class RecordingHandler : public mahjong::IButtonHandler {
  ENGINE_COMPONENT(RecordingHandler)

 public:
  struct Call {
    std::string what;
    float realTime = 0;
  };
  std::vector<Call> calls;
  void HandleButtonPreClick(mahjong::GenericButton* b) override { record("preclick " + mahjong::buttonName(b)); }
  void HandleButtonClick(mahjong::GenericButton* b) override { record("click " + mahjong::buttonName(b)); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.what);
    return out;
  }
  size_t count(const std::string& what) const {
    size_t n = 0;
    for (const auto& c : calls)
      if (c.what == what) ++n;
    return n;
  }

 private:
  void record(std::string what) { calls.push_back({std::move(what), engine::Time::unscaledTime()}); }
};

// A 1400 x 1000 screen seen by an orthographic main camera 14 x 10 units wide, centred on the origin.
inline engine::Camera& makeMainCamera(engine::Scene& scene) {
  engine::Screen::setSize(1400, 1000);
  engine::SceneObject& cam = scene.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  auto& camera = cam.addComponent<engine::Camera>();
  camera.orthographicSize = 5;
  return camera;
}

// The screen pixel of a world point as the main camera sees it.
inline engine::Vec2 screenOf(engine::Vec3 world) {
  return engine::Camera::main()->worldToScreenPoint(world).xy();
}

// A button object with a 1 x 1 collider and the usual look children, built so that its creation
// step sees them. T is the button class; the handler may be null (then "ScreenController" is used).
template <class T = mahjong::GenericButton>
T& makeButton(engine::Scene& scene, const std::string& name, engine::Vec3 at, mahjong::IButtonHandler* handler,
              engine::SceneObject* parent = nullptr) {
  engine::Scene::BuildScope build(scene);
  engine::SceneObject& o = scene.createObject(name, parent);
  o.transform().setPosition(at);
  o.addComponent<engine::BoxCollider2D>().size = {1, 1};
  for (const char* child : {"Highlighter", "DownState", "DisabledState"}) scene.createObject(child, &o);
  T& b = o.addComponent<T>();
  b.mButtonHandler = handler;
  return b;
}

}  // namespace testsupport
