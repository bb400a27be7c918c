// Builds the render demonstration scene.
#include "content/RenderDemoScene.h"

#include <string>

#include "content/PlaceholderArt.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;

namespace {
// Fills one scene with samples of the renderer's features, viewed by three cameras. The cameras
// stand at x 0, 100 and 200, and their culling masks divide the objects by layer: the main camera
// takes what is on neither the GUI nor the perspective layer, the other two take just their own.
// The helpers make the repeated pieces (a sprite, a tile of body and face, a text), and build
// places them and adds the single samples. An object shows only if its layer and its position both
// suit the same camera.
const Color kDots[3] = {{0.15f, 0.45f, 0.85f, 1}, {0.85f, 0.2f, 0.2f, 1}, {0.1f, 0.6f, 0.3f, 1}};
const Color kDark{0.62f, 0.62f, 0.62f, 1};

SpriteRenderer& spriteOn(SceneObject& o, const TextureRef& t, int order, Color tint = Color::white()) {
  auto& r = o.addComponent<SpriteRenderer>();
  r.sprite = Sprite::fromTexture(t, 100);
  r.sortingOrder = order;
  r.color = tint;
  return r;
}

// A sprite tile: the body at 10·L + 1 and its face at 10·L + 10, as the game's tiles draw.
SceneObject& tile(Scene& scene, SceneObject* parent, const std::string& name, Vec3 at, int layer, int dots, bool dark) {
  // With a null parent, as for "RotatedTile", the tile stands at the top of the scene and its
  // local position is its world position.
  SceneObject& root = scene.createObject(name, parent);
  root.transform().setLocalPosition(at);
  SceneObject& body = scene.createObject("Tile", &root);
  // Steps of ten keep a stack in order: layer 0 draws its body at 1 and face at 10, layer 1 its
  // body at 11 and face at 20. A lower face therefore stays under the next layer's body.
  spriteOn(body, PlaceholderArt::tileBody(), 10 * layer + 1, dark ? kDark : Color::white());
  SceneObject& face = scene.createObject("Image", &root);
  face.transform().setLocalPosition({0.02f, 0.02f, 0});
  // The remainder picks one of the three colours: 5 dots give kDots[2], green, and 7 dots give
  // kDots[1], red. A negative count would index outside the array.
  spriteOn(face, PlaceholderArt::dotsFace(dots, kDots[dots % 3]), 10 * layer + 10, dark ? kDark : Color::white());
  return root;
}

TextMesh& text(Scene& scene, const std::string& name, Vec3 at, std::string content, TextMesh::Anchor anchor,
               TextMesh::Alignment alignment, float characterSize, int layer = 0) {
  SceneObject& o = scene.createObject(name);
  // The layer decides which camera draws the text; the default 0 leaves it to the main camera.
  o.setLayer(layer);
  o.transform().setPosition(at);
  auto& t = o.addComponent<TextMesh>();
  t.text = std::move(content);
  t.anchor = anchor;
  t.alignment = alignment;
  t.characterSize = characterSize;
  // Far above the highest tile order in the scene, the 30 of the top tile's face, so text is not
  // hidden by tiles.
  t.sortingOrder = 500;
  return t;
}
}  // namespace

