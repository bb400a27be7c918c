// The stage the menu screens stand on (the level select, the tile-style screen): the main camera,
// the background of the player's chosen look, the engine utilities and the audio managers.
#pragma once

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace mahjong::content {

// Builds the stage into the scene; returns the main camera.
engine::Camera& buildScreenStage(engine::Scene& scene);
// The visible width of the main camera's view, in world units, for the screen the scene is built on.
float visibleWidth();

}  // namespace mahjong::content
