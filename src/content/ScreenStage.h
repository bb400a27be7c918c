// ScreenStage: the pieces the screens around the game share: the cameras (the background's, the
// interface's, the menu layer's on top of everything), the player's chosen background, big
// shadowed titles, progress bars and volume sliders.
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

namespace mahjong::content::stage {

// Render layers: the interface (the GUI camera's, as in the game scene), a help page, and the
// menu layer (fader, confirmations), which stands in front of all of them.
constexpr int kHelpLayer = 6;
constexpr int kMenuLayer = 7;
// Camera depths, back to front.
constexpr float kGuiDepth = 1;
constexpr float kHelpDepth = 5;
constexpr float kMenuDepth = 10;

// The background camera ("Main Camera", tagged MainCamera), over the player's chosen background
// (felt on a first start).
engine::Camera& backgroundAndCamera(engine::Scene& s);
// "GUICamera": draws the interface layer over the background.
engine::Camera& guiCamera(engine::Scene& s);
// "MenuCamera": draws the menu layer over everything else.
engine::Camera& menuCamera(engine::Scene& s);
// The Util component (remote mode) and the audio managers every screen has.
void essentials(engine::Scene& s);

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
