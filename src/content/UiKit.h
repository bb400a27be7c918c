// UiKit: the pieces the game's screens are built from, in one visual language: pictures of the
// interface art at their design size, texts in the game's fonts and colours, icon buttons, dialog
// buttons and dialog panels.
//
// The interface pictures are drawn for a 1280x800 window, whose 14:10 GUI camera shows 10 world
// units of height: 80 pixels per unit. Every size here is in world units of that camera.
#pragma once

#include <string>
#include <string_view>

#include "content/ArtUnits.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/input/InputLayer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "ui/ButtonCaption.h"
#include "ui/GenericButton.h"
#include "ui/IButtonHandler.h"
#include "util/ObjectNames.h"

namespace mahjong::content::ui {

// The render layer the GUI camera draws (and the main camera leaves out).
constexpr int kGuiLayer = 5;
// Interface pictures: 80 pixels per world unit at 1x (the design window's, content/ArtUnits.h).
constexpr float kPixelsPerUnit = art_units::kInterfacePixelsPerUnit;

// Sorting orders on the GUI camera, back to front.
namespace order {
constexpr int kHud = 100;      // the bar; its buttons and texts stand above it
constexpr int kLoading = 150;  // the loading indicator
constexpr int kShade = 200;    // the dimming behind a dialog
constexpr int kWinGlow = 205;  // the rays behind the end-of-level dialog
constexpr int kPanel = 210;    // a dialog's panel; its content stands above it
// Over the end-of-level dialog's paper, under its banner, texts and buttons: the pieces never
// hide a word.
constexpr int kWinConfetti = kPanel + 1;
}  // namespace order

// The input layers of a game's screen, bottom first (platform/input/InputLayer.h): the board's
// table takes the presses nothing else claims, the deal answers the back key while it runs, the
// bar and the notices over the board own the presses on them, a dialog or page that is up owns
// every press.
namespace input_rank {
constexpr int kBoard = 0;
constexpr int kDeal = 1;
constexpr int kHud = 2;
constexpr int kDialog = 3;
}  // namespace input_rank

// A layer of that rank on the object: a modal one (a dialog) starts closed, and its dialog opens
// it while it is up.
engine::InputLayer& inputLayer(engine::SceneObject& o, int rank, bool modal = false, bool answersBack = false);

// The game's colours.
namespace colour {
const engine::Color kInk{0.22f, 0.15f, 0.09f, 1};      // text on the cream panels
const engine::Color kPaper{0.99f, 0.96f, 0.88f, 1};    // text on jade, red and blue
const engine::Color kGold{1.0f, 0.83f, 0.38f, 1};      // records and best times
const engine::Color kJadeInk{0.07f, 0.36f, 0.26f, 1};  // big numbers on the panels
const engine::Color kRedInk{0.72f, 0.16f, 0.12f, 1};
const engine::Color kBarTop{0.10f, 0.33f, 0.25f, 1};        // the top of the HUD bar's lacquer
const engine::Color kGoldButtonInk{0.36f, 0.2f, 0.04f, 1};  // text on the bright gold buttons
}  // namespace colour

// An interface picture at its design size (80 pixels per unit at 1x, 160 at 2x).
engine::SpriteRef sprite(const std::string& name);

// A new object at a local position.
engine::SceneObject& object(engine::Scene& s, std::string_view name, engine::SceneObject* parent, engine::Vec3 at = {});
// A picture on an object.
engine::SpriteRenderer& picture(engine::SceneObject& o, const std::string& spriteName, int order);
// A child object showing a picture.
engine::SceneObject& pictureChild(engine::Scene& s, engine::SceneObject& parent, std::string_view name,
                                  const std::string& spriteName, int order, engine::Vec3 at = {});
// A text of the given line height (world units), bold or not.
engine::TextMesh& text(engine::SceneObject& o, const std::string& content, float lineHeight, engine::Color color,
                       int order, bool bold = false);
engine::SceneObject& textChild(engine::Scene& s, engine::SceneObject& parent, std::string_view name,
                               const std::string& content, engine::Vec3 at, float lineHeight, engine::Color color,
                               int order, bool bold = false);
// Puts an object and its subtree on a render layer.
void setLayerTree(engine::SceneObject& o, int layer);

// A round icon button of the HUD family ("ui/btn_<icon>"): its picture, the pressed look
// ("DownState"), the focus frame ("Highlighter") and a box `box` wide and high.
template <class T>
T& iconButton(engine::Scene& s, std::string_view name, engine::SceneObject* parent, engine::Vec3 at,
              const std::string& icon, engine::Vec2 box, int order);

// A wide dialog button ("ui/button_<colour>"), scaled, with an icon and a caption.
template <class T>
T& dialogButton(engine::Scene& s, std::string_view name, engine::SceneObject& parent, engine::Vec3 at, float scale,
                const std::string& colour, const std::string& icon, const std::string& caption, int order,
                IButtonHandler* handler);

// Sets a dialogButton's caption at another line height and lays it out again (keeping `reservedRight`
// of the button's room free for its badges when that is given).
void setCaptionHeight(GenericButton& button, float lineHeight, float reservedRight = -1);

// ---- dialogs: one look for every dialog of the game -----------------------------------------------

// What a button does decides its colour, the same in every dialog (the table is buttonLook):
enum class ButtonKind {
  Main,         // the answer the dialog is for, or the way on (OK, Resume, Next board): green, the largest
  Secondary,    // any other answer after which nothing is lost (Later, Back, Play again after a win): blue
  Destructive,  // an answer after which something is gone (all progress, the board being played): red
};
struct ButtonLook {
  const char* colour;  // the picture "ui/button_<colour>"
  float scale;         // of the 3.5 x 1.05 picture, in a dialog's row
};
ButtonLook buttonLook(ButtonKind kind);

// Line heights (world units) of every dialog's texts, on the screen: a dialog drawn at another
// scale divides them by it.
namespace dialog_text {
constexpr float kTitle = 0.52f;
constexpr float kBody = 0.34f;
constexpr float kNote = 0.27f;  // a hint or a link under the body
constexpr float kLineSpacing = 1.15f;
}  // namespace dialog_text

// The three panel pictures, and where a dialog's rows stand on them: the title and the row of
// buttons keep the same room to the panel's gold line on every dialog, and the body is centred
// between them.
enum class PanelSize {
  Small,  // 7 x 4.25 units: a few lines and one or two buttons
  Wide,   // 9 x 4.25: a row of three buttons
  Large,  // 9 x 6: longer texts, or rows of controls
};
struct PanelLayout {
  std::string picture;
  engine::Vec2 size;
  float innerWidth;  // between the gold lines
  float titleY;      // centre of the title's line
  float bodyY;       // centre of the body
  float buttonsY;    // centre of the row of buttons
  float noteY;       // centre of a note in place of buttons
};
PanelLayout panelLayout(PanelSize size);

// A dialog's title and body texts, in the sizes above.
engine::SceneObject& dialogTitle(engine::Scene& s, engine::SceneObject& parent, std::string_view name,
                                 const std::string& content, float y, int order, float dialogScale = 1);
engine::SceneObject& dialogBody(engine::Scene& s, engine::SceneObject& parent, std::string_view name,
                                const std::string& content, float y, int order, float dialogScale = 1);
// Spreads a row of buttons across a panel with even gaps between them and at the ends, at the
// panel's row height (their widths are their pictures' at their scales); a row too wide for the
// panel is scaled down as a whole.
void layOutButtonRow(const PanelLayout& panel, std::initializer_list<engine::SceneObject*> row);

// A dialog's root, authored above the view (it slides down to the centre and back up): the
// panel picture, and a shade that dims the screen behind it and keeps the pointer off the HUD.
engine::SceneObject& dialogRoot(engine::Scene& s, std::string_view name, const std::string& panel, float z);
// Scales a dialog made by dialogRoot; its shade keeps covering the whole view.
void scaleDialog(engine::SceneObject& root, float scale);
// Where dialogs wait out of sight.
constexpr float kDialogHiddenY = 12;
// The height of a dialog button at its kind's usual scale (the main answer's).
float dialogButtonHeight();

// A dialog button of a kind: its colour and scale from buttonLook (a scale given overrides it,
// for a button outside a dialog's row).
template <class T>
T& dialogButton(engine::Scene& s, std::string_view name, engine::SceneObject& parent, engine::Vec3 at, ButtonKind kind,
                const std::string& icon, const std::string& caption, int order, IButtonHandler* handler,
                float scale = 0) {
  const ButtonLook look = buttonLook(kind);
  return dialogButton<T>(s, name, parent, at, scale > 0 ? scale : look.scale, look.colour, icon, caption, order,
                         handler);
}

// Adds the parts of a button every template above shares (picture, looks, box) to `o`.
void buttonLooks(engine::Scene& s, engine::SceneObject& o, const std::string& pictureName, const std::string& downName,
                 const std::string& focusName, engine::Vec2 box, int order);

// A dialogButton's caption: its line height (a ButtonCaption on the button fits it and its icon in
// the button's room).
constexpr float kCaptionHeight = 0.42f;

// ---- template members ---------------------------------------------------------------------------

template <class T>
T& iconButton(engine::Scene& s, std::string_view name, engine::SceneObject* parent, engine::Vec3 at,
              const std::string& icon, engine::Vec2 box, int order) {
  engine::SceneObject& o = object(s, name, parent, at);
  buttonLooks(s, o, "ui/btn_" + icon, "ui/btn_down", "ui/focus_square", box, order);
  return o.addComponent<T>();
}

template <class T>
T& dialogButton(engine::Scene& s, std::string_view name, engine::SceneObject& parent, engine::Vec3 at, float scale,
                const std::string& colour, const std::string& icon, const std::string& caption, int order,
                IButtonHandler* handler) {
  engine::SceneObject& o = object(s, name, &parent, at);
  o.transform().setLocalScale({scale, scale, 1});
  buttonLooks(s, o, "ui/button_" + colour, "ui/button_" + colour + "_down", "ui/focus_button", {3.5f, 1.05f}, order);
  // The caption and the icon before it, centred in the button together.
  // Light text on the dark buttons; on the bright gold one, dark text reads better.
  const engine::Color ink = colour == "gold" ? colour::kGoldButtonInk : colour::kPaper;
  textChild(s, o, names::kText, caption, {0, 0.03f, -0.01f}, kCaptionHeight, ink, order + 3, true);
  if (!icon.empty()) pictureChild(s, o, "Icon", "ui/icon_" + icon, order + 3, {0, 0.02f, -0.01f});
  auto& fit = o.addComponent<ButtonCaption>();
  fit.lineHeight = kCaptionHeight;
  fit.hasIcon = !icon.empty();
  fit.layOut();
  T& b = o.addComponent<T>();
  b.mLabel = caption;
  b.mButtonHandler = handler;
  return b;
}

}  // namespace mahjong::content::ui
