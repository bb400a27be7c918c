// The stage of the menu screens and the shared pieces of the screens around the game.
#include "content/ScreenStage.h"

#include "content/AudioManagers.h"
#include "content/GameLooks.h"
#include "content/ServiceObjects.h"
#include "content/UiKit.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/widgets/FilledImage.h"
#include "tiles/CurrentGameSettings.h"
#include "ui/GenericButton.h"
#include "ui/ProgressBarAnimator.h"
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
  addAdsController(s);
  return c;
}

}  // namespace mahjong::content

namespace mahjong::content::stage {

using namespace engine;

namespace {

Camera& camera(Scene& s, const std::string& name, float depth, uint32_t layers) {
  SceneObject& o = ui::object(s, name, nullptr, {0, 0, -100});
  auto& c = o.addComponent<Camera>();
  c.orthographic = true;
  c.orthographicSize = 5;
  c.depth = depth;
  c.cullingMask = layers;
  c.clearFlags = Camera::ClearFlags::DepthOnly;
  return c;
}

// The cropped gold picture inside a bar: the FilledImage on `parent`'s child "Fill".
FilledImage& fillOf(Scene& s, SceneObject& parent, const std::string& name, Vec2 size, int order, Color tint) {
  SceneObject& filled = ui::object(s, name, &parent, {0, 0, -0.01f});
  SceneObject& quadObject = ui::object(s, "Fill", &filled, {});
  auto& q = quadObject.addComponent<QuadRenderer>();
  q.size = size;
  q.sortingOrder = order;
  q.material.mainTexture = Assets::texture("ui/progress_fill");
  q.material.color = tint;
  auto& image = filled.addComponent<FilledImage>();
  image.size = size;
  return image;
}
}  // namespace

Camera& backgroundAndCamera(Scene& s) {
  Camera& main = buildScreenStage(s);
  main.cullingMask = ~((1u << ui::kGuiLayer) | (1u << kHelpLayer) | (1u << kMenuLayer));
  return main;
}

Camera& guiCamera(Scene& s) {
  return camera(s, "GUICamera", kGuiDepth, 1u << ui::kGuiLayer);
}

Camera& menuCamera(Scene& s) {
  return camera(s, "MenuCamera", kMenuDepth, 1u << kMenuLayer);
}

TextMesh& shadowedText(Scene& s, SceneObject* parent, const std::string& name, const std::string& content, Vec3 at,
                       float lineHeight, Color color, int order) {
  SceneObject& o = ui::object(s, name, parent, at);
  TextMesh& t = ui::text(o, content, lineHeight, color, order + 1, true);
  ui::textChild(s, o, "Shadow", content, {0.05f, -0.06f, 0.01f}, lineHeight, {0, 0, 0, 0.45f}, order, true);
  return t;
}

Slider& progressBar(Scene& s, const std::string& name, SceneObject* parent, Vec3 at, float width, int order,
                    ProgressBarAnimator** animator) {
  // The pictures are 480 x 28 pixels: 6 x 0.35 units at their design size.
  const float scale = width / 6.0f;
  SceneObject& bar = ui::object(s, name, parent, at);
  bar.transform().setLocalScale({scale, scale, 1});
  ui::pictureChild(s, bar, "Track", "ui/progress_track", order, {0, 0, 0.01f});
  const Vec2 size{6.0f, 0.35f};
  // What has been loaded shows dim; the animation, bright, never runs ahead of it.
  fillOf(s, bar, "Fill", size, order + 1, animator ? Color{0.55f, 0.45f, 0.3f, 0.55f} : Color::white());
  if (animator) {
    FilledImage& bright = fillOf(s, bar, "ProgressBarAnimation", size, order + 2, Color::white());
    auto& anim = bright.gameObject().addComponent<ProgressBarAnimator>();
    anim.fill = &bright;
    *animator = &anim;
  }
  auto& slider = bar.addComponent<Slider>();
  slider.size = size;
  slider.interactable = false;
  slider.raycastTarget = false;
  return slider;
}

Slider& volumeSlider(Scene& s, const std::string& name, SceneObject& parent, Vec3 at, float width, int order,
                     IButtonHandler* handler) {
  // The track is 400 x 22 pixels, the knob 44 x 44: 5 x 0.275 and 0.55 units.
  const float scale = width / 5.0f;
  SceneObject& o = ui::object(s, name, &parent, at);
  o.transform().setLocalScale({scale, scale, 1});
  ui::pictureChild(s, o, "Track", "ui/slider_track", order, {0, 0, 0.01f});
  SceneObject& fill = ui::object(s, "Fill", &o, {0, 0, -0.01f});
  SceneObject& quadObject = ui::object(s, "Fill", &fill, {});
  auto& q = quadObject.addComponent<QuadRenderer>();
  q.size = {5.0f, 0.275f};
  q.sortingOrder = order + 1;
  q.material.mainTexture = Assets::texture("ui/slider_fill");
  fill.addComponent<FilledImage>().size = {5.0f, 0.275f};
  ui::pictureChild(s, o, "Handle", "ui/slider_knob", order + 2, {0, 0, -0.02f});
  SceneObject& frame = ui::pictureChild(s, o, "Highlighter", "ui/focus_button", order - 1, {0, 0, 0.02f});
  frame.transform().setLocalScale({5.6f / 3.75f, 0.8f, 1});
  auto& slider = o.addComponent<Slider>();
  // Tall enough to grab comfortably with a finger.
  slider.size = {5.3f, 0.75f};
  slider.keyStep = 0.1f;
  auto& button = o.addComponent<GenericButton>();
  button.mButtonHandler = handler;
  return slider;
}

}  // namespace mahjong::content::stage
