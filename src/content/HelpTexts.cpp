// The words of the help, the tutorials and the acknowledgements.
#include "content/HelpTexts.h"

#ifndef MAHJONG_VERSION
#define MAHJONG_VERSION "0.0.0"
#endif

namespace mahjong::content {

const std::vector<HelpSection>& helpSections() {
  using P = HelpSection::Picture;
  static const std::vector<HelpSection> sections = {
      {"The goal",
       "Clear the board: take the tiles away in pairs of equal faces until none is left.\n"
       "Every board is dealt backwards from an empty one, so every board can be cleared.",
       P::None},
      {"Free tiles",
       "Only a free tile can be taken. A tile is free when no tile lies on it, not even\n"
       "partly, and no tile touches it on at least one side, the left or the right.\n"
       "The tiles at the ends of a row are free; the ones between them are not, and\n"
       "neither is a tile with another on top.",
       P::FreeTiles},
      {"Taking a pair",
       "Tap a free tile, then a free tile with the same face: both leave the board.\n"
       "Tap the chosen tile again to let it go. A tile that is not free turns red\n"
       "and stays where it is.",
       P::None},
      {"Flowers and seasons",
       "The four flowers go together in any pair, and so do the four seasons,\n"
       "although each has a picture of its own.",
       P::FlowersAndSeasons},
      {"Hints",
       "The bulb on the bar shows you a free pair. Each board has three hints, and\n"
       "each adds 30 seconds to your time. Once they are used up, the bulb offers\n"
       "unlimited hints and shuffles for the rest of the board.",
       P::None},
      {"Shuffles",
       "The crossing arrows mix the faces of the tiles still on the board. Each board\n"
       "has two shuffles, and each adds two minutes to your time. When no free pair\n"
       "is left, the game says so and offers a shuffle, a new start or a look around.",
       P::None},
      {"Movable tiles",
       "The eye dims every tile you cannot take yet, so that the free ones stand out.\n"
       "While it is on, the clock runs at double speed. The first two boards start\n"
       "with it on; the struck-out eye turns it off.",
       P::None},
      {"Zoom",
       "The magnifier in the lower right corner brings the board closer; drag it to\n"
       "look around. Double-tap the board, or press the magnifier again, to see all\n"
       "of it.",
       P::None},
      {"The clock",
       "The clock counts your time on the board, penalties included. The best time\n"
       "of every board is kept, and so is how often you have won it.",
       P::None},
      {"Controls",
       "Touch and mouse: tap or click the tiles and the buttons; drag to scroll a page\n"
       "or a zoomed board. The back key (Escape) opens the options during a game.\n"
       "\n"
       "Keyboard: the arrow keys move a glowing frame over the free tiles and Return\n"
       "takes the tile under it; Up from the top row reaches the bar's buttons and\n"
       "Down comes back. Escape opens the options; F11 switches to full screen.\n"
       "\n"
       "Game pad: the stick or the D-pad moves the frame, A takes a tile or presses\n"
       "a button, B goes back.\n"
       "\n"
       "TV remote: the arrows move the frame, the centre (OK) button takes a tile or\n"
       "presses a button, Back goes back.",
       P::None},
  };
  return sections;
}

const char* const kControlsTitle = "Controls";
const char* const kControlsText =
    "Tiles and buttons: click or Return\n"
    "Move the frame: arrows, stick, D-pad\n"
    "Bar buttons: Up from the top row\n"
    "Options, back: Escape, pad B, Back\n"
    "Full screen: F11";
const char* const kTvControlsText =
    "Tiles and buttons: OK\n"
    "Move the frame: the arrows\n"
    "Bar buttons: Up from the top row\n"
    "Options, back: Back";
const char* const kTouchControlsText =
    "Tiles and buttons: tap\n"
    "Scroll, move a zoomed board: drag\n"
    "All of a zoomed board: double-tap\n"
    "Options, back: the back key";

const std::vector<TutorialPage>& tutorialPages() {
  static const std::vector<TutorialPage> pages = {
      // Lines of at most 37 characters and pages of four lines: the small panel at the dialogs'
      // body size.
      {"FirstGame", "Take the tiles in pairs",
       "Tap two free tiles with the same\n"
       "face: both leave the board. A tile\n"
       "is free when nothing lies on it and\n"
       "its left or right side is open.",
       "Move the frame with the arrows, then\n"
       "press OK on two free tiles with the\n"
       "same face: both leave the board.\n"
       "Free: nothing on it, one side open."},
      {"MovableTiles", "Movable tiles",
       "The eye dims the tiles you cannot\n"
       "take yet. While it is on, your clock\n"
       "runs at double speed. Tap the eye\n"
       "again to turn it off.",
       "The eye dims the tiles you cannot\n"
       "take yet. While it is on, your clock\n"
       "runs at double speed. Press it\n"
       "again to turn it off."},
      {"NoMoreMoves", "Stuck?",
       "No free pair is left. Shuffle mixes\n"
       "the faces (twice a board, two minutes\n"
       "each); Restart deals again; OK lets\n"
       "you look at the board first.",
       "No free pair is left. Shuffle mixes\n"
       "the faces (twice a board, two minutes\n"
       "each); Restart deals again; OK lets\n"
       "you look at the board first."},
  };
  return pages;
}

const std::vector<Credit>& fontCredits() {
  static const std::vector<Credit> fonts = {
      {"DejaVu Sans", "letters and numbers", "Bitstream Vera licence"},
      {"WenQuanYi Micro Hei", "characters on the tiles", "Apache License 2.0"},
  };
  return fonts;
}

const std::vector<Credit>& libraryCredits() {
  static const std::vector<Credit> libraries = {
      {"SDL2", "window, input, drawing", "zlib licence"},
      {"SDL2_image", "pictures", "zlib licence"},
      {"SDL2_ttf", "text", "zlib licence"},
      {"OpenAL Soft", "sound", "GNU LGPL 2.1 or later"},
      {"libvorbis", "music, with libogg", "BSD licence (Xiph.Org)"},
      {"pugixml", "board layouts", "MIT licence"},
      {"SQLite", "progress and settings", "public domain"},
      {"libcurl", "downloads", "curl licence (MIT)"},
  };
  return libraries;
}

std::string gameName() {
  return "Mahjong Solitaire";
}

std::string gameVersion() {
  return MAHJONG_VERSION;
}

}  // namespace mahjong::content
