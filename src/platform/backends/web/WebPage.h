// WebPage: what the game tells the page around its canvas (web/page/mahjong-page.js).
#pragma once

#include <string>

namespace engine::web {

class WebPage {
 public:
  struct Size {
    int width, height;  // CSS pixels
  };
  // The size the page gives the canvas: the window, or its widest 4:3 part when it is narrower.
  static Size size();
  // Shows a plain message over the page instead of the game (a refused address, the game's end).
  static void showMessage(const std::string& text);
  // The game is running: the page takes its loading bar away.
  static void started();
};

}  // namespace engine::web
