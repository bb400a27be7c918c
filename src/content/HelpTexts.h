// HelpTexts: the words of the help page, the controls card, the tutorial pages and the
// acknowledgements, in the player's language (text/Texts: each is looked up by its key, so every
// call gives the language of the moment). Lines are broken by hand for the page's column, in each
// language's catalogue.
#pragma once

#include <string>
#include <vector>

namespace mahjong::content {

struct HelpSection {
  std::string heading;
  std::string text;
  // A picture drawn after the text: none, the free-tile diagram, or the flowers and seasons.
  enum class Picture { None, FreeTiles, FlowersAndSeasons } picture = Picture::None;
};

// The help page, top to bottom.
std::vector<HelpSection> helpSections();

// The controls card of the menu layer.
std::string controlsTitle();
std::string controlsText();
std::string tvControlsText();     // on a TV box: the remote's keys
std::string touchControlsText();  // on a phone or tablet: the finger's gestures

// One tutorial page: its topic (the page's name) and its two forms.
struct TutorialPage {
  const char* topic;
  std::string title;
  std::string touchText;   // "NonTV": touch and mouse
  std::string remoteText;  // "TV": remote and game pad
};
std::vector<TutorialPage> tutorialPages();

// The acknowledgements: what the game is made with, and under which licence.
struct Credit {
  const char* what;  // a name, the same in every language
  std::string use;
  std::string licence;
};
std::vector<Credit> fontCredits();
std::vector<Credit> libraryCredits();
// "Mahjong Solitaire" and the version of this build.
std::string gameName();
std::string gameVersion();

}  // namespace mahjong::content
