// The interface gallery scene.
#include "content/UIGalleryScene.h"

#include <string>

#include "audio/SoundFxManager.h"
#include "content/AudioManagers.h"
#include "content/UIGalleryScreenController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Scene.h"
#include "platform/input/InputLayer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/FilledImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/ButtonController.h"
#include "ui/MessageDialogController.h"
#include "ui/MusicToggleButton.h"
#include "ui/PageContainer.h"
#include "ui/PagerButton.h"
#include "ui/RubberButton.h"
#include "ui/ScrollingPlane.h"
#include "ui/SelectableButton.h"
#include "ui/SoundToggleButton.h"
#include "ui/SwipingPlane.h"
#include "ui/YesNoDialogController.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;

namespace {

// Sorting orders, back to front.
constexpr int kBackground = -100;
// The gaps between the groups leave room for offsets: content uses 9 to 13, the bar 100 to 105 and
// the dialogs 199 to 205. An offset that leaves its range would mix one group with the next.
constexpr int kContent = 10;
constexpr int kBar = 100;
constexpr int kDialog = 200;

const Color kInk{0.16f, 0.12f, 0.08f, 1};
const Color kPaper{0.98f, 0.96f, 0.9f, 1};

// Creates an object at a position relative to its parent; a null parent puts it at the top level
// of the scene.
SceneObject& object(Scene& s, std::string_view name, SceneObject* parent, Vec3 at, float scale = 1) {
  SceneObject& o = s.createObject(name, parent);
  o.transform().setLocalPosition(at);
  // Depth is not scaled, so the small z offsets that put children in front of each other keep
  // their size.
  if (scale != 1) o.transform().setLocalScale({scale, scale, 1});
  return o;
}

// Returns the renderer so that callers can go on with it, as button() does to take its hit area
// from the sprite's size.
SpriteRenderer& picture(SceneObject& o, const std::string& spriteName, int order) {
  auto& r = o.addComponent<SpriteRenderer>();
  r.sprite = Assets::sprite(spriteName);
  r.sortingOrder = order;
  return r;
}

// A child that shows a picture (a look of a button: "DownState", "On", "Highlighter", ...).
SceneObject& look(Scene& s, SceneObject& parent, std::string_view name, const std::string& spriteName, int order,
                  Vec3 at = {0, 0, 0}) {
  SceneObject& o = object(s, name, &parent, at);
  picture(o, spriteName, order);
  return o;
}

TextMesh& text(SceneObject& o, const std::string& content, float lineHeight, Color color, int order) {
  auto& t = o.addComponent<TextMesh>();
  t.text = content;
  // A line is ten times the character size high, so callers can give heights in world units: 0.36
  // becomes 0.036.
  t.characterSize = lineHeight / 10;
  t.color = color;
  t.sortingOrder = order;
  return t;
}

// A button with the art helper's picture, a pressed look, a focus highlight and a caption.
template <class T>
T& button(Scene& s, std::string_view name, SceneObject* parent, Vec3 at, float scale, const std::string& colour,
          const std::string& caption, int order, IButtonHandler* handler) {
  SceneObject& o = object(s, name, parent, at, scale);
  SpriteRenderer& face = picture(o, "ui/button_" + colour, order);
  // The hit area follows the picture's own size, before the object's scale. The sprite is
  // dereferenced here, so the colour must name an existing "ui/button_" picture.
  o.addComponent<BoxCollider2D>().size = face.sprite->size();
  // The layers of a button: highlight at order - 1, showing round the face, the face at order, the
  // pressed look over it and the caption at order + 2, readable in both states. A button therefore
  // needs four consecutive orders.
  look(s, o, names::kDownState, "ui/button_" + colour + "_down", order + 1);
  look(s, o, names::kHighlighter, "ui/focus_button", order - 1);
  SceneObject& label = object(s, names::kText, &o, {0, 0.02f, 0});
  text(label, caption, 0.36f, kPaper, order + 2).bold = true;
  // Added once the looks and the caption exist as children under the names the buttons share.
  T& b = o.addComponent<T>();
  b.mLabel = caption;
  b.mButtonHandler = handler;
  return b;
}

// Unlike button(), this sets no handler and no mLabel: the caption is a plain text under the
// switch, and the component type T alone decides what is switched.
template <class T>
T& toggle(Scene& s, std::string_view name, SceneObject* parent, Vec3 at, const std::string& caption) {
  SceneObject& o = object(s, name, parent, at);
  look(s, o, names::kOnState, "ui/toggle_on", kContent);
  look(s, o, names::kOffState, "ui/toggle_off", kContent);
  // The square focus picture is stretched sideways to suit the switch, whose hit area is twice as
  // wide as it is high.
  look(s, o, names::kHighlighter, "ui/focus_square", kContent - 1).transform().setLocalScale({1.4f, 0.75f, 1});
  o.addComponent<BoxCollider2D>().size = {1.12f, 0.56f};
  SceneObject& label = object(s, "Caption", &o, {0, -0.5f, 0});
  text(label, caption, 0.26f, kPaper, kContent);
  return o.addComponent<T>();
}

// The picture a FilledImage crops: the QuadRenderer of its child "Fill".
QuadRenderer& fillQuad(Scene& s, SceneObject& filled, const std::string& textureName, Vec2 size, int order) {
  // The child must be called "Fill", and it lies slightly in front of its parent so that it covers
  // the track.
  SceneObject& child = object(s, "Fill", &filled, {0, 0, -0.01f});
  auto& q = child.addComponent<QuadRenderer>();
  q.size = size;
  q.sortingOrder = order;
  q.material.mainTexture = Assets::texture(textureName);
  return q;
}

// Sets the layer on the object and, by recursion, on its descendants. Children added after the
// call are not reached, so it belongs at the end of building a tree.
void setLayerTree(SceneObject& o, int layer) {
  o.setLayer(layer);
  for (size_t i = 0; i < o.childCount(); ++i) setLayerTree(o.child(i), layer);
}

SceneObject& camera(Scene& s, std::string_view name, float depth, uint32_t mask) {
  SceneObject& o = object(s, name, nullptr, {0, 0, -10});
  auto& cam = o.addComponent<Camera>();
  // Half the height of the view: it shows 10 units, from -5 to 5, which the 1000 pixel high design
  // fills at 100 pixels per unit.
  cam.orthographicSize = 5;
  cam.depth = depth;
  cam.cullingMask = mask;
  return o;
}

void background(Scene& s) {
  SceneObject& o = object(s, "Background", nullptr, {0, 0, 10});
  auto& quad = o.addComponent<QuadRenderer>();
  // The full 14 x 10 view of the 1400 x 1000 design.
  quad.size = {14, 10};
  quad.sortingOrder = kBackground;
  TextureRef felt = Assets::texture("backgrounds/felt");
  // Without a usable texture the quad stays untextured; the size checks also keep the divisions
  // below from dividing by zero.
  if (felt && felt->width() > 0 && felt->height() > 0) {
    // Needed because the scale below is above 1 for a texture smaller than the design: one 500
    // pixels wide is laid 2.8 times across.
    felt->repeat = true;
    quad.material.mainTexture = felt;
    // One texture pixel per screen pixel of the 1400 x 1000 design.
    quad.material.textureScale = {1400.0f / static_cast<float>(felt->width()),
                                  1000.0f / static_cast<float>(felt->height())};
  }
  SceneObject& title = object(s, "Title", nullptr, {-0.3f, 4.45f, 0});
  text(title, "Interface gallery", 0.5f, kPaper, kContent).bold = true;
}

// Up, a dialog holds the focus and the presses, as the game's dialogs do; its controller opens
// the layer.
void dialogLayer(SceneObject& o) {
  auto& layer = o.addComponent<InputLayer>();
  layer.modal = true;
  // Built closed: a modal layer open from the start would hold the focus and the presses while its
  // dialog is not up.
  layer.setOpen(false);
}

MessageDialogController& messageDialog(Scene& s) {
  // Authored above the view: it slides down to the centre and back up.
  SceneObject& o = object(s, "MessageDialog", nullptr, {0, 11, -3});
  dialogLayer(o);
  picture(o, "ui/panel_small", kDialog);
  o.transform().setLocalScale({0.9f, 0.9f, 1});
  // Starts empty. With rich text off, markup characters in a message appear as they are written.
  text(object(s, names::kText, &o, {0, 0.45f, 0}), "", 0.36f, kInk, kDialog + 2).richText = false;
  auto& d = o.addComponent<MessageDialogController>();
  d.useSlidingAnimation = true;
  // "GameController" is the tag buildUIGalleryScene gives the screen controller's object; the two
  // strings have to stay the same.
  d.dialogClosedFunction = {"MessageClosed", "GameController", 0};
  // The button reports to the dialog, not to the screen, which hears of the closing through
  // dialogClosedFunction.
  button<RubberButton>(s, names::kOkButton, &o, {0, -0.95f, -0.1f}, 0.7f, "green", "OK", kDialog + 3, &d);
  return d;
}

YesNoDialogController& questionDialog(Scene& s) {
  SceneObject& o = object(s, "QuestionDialog", nullptr, {0, 0, -3});
  dialogLayer(o);
  picture(o, "ui/panel_small", kDialog);
  o.transform().setLocalScale({0.9f, 0.9f, 1});
  // Dims the gallery behind the question and keeps the pointer off it.
  SceneObject& shade = object(s, "Shade", &o, {0, 0, 0.2f});
  auto& dim = shade.addComponent<QuadRenderer>();
  // Divided by the dialog's own scale of 0.9, which the shade inherits, so it covers 16 x 12 world
  // units, a margin beyond the 14 x 10 view.
  dim.size = {16.0f / 0.9f, 12.0f / 0.9f};
  dim.material.color = {0, 0, 0, 0.45f};
  // 199 lies above the bar's highest order and just below the panel, so all but the dialog is
  // dimmed.
  dim.sortingOrder = kDialog - 1;
  // The shade stands behind the panel in depth (0.2) while the answers stand in front (-0.1), so
  // this large box does not cover them.
  shade.addComponent<BoxCollider2D>().size = dim.size;
  SceneObject& textObject = object(s, names::kText, &o, {0, 0.45f, 0});
  text(textObject, "", 0.4f, kInk, kDialog + 2).richText = false;
  auto& d = o.addComponent<YesNoDialogController>();
  d.dialogClosedFunction = {"QuestionClosed", "GameController", 0};
  auto& yes =
      button<RubberButton>(s, names::kYesButton, &o, {-1.25f, -0.95f, -0.1f}, 0.7f, "green", "Yes", kDialog + 3, &d);
  auto& no = button<RubberButton>(s, "NoButton", &o, {1.25f, -0.95f, -0.1f}, 0.7f, "red", "No", kDialog + 3, &d);
  // The answers lead to each other, and neither has a neighbour on its outer side.
  yes.tabbingRight = {&no};
  no.tabbingLeft = {&yes};
  // With a focus controller the confirm key presses the focused answer instead of dismissing.
  o.addComponent<ButtonController>();
  // Yes is the answer that holds the focus at first.
  d.activeButton = &yes;
  return d;
}

SwipingPlane& swipingPages(Scene& s) {
  SceneObject& o = object(s, "GalleryPages", nullptr, {0, 1.2f, 0});
  auto& box = o.addComponent<BoxCollider2D>();
  // Three pages of 14 units each. Shifted by 14, the box is centred on the second page and runs
  // from -7 to 35, so a swipe finds the plane whichever page is in view. Another page needs a
  // wider box, a new offset, another subtitle and a higher count in both loops.
  box.size = {42, 3.0f};
  box.offset = {14, 0};
  auto& plane = o.addComponent<SwipingPlane>();
  const char* subtitles[] = {"Swipe me to the left", "A long swipe moves one page", "The dots jump straight here"};
  for (int n = 1; n <= 3; ++n) {
    // The pages stand one view width apart, at 0, 14 and 28, so one fills the view at a time.
    // Their names end in numbers from 1, matching those of the dots.
    SceneObject& page = object(s, std::string(names::kPagePrefix) + std::to_string(n), &o, {14.0f * (n - 1), 0, 0});
    page.addComponent<PageContainer>();
    SceneObject& panel = look(s, page, "Panel", "ui/panel_small", kContent);
    panel.transform().setLocalScale({0.78f, 0.78f, 1});
    text(object(s, "Heading", &page, {0, 0.35f, -0.05f}), "Page " + std::to_string(n), 0.6f, kInk, kContent + 2).bold =
        true;
    text(object(s, "Subtitle", &page, {0, -0.45f, -0.05f}), subtitles[n - 1], 0.3f, kInk, kContent + 2);
  }
  for (int n = 1; n <= 3; ++n) {
    // The dots and arrows are top-level objects rather than children of the plane, so they stay in
    // place while the pages move.
    SceneObject& dot = object(s, std::string(names::kPagerPrefix) + std::to_string(n), nullptr,
                              {-0.75f + 0.75f * (n - 1), -0.55f, -1}, 1.4f);
    // Both looks share one position and one order; they are told apart by name.
    look(s, dot, names::kNormalState, "ui/pager_dot", kContent + 1);
    look(s, dot, names::kCurrentState, "ui/pager_dot_current", kContent + 1);
    dot.addComponent<BoxCollider2D>().size = {0.45f, 0.45f};
    dot.addComponent<PagerButton>();
  }
  for (std::string_view name : {names::kPreviousButton, names::kNextButton}) {
    const bool previous = name == names::kPreviousButton;
    SceneObject& arrow = object(s, name, nullptr, {previous ? -3.15f : 3.15f, 1.2f, -1}, 0.8f);
    picture(arrow, previous ? "ui/arrow_left" : "ui/arrow_right", kContent + 1);
    look(s, arrow, names::kHighlighter, "ui/focus_square", kContent);
    arrow.addComponent<BoxCollider2D>().size = {0.72f, 0.72f};
    // The arrows report to the plane, so turning a page does not pass through the screen
    // controller.
    arrow.addComponent<RubberButton>().mButtonHandler = &plane;
  }
  return plane;
}

// Takes the bottom bar because the list keeps a pointer to it; the bar must therefore be built
// first and remain in the scene.
void scrollingList(Scene& s, IButtonHandler* screen, SceneObject& bottomBar) {
  constexpr int kItems = 14;
  constexpr float kRow = 0.85f;
  // 14 rows of 0.85 make 11.9 units, more than the 10 units of the view, so there is something to
  // scroll.
  const float content = kItems * kRow;
  // The rows hang below the plane's origin and fill the lower half of its box.
  SceneObject& o = object(s, "GalleryList", nullptr, {5.4f, 5, -0.5f});
  // A box is centred on its object, hence twice the content's height: of 23.8 units, the lower
  // 11.9 lie behind the rows.
  o.addComponent<BoxCollider2D>().size = {2.6f, 2 * content};
  auto& list = o.addComponent<ScrollingPlane>();
  list.bottomBar = &bottomBar;
  // Counting from 1 gives the names and captions their numbers; the half step puts each row in the
  // middle of its strip, from -0.425 for the first to -11.475 for the last.
  for (int i = 1; i <= kItems; ++i) {
    auto& row = button<RubberButton>(s, std::string(names::kGalleryItemPrefix) + std::to_string(i), &o,
                                     {0, -kRow * (i - 0.5f), -0.05f}, 0.85f, i % 2 ? "blue" : "green",
                                     "Item " + std::to_string(i), kContent, screen);
    // Ties the row to the list it lies on, as a press on a row may also be the start of a drag.
    row.mContainerPlane = &list;
  }
  // Not a child of the list, so it does not scroll along; it stands just in front of the bar in
  // both depth and order.
  SceneObject& hint = object(s, "SwipeHelpText", nullptr, {5.4f, -4.6f, -2.1f});
  text(hint, "Drag the list", 0.3f, kPaper, kBar + 5);
  list.swipeHelpText = &hint;
}

}  // namespace

