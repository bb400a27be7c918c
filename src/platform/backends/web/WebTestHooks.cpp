// What the page's browser tests and benchmark ask of the running engine, from JavaScript
// (Module._mahjong_...): the active scene's name, and where on the canvas an object is, so that a
// test taps a button as a player would, where it is drawn, and waits for the scene it leads to.
#include "platform/backends/web/WebTestHooks.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/links/LinkOpener.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace engine::web {
namespace {
std::string gSceneName;
float gPoint[3];
std::function<std::string()> gReport;
std::string gReportText;

EM_JS(int, page_asks_for_tests, (), { return Module.mahjongTestHooks ? 1 : 0; });
}  // namespace

void setTestReport(std::function<std::string()> report) {
  gReport = std::move(report);
}

// The game's report, or "" unless the page was opened with `test=1`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mahjong_test_report() {
  gReportText = gReport && page_asks_for_tests() ? gReport() : std::string();
  return gReportText.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* mahjong_active_scene() {
  gSceneName = SceneLoader::activeScene().name();
  return gSceneName.c_str();
}

// The active object of this name or path (the active scene first, then the kept objects): three
// floats, 1 and its place in canvas pixels from the top-left, or 0 when none is drawn.
extern "C" EMSCRIPTEN_KEEPALIVE const float* mahjong_object_on_screen(const char* name) {
  gPoint[0] = 0;
  for (Scene* scene : {&SceneLoader::activeScene(), &SceneLoader::keep()}) {
    SceneObject* object = scene->find(name);
    if (!object || !object->activeInHierarchy()) continue;
    for (Scene* cameras : {&SceneLoader::activeScene(), &SceneLoader::keep()})
      for (Camera* camera : cameras->findObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled() || !camera->seesLayer(object->layer())) continue;
        const Vec3 p = camera->worldToScreenPoint(object->transform().position());
        gPoint[0] = 1;
        gPoint[1] = p.x;
        gPoint[2] = static_cast<float>(Screen::height()) - p.y;
        return gPoint;
      }
  }
  return gPoint;
}

// Opens an address through the engine's link opener, as a button of the game does (its address
// check first); 1 when it went to the browser. Only with `test=1`: the tests try refused addresses.
extern "C" EMSCRIPTEN_KEEPALIVE int mahjong_test_open_link(const char* url) {
  return page_asks_for_tests() && LinkOpener::open(url) ? 1 : 0;
}

}  // namespace engine::web
