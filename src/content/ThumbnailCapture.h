// ThumbnailCapture: the capture mode of the game that draws the level select's picture of every
// built-in board, at build time (`mahjong --capture-thumbnails DIR`, run by the asset pipeline).
//
// Each picture is the board's miniature exactly as the level select builds one at run time (a level
// button with an active "CameraButton" builds it even when a picture exists) in the picture well
// of the card it lies on, so that it covers the well without a seam: <file name>.png at the size
// of the well on a 1280x800 window, and <file name>@2x.png at twice that, from the card's 2x
// picture. The headless backend draws in software, so the pictures are the same on every machine.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace mahjong::content {

// The picture well in pixels at 1x (2.8 x 1.75 units at the interface's 80 pixels a unit).
constexpr int kThumbnailWidth = 224;
constexpr int kThumbnailHeight = 140;

// Draws the pictures of the layouts in `boardsFolder` into `outFolder`; false (with the reason in
// the log) when a picture could not be written.
bool captureThumbnails(engine::Engine& engine, const std::string& boardsFolder, const std::string& outFolder);

}  // namespace mahjong::content