void buildUIGalleryScene(Scene& s) {
  Scene::BuildScope build(s);
  const uint32_t interfaceMask = 1u << kGalleryInterfaceLayer;
  // The two masks complement each other, so each layer is drawn by exactly one of the two cameras.
  camera(s, names::kMainCamera, 0, ~interfaceMask).setTag("MainCamera");
  SceneObject& guiCamera = camera(s, names::kGuiCamera, 1, interfaceMask);
  // This camera draws second (depth 1) and clears depth alone; clearing colour as well would wipe
  // out the picture of the main camera.
  guiCamera.getComponent<Camera>()->clearFlags = Camera::ClearFlags::DepthOnly;
  object(s, "Util", nullptr, {}).addComponent<Util>();
  addAudioManagers(s);
  background(s);

  SceneObject& screenObject = object(s, names::kScreenController, nullptr, {});
  // The dialogs name this tag in their dialogClosedFunction.
  screenObject.setTag("GameController");
  auto& screen = screenObject.addComponent<UIGalleryScreenController>();
  screen.musicAudioClip = Assets::music("title1");

  // The left column: a focus group for the remote and the game pad.
  SceneObject& group = object(s, "MainButtons", nullptr, {-5.35f, 0, -1});
  auto& sound = toggle<SoundToggleButton>(s, names::kSoundToggle, &group, {-0.7f, 3.55f, 0}, "Sound");
  auto& music = toggle<MusicToggleButton>(s, names::kMusicToggle, &group, {0.7f, 3.55f, 0}, "Music");
  auto& rubber = button<RubberButton>(s, names::kGalleryRubberButton, &group, {0, 2.1f, 0}, 0.75f, "green", "Rubber",
                                      kContent, &screen);
  auto& message = button<RubberButton>(s, names::kGalleryMessageButton, &group, {0, 1.05f, 0}, 0.75f, "blue", "Message",
                                       kContent, &screen);
  auto& question = button<RubberButton>(s, names::kGalleryQuestionButton, &group, {0, 0, 0}, 0.75f, "gold", "Question",
                                        kContent, &screen);
  // The column from top to bottom. Music is missing because it stands beside Sound and gets its
  // links separately below.
  GenericButton* column[] = {&sound, &rubber, &message, &question};
  for (size_t i = 0; i < std::size(column); ++i) {
    // The ends stay open: Sound gets no upper neighbour and Question no lower one.
    if (i > 0) column[i]->tabbingUp = {column[i - 1]};
    if (i + 1 < std::size(column)) column[i]->tabbingDown = {column[i + 1]};
    // Left and right turn the pages; the focus stays where it is.
    column[i]->tabbingLeft = column[i]->tabbingRight = {column[i]};
  }
  // Has to follow the loop, replacing the link that led Sound back to itself on the right. Its
  // left link still does.
  sound.tabbingRight = {&music};
  music.tabbingLeft = {&sound};
  // Down from Music joins the column at Rubber, but up from Rubber leads to Sound.
  music.tabbingDown = {&rubber};
  group.addComponent<ButtonController>();

  // The selectable row: three tile styles, each a tile in the frame's picture well.
  const char* styles[] = {"ivory", "jade", "tinted"};
  const char* captions[] = {"Ivory", "Jade", "Tinted"};
  const char* faces[] = {"dots5", "bamboo1", "characters1"};
  // Styles, captions and faces are parallel arrays read at n - 1, so they must keep equal lengths.
  // The frames stand at x = -1.7, 0 and 1.7.
  for (int n = 1; n <= 3; ++n) {
    SceneObject& o = object(s, std::string(names::kGalleryChoicePrefix) + std::to_string(n), nullptr,
                            {-1.7f + 1.7f * (n - 1), -2.1f, -1}, 0.68f);
    // Orders from back to front: highlight 9, frame 10, tile 11, face 12, then the selected look
    // and the caption at 13.
    picture(o, "ui/choice_frame", kContent);
    look(s, o, names::kSelectedState, "ui/choice_selected", kContent + 3);
    look(s, o, names::kHighlighter, "ui/focus_choice", kContent - 1);
    SceneObject& tile =
        look(s, o, "Tile", std::string("tiles/") + styles[n - 1] + "/body", kContent + 1, {0, 0.02f, -0.02f});
    tile.transform().setLocalScale({1.2f, 1.2f, 1});
    look(s, tile, "Face", std::string("faces/classic/") + faces[n - 1], kContent + 2, {-0.04f, 0.04f, -0.01f});
    text(object(s, names::kText, &o, {0, -1.1f, -0.05f}), captions[n - 1], 0.36f, kPaper, kContent + 3);
    // In the object's own units; at scale 0.68 it covers about 1.5 x 1.09, which leaves gaps
    // between frames 1.7 apart.
    o.addComponent<BoxCollider2D>().size = {2.2f, 1.6f};
    auto& choice = o.addComponent<SelectableButton>();
    choice.mLabel = captions[n - 1];  // the button shows its label in its "Text" child
    choice.mButtonHandler = &screen;
    screen.choices.emplace_back(choice);
  }

  // The bar along the bottom, with the standard widgets on the interface camera.
  SceneObject& bar = object(s, "BottomBar", nullptr, {0, -4.08f, -2});
  SceneObject& barPicture = look(s, bar, "Picture", "ui/hud_bar", kBar, {0, -0.46f, 0});
  // Stretches the picture, 12.8 units wide, across the 14 units of the view.
  barPicture.transform().setLocalScale({14.0f / 12.8f, 1, 1});
  // The top bar's picture turned over: its shadow falls upwards, onto the list.
  barPicture.getComponent<SpriteRenderer>()->flipY = true;

  // The standard widgets: a volume slider with its fill and knob, a filled bar that follows it, and
  // canvas texts; all on the interface camera's layer.
  SceneObject& sliderObject = object(s, names::kSoundVolume, nullptr, {-4.2f, -4.66f, 0}, 0.6f);
  look(s, sliderObject, "Track", "ui/slider_track", kBar + 1);
  // Two nested objects are called "Fill": this one, which belongs to the slider and carries the
  // FilledImage, and inside it the one with the quad that the FilledImage crops.
  SceneObject& sliderFill = object(s, "Fill", &sliderObject, {0, 0, -0.01f});
  fillQuad(s, sliderFill, "ui/slider_fill", {4.0f, 0.22f}, kBar + 2);
  // Must equal the size given to fillQuad, as both describe the same full bar.
  sliderFill.addComponent<FilledImage>().size = {4.0f, 0.22f};
  look(s, sliderObject, "Handle", "ui/slider_knob", kBar + 3, {0, 0, -0.02f});
  auto& slider = sliderObject.addComponent<Slider>();
  // As wide as the fill but taller than its 0.22, so the slider can be caught a little above or
  // below the track.
  slider.size = {4.0f, 0.5f};
  screen.volumeSlider = &slider;
  SceneObject& sliderLabel = object(s, "SoundVolumeLabel", nullptr, {-4.2f, -4.4f, 0});
  text(sliderLabel, "Sound volume", 0.22f, kPaper, kBar + 4);
  sliderLabel.addComponent<Label>();

  SceneObject& volumeBar = object(s, "VolumeBar", nullptr, {0.4f, -4.62f, 0}, 0.6f);
  look(s, volumeBar, "Track", "ui/progress_track", kBar + 1);
  // Here the FilledImage sits on the bar object itself, so one "Fill" child is enough.
  fillQuad(s, volumeBar, "ui/progress_fill", {4.8f, 0.28f}, kBar + 2);
  auto& filled = volumeBar.addComponent<FilledImage>();
  filled.size = {4.8f, 0.28f};
  screen.volumeBar = &filled;

  SceneObject& statusObject = object(s, "Status", nullptr, {0.2f, -3.45f, 0});
  text(statusObject, "", 0.32f, kPaper, kBar + 4);
  screen.status = &statusObject.addComponent<Label>();
  // These four trees are complete by now, so their children get the interface layer too. The bar's
  // picture is not among them and stays with the main camera, which draws it beneath.
  for (SceneObject* o : {&sliderObject, &sliderLabel, &volumeBar, &statusObject})
    setLayerTree(*o, kGalleryInterfaceLayer);

  // The screen controller keeps pointers to the parts it drives, so the dialogs and the pages are
  // handed over as they are built.
  screen.messageDialog = &messageDialog(s);
  screen.questionDialog = &questionDialog(s);
  screen.pages = &swipingPages(s);
  scrollingList(s, &screen, bar);
}

}  // namespace mahjong::content
