// The stage of the menu screens.
#include "content/ScreenStage.h"

#include "content/AudioManagers.h"
#include "content/GameLooks.h"
#include "content/UiKit.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "tiles/CurrentGameSettings.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;

namespace {
constexpr float kHalfHeight = 5;  // the camera shows 10 units of height
}

float visibleWidth() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return h > 0 ? 2 * kHalfHeight * w / h : 14;
}

Camera& buildScreenStage(Scene& s) {
  SceneObject& cam = ui::object(s, "Main Camera", nullptr, {0, 0, -100});
  cam.setTag("MainCamera");
  auto& c = cam.addComponent<Camera>();
  c.orthographic = true;
  c.orthographicSize = kHalfHeight;
  c.backgroundColor = {0.08f, 0.22f, 0.16f, 1};
  // The player's table, the same picture the game will show. Not tinted: a tinted picture this
  // size costs the software renderer several times an untinted one.
  const CurrentGameSettings& settings = gameSettingsFor(s);
  SceneObject& ground = ui::object(s, "Background", nullptr, {0, 0, 50});
  auto& q = ground.addComponent<QuadRenderer>();
  q.size = {64, 64};
  q.sortingOrder = -100;
  if (TextureRef texture = settings.backgroundTexture) {
    texture->repeat = true;
    q.material.mainTexture = texture;
    const float repeat = 20.0f;  // 3.2 units a copy, as in the game
    q.material.textureScale = {repeat, repeat};
  } else {
    q.material.color = {0.10f, 0.30f, 0.22f, 1};
  }
  s.createObject("Util").addComponent<Util>();
  addAudioManagers(s);
  return c;
}

}  // namespace mahjong::content
