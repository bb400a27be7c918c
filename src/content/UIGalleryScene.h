// "UIGalleryScene": the interface framework seen working, before the real screens exist.
#pragma once

namespace engine {
class Scene;
}

namespace mahjong::content {

// Builds the gallery: a rubber button, sound and music toggles, a selectable row, a message dialog
// and a yes/no dialog, a swiping plane of three pages with pager dots and arrows, a scrolling list,
// and the standard widgets (a volume slider, a filled bar, canvas texts), on a 14:10 design.
void buildUIGalleryScene(engine::Scene& scene);

// The render layer the gallery's interface camera sees.
constexpr int kGalleryInterfaceLayer = 5;

}  // namespace mahjong::content
