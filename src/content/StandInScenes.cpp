// Building the loading scene and the stand-in title scene.
#include "content/StandInScenes.h"

#include <cmath>

#include "content/AudioManagers.h"
#include "content/GameLooks.h"
#include "content/StandInScreenController.h"
#include "content/UiKit.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tiles/CurrentGameSettings.h"
#include "ui/LoadingScreenController.h"
#include "ui/RubberButton.h"
#include "ui/Spinner.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;

namespace {

// Builds the loading scene and a simple title scene from shared pieces. Both start with the same
// stage of camera, background, utilities and audio managers, and then add a screen controller and
// their own content. The title scene makes its controller before the play button, because the
// button reports to it. Sorting orders run from the background at -100, through texts and pictures
// from 10 up, to the button at 30.
constexpr int kBack = -100;
constexpr int kContent = 10;

// The camera and the background of the player's chosen look (felt on a first start).
void stage(Scene& s) {
  SceneObject& cam = ui::object(s, "Main Camera", nullptr, {0, 0, -100});
  cam.setTag("MainCamera");
  auto& c = cam.addComponent<Camera>();
  c.orthographicSize = 5;
  c.backgroundColor = {0.08f, 0.22f, 0.16f, 1};
  SceneObject& ground = ui::object(s, "Background", nullptr, {0, 0, 50});
  auto& q = ground.addComponent<QuadRenderer>();
  q.size = {48, 48};
  q.sortingOrder = kBack;
  // The settings may not exist yet, or may hold no picture; in both cases the next statement falls
  // back to the standard background.
  const CurrentGameSettings* settings = CurrentGameSettings::instance.get();
  TextureRef texture =
      settings && settings->backgroundTexture ? settings->backgroundTexture : backgroundFor("BackgroundButton1");
  if (texture) {
    // Set on the texture itself, so other holders of the same texture see it too. Without it the
    // scale below could not tile the picture.
    texture->repeat = true;
    q.material.mainTexture = texture;
    // 48 / 15 gives 3.2 units a copy; a new quad size needs a new scale to keep that.
    q.material.textureScale = {15, 15};
  }
  s.createObject("Util").addComponent<Util>();
  addAudioManagers(s);
}

// The kind tells the one controller class which screen it serves; the music name is looked up
// here, while the scene is built.
StandInScreenController& screen(Scene& s, StandInScreenController::Kind kind, const char* music) {
  auto& c = s.createObject("ScreenController").addComponent<StandInScreenController>();
  c.kind = kind;
  c.musicAudioClip = Assets::music(music);
  return c;
}

// A big text with a soft dark copy under it, so that it reads on every background.
TextMesh& shadowedText(Scene& s, const std::string& name, const std::string& content, Vec3 at, float lineHeight,
                       Color color) {
  SceneObject& o = ui::object(s, name, nullptr, at);
  // One order above the shadow, which is drawn at kContent. Only this front text is returned, so
  // changing it later leaves the old words in the shadow.
  TextMesh& t = ui::text(o, content, lineHeight, color, kContent + 1, true);
  ui::textChild(s, o, "Shadow", content, {0.05f, -0.06f, 0.01f}, lineHeight, {0, 0, 0, 0.45f}, kContent, true);
  return t;
}

void footnote(Scene& s, const std::string& content) {
  SceneObject& o = ui::object(s, "KeysText", nullptr, {0, -4.45f, 0});
  ui::text(o, content, 0.28f, colour::kPaper.withAlpha(0.75f), kContent);
}

// Three tiles, fanned: the dragons.
void tileFan(Scene& s, Vec3 at) {
  SceneObject& fan = ui::object(s, "TileFan", nullptr, at);
  const char* faces[] = {"dragon_red", "dragon_green", "dragon_white"};
  for (int i = 0; i < 3; ++i) {
    // Runs -1, 0, 1, so the middle tile stays upright at the centre while the outer ones move 0.95
    // sideways and 0.12 down.
    const float k = static_cast<float>(i - 1);
    // Two orders per tile: bodies at 10, 12 and 14, faces at 11, 13 and 15. A face thus covers its
    // own body but stays under the next tile where they overlap.
    SceneObject& tile = ui::pictureChild(s, fan, std::string("Tile") + faces[i], "tiles/ivory/body", kContent + 2 * i,
                                         {k * 0.95f, -std::abs(k) * 0.12f, -0.01f * static_cast<float>(i)});
    // The left tile turns by +9 degrees and the right one by -9, so both lean outwards. The face
    // is a child and turns along.
    tile.transform().setLocalEulerAngles({0, 0, -k * 9});
    ui::pictureChild(s, tile, "Face", std::string("faces/classic/") + faces[i], kContent + 2 * i + 1,
                     {-0.05f, 0.05f, -0.001f});
  }
}

}  // namespace

void buildLoadingScene(Scene& s) {
  Scene::BuildScope build(s);
  stage(s);
  // Made directly, since the screen helper creates a different controller type and also assigns
  // music.
  s.createObject("ScreenController").addComponent<LoadingScreenController>();
  SceneObject& ring = ui::object(s, "LoadingRing", nullptr, {0, 0.3f, 0});
  ui::picture(ring, "ui/loading", kContent);
  auto& spin = ring.addComponent<Spinner>();
  spin.degreesPerSecond = -360;
  // 360 / 30 gives twelve positions in a turn, and at one turn a second about twelve steps a
  // second.
  spin.stepDegrees = 30;
  shadowedText(s, "LoadingText", "Loading", {0, -0.8f, 0}, 0.45f, colour::kPaper);
}

void buildTitleScene(Scene& s) {
  Scene::BuildScope build(s);
  stage(s);
  auto& c = screen(s, StandInScreenController::Kind::Title, "title1");
  tileFan(s, {0, 2.7f, 0});
  shadowedText(s, "Title", "Mahjong Solitaire", {0, 0.7f, 0}, 1.05f, colour::kGold);
  shadowedText(s, "Subtitle", "Clear the board, pair by pair", {0, -0.25f, 0}, 0.4f, colour::kPaper);
  SceneObject& buttons = ui::object(s, "Buttons", nullptr, {0, -2.0f, -1});
  // The empty position puts the button at the origin of "Buttons", so moving that object moves the
  // button too.
  ui::dialogButton<RubberButton>(s, "PlayButton", buttons, {}, 1.0f, "gold", "continue", "Play", kContent + 20, &c);
  footnote(s, "Return plays  \u00b7  Escape leaves the game");
}

}  // namespace mahjong::content
