// The words of the help, the tutorials and the acknowledgements.
#include "content/HelpTexts.h"

#include <utility>

#include "text/Texts.h"

#ifndef MAHJONG_VERSION
// Used when the build defines no version of its own, so gameVersion() still has a string to
// return.
#define MAHJONG_VERSION "0.0.0"
#endif

namespace mahjong::content {

std::vector<HelpSection> helpSections() {
  using P = HelpSection::Picture;
  // Only key parts and pictures are kept between calls; the words are fetched in the loop, so a
  // change of language shows at the next call. Sections come out in this order.
  static const std::pair<const char*, P> kSections[] = {
      {"goal", P::None},  {"free", P::FreeTiles}, {"pair", P::None},    {"flowers", P::FlowersAndSeasons},
      {"hints", P::None}, {"shuffles", P::None},  {"movable", P::None}, {"zoom", P::None},
      {"clock", P::None}, {"controls", P::None},
  };
  std::vector<HelpSection> sections;
  for (const auto& [key, picture] : kSections) {
    // The key "free" gives "help.free.heading" and "help.free.text", so a new row needs both
    // texts.
    const std::string k = std::string("help.") + key;
    sections.push_back({Texts::get(k + ".heading"), Texts::get(k + ".text"), picture});
  }
  return sections;
}

std::string controlsTitle() {
  return Texts::get("controls.title");
}
std::string controlsText() {
  return Texts::get("controls.text");
}
std::string tvControlsText() {
  return Texts::get("controls.text_tv");
}
std::string touchControlsText() {
  return Texts::get("controls.text_touch");
}

std::vector<TutorialPage> tutorialPages() {
  // Lines of at most 37 characters and pages of four lines in English: the small panel at the
  // dialogs' body size.
  static const std::pair<const char*, const char*> kPages[] = {
      {"FirstGame", "first"}, {"MovableTiles", "movable"}, {"NoMoreMoves", "stuck"}};
  std::vector<TutorialPage> pages;
  for (const auto& [topic, key] : kPages) {
    const std::string k = std::string("tutorial.") + key;
    // Filled by position: touch text before remote text. Both are strings, so a swap would still
    // compile.
    pages.push_back({topic, Texts::get(k + ".title"), Texts::get(k + ".touch"), Texts::get(k + ".remote")});
  }
  return pages;
}

// Credit keeps only a pointer to the name, so it must outlive the returned list, as these string
// literals do.
std::vector<Credit> fontCredits() {
  return {
      {"DejaVu Sans", Texts::get("credit.dejavu.use"), Texts::get("licence.bitstream_vera")},
      {"WenQuanYi Micro Hei", Texts::get("credit.wenquanyi.use"), Texts::get("licence.apache2")},
  };
}

// The menu layer's short acknowledgement joins these names in this order and breaks at a
// separator's space before a name that would take the line past 38 characters, so adding or moving
// a row can shift its breaks.
std::vector<Credit> libraryCredits() {
  return {
      {"SDL2", Texts::get("credit.sdl.use"), Texts::get("licence.zlib")},
      {"SDL2_image", Texts::get("credit.sdl_image.use"), Texts::get("licence.zlib")},
      {"SDL2_ttf", Texts::get("credit.sdl_ttf.use"), Texts::get("licence.zlib")},
      {"OpenAL Soft", Texts::get("credit.openal.use"), Texts::get("licence.lgpl21")},
      {"libvorbis", Texts::get("credit.vorbis.use"), Texts::get("licence.bsd_xiph")},
      {"pugixml", Texts::get("credit.pugixml.use"), Texts::get("licence.mit")},
      {"SQLite", Texts::get("credit.sqlite.use"), Texts::get("licence.public_domain")},
      {"libcurl", Texts::get("credit.curl.use"), Texts::get("licence.curl")},
  };
}

std::string gameName() {
  return Texts::get("game.name");
}

std::string gameVersion() {
  return MAHJONG_VERSION;
}

}  // namespace mahjong::content