void RenderDemoScene::build(Scene& scene) {
  // A named local, so the scope lasts until build returns; an unnamed temporary would end on this
  // very line.
  Scene::BuildScope scope(scene);

  // ---- cameras --------------------------------------------------------------------------------
  SceneObject& mainCam = scene.createObject(names::kMainCamera);
  mainCam.setTag("MainCamera");
  mainCam.transform().setPosition({0, 0, -10});
  auto& cam = mainCam.addComponent<Camera>();
  cam.orthographicSize = 5;
  cam.backgroundColor = {0.08f, 0.2f, 0.12f, 1};
  // Every layer except 5 and 8: the two bits are 32 and 256, and the complement clears just those.
  cam.cullingMask = ~((1u << kGuiLayer) | (1u << kPerspectiveLayer));

  SceneObject& perspCam = scene.createObject("Perspective Camera");
  perspCam.transform().setPosition({100, 0, -6});
  auto& pc = perspCam.addComponent<Camera>();
  pc.orthographic = false;
  pc.fieldOfView = 30;
  // Fractions of the screen: from 0.66 to 0.97 across and from 0.04 to 0.40 up, which is the lower
  // right corner.
  pc.rect = {0.66f, 0.04f, 0.31f, 0.36f};
  pc.depth = 1;
  pc.cullingMask = 1u << kPerspectiveLayer;
  pc.backgroundColor = {0.1f, 0.12f, 0.3f, 1};

  SceneObject& guiCam = scene.createObject("GUI Camera");
  guiCam.transform().setPosition({200, 0, -10});
  auto& gc = guiCam.addComponent<Camera>();
  gc.orthographicSize = 5;
  gc.depth = 2;
  // This camera covers the whole screen and draws after the perspective one, so clearing here
  // would wipe the pictures already drawn beneath it.
  gc.clearFlags = Camera::ClearFlags::Nothing;
  gc.cullingMask = 1u << kGuiLayer;

  // ---- the ground: a tinted quad with its texture repeated 8 x 5 times --------------------------
  SceneObject& ground = scene.createObject("Background");
  ground.transform().setPosition({0, 0, 10});
  auto& q = ground.addComponent<QuadRenderer>();
  q.size = {16, 10};
  q.sortingOrder = -100;
  q.material.mainTexture = PlaceholderArt::checker({0.16f, 0.42f, 0.26f, 1}, {0.12f, 0.34f, 0.2f, 1});
  // The quad is 16 by 10 units, so each copy of the checker covers 2 by 2 and its squares are not
  // stretched. Change size and scale together.
  q.material.textureScale = {8, 5};
  q.material.color = {0.9f, 1, 0.9f, 1};

  SceneObject& swatch = scene.createObject("TintedQuad");
  swatch.transform().setPosition({5.6f, 2.2f, 0});
  auto& sq = swatch.addComponent<QuadRenderer>();
  sq.size = {2.4f, 1.6f};
  sq.material.mainTexture = PlaceholderArt::checker({1, 1, 1, 1}, {0.6f, 0.6f, 0.6f, 1});
  // 2.4 / 3 and 1.6 / 2 both give 0.8 units a copy, again without stretching.
  sq.material.textureScale = {3, 2};
  sq.material.color = {0.95f, 0.35f, 0.3f, 0.85f};

  // ---- tiles in three layers; each layer shifts up-left like a stack ----------------------------
  SceneObject& board = scene.createObject(names::kTilesContainer);
  board.transform().setPosition({-3.2f, -0.6f, 0});
  // Distances between neighbouring tiles. The bottom grid is centred on the board: column 2 of row
  // 1 lies at 0, 0, and column 0 of row 0 at -1.84, 1.24.
  const float w = 0.92f, h = 1.24f;
  int n = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col, ++n) {
      // Marks five of the fifteen tiles: columns 0 and 3 in the first row, 2 in the second, 1 and
      // 4 in the third.
      bool dark = (row + col) % 3 == 0;  // blocked tiles in the movable mode
      // Faces run from 1 to 9 and start over: n = 8 gives 9 dots, n = 9 gives 1 and the last tile,
      // n = 14, gives 6.
      tile(scene, &board, "L0_" + std::to_string(row) + "_" + std::to_string(col),
           {(static_cast<float>(col) - 2) * w, (1 - static_cast<float>(row)) * h, 0}, 0, n % 9 + 1, dark);
    }
  // Two rows of three, centred over the layer below and moved by 0.08 left and up. Row 0, column 0
  // lands at -1.0, 0.70. The top tile moves by twice as much, 0.16.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      tile(scene, &board, "L1_" + std::to_string(row) + "_" + std::to_string(col),
           {(static_cast<float>(col) - 1) * w - 0.08f, (0.5f - static_cast<float>(row)) * h + 0.08f, -0.1f}, 1,
           (row * 3 + col) % 9 + 1, false);
  SceneObject& top = tile(scene, &board, "L2_0_0", {-0.16f, 0.16f, -0.2f}, 2, 5, false);
  // The selected tile's frame shares the body's sorting order and draws after it.
  SceneObject& frame = scene.createObject("SelectedOverlay", &top);
  // 21 is 10 · 2 + 1, the body order of layer 2, so it has to change if the top tile's layer does.
  // The face at 30 still draws over the frame.
  spriteOn(frame, PlaceholderArt::tileFrame({1, 0.85f, 0.1f, 1}), 21);

  // ---- a rotated, scaled tile ---------------------------------------------------------------------
  SceneObject& turned = tile(scene, nullptr, "RotatedTile", {1.5f, -3.0f, 0}, 0, 7, false);
  // Turning and scaling the root carries body and face along together, including the small offset
  // between them.
  turned.transform().setLocalEulerAngles({0, 0, 25});
  turned.transform().setLocalScale({1.3f, 1.3f, 1});

  // ---- text ---------------------------------------------------------------------------------------
  text(scene, "Title", {0, 4.7f, 0},
       "<b>Render demo</b>  <color=#ffcc33>gold</color> and <size=72>big</size>\nsecond line, centred",
       TextMesh::Anchor::UpperCenter, TextMesh::Alignment::Center, 0.045f);
  // The view reaches 5 units down, and 8 to the left on a 16:10 screen, so there the anchor sits
  // 0.2 units from both edges. On a narrower screen the text would start outside the view.
  text(scene, "Corner", {-7.8f, -4.8f, 0}, "lower left\nanchor", TextMesh::Anchor::LowerLeft, TextMesh::Alignment::Left,
       0.035f);

  // ---- a particle burst -----------------------------------------------------------------------------
  SceneObject& sparks = scene.createObject("Sparks");
  sparks.transform().setPosition({3.2f, 1.0f, 0});
  auto& ps = sparks.addComponent<ParticleSystem>();
  ps.sprite = Sprite::fromTexture(PlaceholderArt::softDot(), 100);
  ps.burstCount = 60;
  ps.duration = 3;
  // The longest lifetime, 2.5 seconds, is shorter than the 3 second cycle, so one burst has died
  // out before the next begins.
  ps.looping = true;
  ps.speedMin = 0.4f;
  ps.speedMax = 1.6f;
  ps.lifetimeMin = 1.5f;
  ps.lifetimeMax = 2.5f;
  ps.sizeStart = 0.35f;
  ps.sizeEnd = 0.1f;
  ps.colorStart = {1, 0.9f, 0.3f, 1};
  // The end colour has alpha 0, so particles fade away instead of vanishing at once.
  ps.colorEnd = {1, 0.4f, 0.1f, 0};
  ps.playOnAwake = true;

  // ---- a 3D tile seen by the perspective camera ---------------------------------------------------
  SceneObject& tile3d = scene.createObject("Tile3D");
  tile3d.setLayer(kPerspectiveLayer);
  tile3d.transform().setPosition({100, 0, 0});
  tile3d.transform().setLocalEulerAngles({35, -35, 0});
  auto& body3d = tile3d.addComponent<QuadRenderer>();
  body3d.size = {1.5f, 2};
  body3d.material.mainTexture = PlaceholderArt::tileBody();
  SceneObject& face3d = scene.createObject("Image", &tile3d);
  // The child gets the layer itself, just as its parent did. Left on the default layer, the face
  // would be missing from the perspective view.
  face3d.setLayer(kPerspectiveLayer);
  // Slightly nearer the camera than the body, so the two surfaces do not share a plane.
  face3d.transform().setLocalPosition({0, 0, -0.01f});
  auto& f3 = face3d.addComponent<QuadRenderer>();
  f3.size = {1.2f, 1.6f};
  f3.sortingOrder = 1;
  f3.material.mainTexture = PlaceholderArt::dotsFace(3, kDots[0]);

  // ---- the GUI layer, and an object on it that no camera looks at ---------------------------------
  text(scene, "GuiLabel", {207.8f, 4.8f, 0}, "GUI camera", TextMesh::Anchor::UpperRight, TextMesh::Alignment::Right,
       0.04f, kGuiLayer);
  // A check on culling: the main camera's mask leaves out this layer, and the GUI camera, which
  // accepts it, stands 200 units away. If either test failed, a magenta square would cover the
  // picture at order 1000.
  SceneObject& hidden = scene.createObject("CulledSprite");
  hidden.setLayer(kGuiLayer);
  hidden.transform().setPosition({0, 0, -1});
  spriteOn(hidden, PlaceholderArt::checker({1, 0, 1, 1}, {1, 0, 1, 1}), 1000);
}

}  // namespace mahjong::content
