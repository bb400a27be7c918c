// ScreenStage: the stage the menu screens stand on (the first screen, the loading bar, the title,
// the level select, the tile-style screen): the main camera over the background of the player's
// chosen look, the engine utilities and the audio managers; and the pieces the screens around the
// game share: the cameras of the interface and the menu layer, big shadowed titles, progress bars
// and volume sliders.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Slider.h"

namespace mahjong {
class IButtonHandler;
class ProgressBarAnimator;
}  // namespace mahjong

namespace mahjong::content {

// Builds the stage into the scene; returns the main camera.
engine::Camera& buildScreenStage(engine::Scene& scene);
// The visible width of the main camera's view, in world units, for the screen the scene is built on.
float visibleWidth();

}  // namespace mahjong::content

namespace mahjong::content::stage {

// Render layers: the interface (the GUI camera's, as in the game scene), a help page, and the
// menu layer (fader, confirmations), which stands in front of all of them.
constexpr int kHelpLayer = 9;
constexpr int kMenuLayer = 10;
// Camera depths, back to front.
constexpr float kGuiDepth = 1;
constexpr float kHelpDepth = 5;
constexpr float kMenuDepth = 10;

// The stage (buildScreenStage), its main camera leaving the interface's layers to the cameras below.
engine::Camera& backgroundAndCamera(engine::Scene& s);
// "GUICamera": draws the interface layer over the background.
engine::Camera& guiCamera(engine::Scene& s);
// "MenuCamera": draws the menu layer over everything else.
engine::Camera& menuCamera(engine::Scene& s);

// A big text with a soft dark copy under it, so that it reads on every background.
engine::TextMesh& shadowedText(engine::Scene& s, engine::SceneObject* parent, const std::string& name,
                               const std::string& content, engine::Vec3 at, float lineHeight, engine::Color color,
                               int order);

// A progress bar: the groove and a gold fill, `width` units wide, as a slider the player cannot
// move ("Fill" inside shows the value). With `animated`, a second, brighter fill on top is
// driven by a ProgressBarAnimator (returned through `animator`).
engine::Slider& progressBar(engine::Scene& s, const std::string& name, engine::SceneObject* parent, engine::Vec3 at,
                            float width, int order, ProgressBarAnimator** animator = nullptr);

// A volume slider with a knob, and a framework button on it (with a focus frame), so that the
// focus of remotes and game pads can rest on it; `handler` serves that button.
engine::Slider& volumeSlider(engine::Scene& s, const std::string& name, engine::SceneObject& parent, engine::Vec3 at,
                             float width, int order, IButtonHandler* handler);

}  // namespace mahjong::content::stage
