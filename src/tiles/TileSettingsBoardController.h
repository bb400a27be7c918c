// TileSettingsBoardController: the tile-style screen ("TileSelectScene"), where three rows of
// selectable buttons choose the face set, the tile style and the background of the next game,
// and three more beside them how hard its deal is.
//
// The choice goes into the run's settings (CurrentGameSettings) and is saved at once by the
// names of the chosen buttons. On start the stored names choose again: on a first start the first
// button of each row; a stored name that matches no button leaves that row's setting as it was.
// "ContinueButton" goes on to the game, "BackButton" back to the level select and "HomeButton" to
// the title, all through the loading scene; Escape (the Android back key) or pad button 1 go back
// to the level select, Home or Menu to the title, directly.
#pragma once

#include <string>
#include <vector>

#include "ui/SectionController.h"

namespace mahjong {

class BackgroundButton;
class DifficultyButton;
class CurrentGameSettings;
class SelectableButton;
class TileSetButton;
class TileStyleButton;

class TileSettingsBoardController : public SectionController {
  ENGINE_COMPONENT(TileSettingsBoardController)

 public:
  void HandleButtonClick(GenericButton* button) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Shows the chosen button of a row alone as chosen.
  template <class T>
  void selectOnly(const T* chosen);
  void choose(TileSetButton& button, CurrentGameSettings& settings);
  void choose(TileStyleButton& button, CurrentGameSettings& settings);
  void choose(BackgroundButton& button, CurrentGameSettings& settings);
  void choose(DifficultyButton& button, CurrentGameSettings& settings);
  template <class T>
  void restore(std::string& storedName, CurrentGameSettings& settings);
};

}  // namespace mahjong
