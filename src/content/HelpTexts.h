// HelpTexts: the words of the help page, the controls card, the tutorial pages and the
// acknowledgements. Lines are broken by hand for the page's column (text meshes do not wrap).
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
const std::vector<HelpSection>& helpSections();

// The controls card of the menu layer.
extern const char* const kControlsTitle;
extern const char* const kControlsText;
extern const char* const kTvControlsText;     // on a TV box: the remote's keys
extern const char* const kTouchControlsText;  // on a phone or tablet: the finger's gestures

// One tutorial page: its topic (the page's name) and its two forms.
struct TutorialPage {
  const char* topic;
  const char* title;
  const char* touchText;   // "NonTV": touch and mouse
  const char* remoteText;  // "TV": remote and game pad
};
const std::vector<TutorialPage>& tutorialPages();

// The acknowledgements: what the game is made with, and under which licence.
struct Credit {
  const char* what;
  const char* use;
  const char* licence;
};
const std::vector<Credit>& fontCredits();
const std::vector<Credit>& libraryCredits();
// "Mahjong Solitaire" and the version of this build.
std::string gameName();
std::string gameVersion();

}  // namespace mahjong::content
