// MahjongLevelButton: the level button of one mahjong board, with its name, tile count, best time,
// medal, win count and a miniature of the board.
//
// Everything is built the first time the button's page comes into view, not when the scene loads:
// a board with a picture (the build makes one for every board that comes with the game) shows it
// in "ThumbImage"; a board without one (a board the player added) gets a miniature built from
// copies of the scene's template tile "TileThumb" under "Thumb". When the page leaves the
// neighbourhood of the current page the button stops drawing its picture or miniature, and the
// next time it comes into view it only puts them back.
//
// A press makes the board the current one and goes on through the loading scene to the tile-style
// screen.
#pragma once

#include <optional>
#include <string>

#include "board/BoardLayout.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "progression/LevelButton.h"
#include "util/BoardData.h"

namespace mahjong {

class BoardsData;

class MahjongLevelButton : public LevelButton {
  ENGINE_COMPONENT(MahjongLevelButton)

 public:
  // The render layer of the miniatures' tiles.
  static constexpr int kThumbRenderLayer = 6;
  // The miniature never grows beyond three times the template tile's size.
  static constexpr float kLargestThumbnailScale = 3;

  std::optional<BoardData> boardData;         // entry levelNo - 1 of the scene's board list, if there is one
  static engine::Ref<BoardsData> boardsData;  // the scene's board list, found by the first button
  int mTileCount = 0;
  engine::Ref<engine::TextMesh> timeText;
  bool isThumbImageAvailable = false;
  bool hasBeenShown = false;
  // A child "CameraButton" that is active: the miniature is built even for a board with a
  // picture (the thumbnail capture uses it to draw the pictures).
  bool DEBUG = false;

  void Show() override;
  void Hide() override;
  // The tiles of the layout: the "1"s among the first width characters of the first height rows
  // of every layer; 0 without a board or for a layout that cannot be read.
  int GetNumberOfTiles();
  // Builds the miniature under "Thumb" (nothing without "Thumb", a board or the template tile).
  void GenerateThumbnail();
  void startBoard();
  // The button whose press waits for the answer to that question.
  static engine::Ref<MahjongLevelButton> waitingForAnswer;

  // The miniature's scale: the largest that fits the span into the box, three at most.
  static float thumbnailScale(engine::Vec2 span, engine::Vec2 box);

 protected:
  void Awake() override;
  // The action of a press: the board becomes the current one, on to the tile-style screen. A
  // board with a game in progress carries it on, straight to the game; while another board has
  // one, the level select asks first whether to drop it (the question's yes calls startBoard).
  void onAnimatedClick() override;

 private:
  std::optional<BoardLayout> readLayout() const;
  void showFirstTime();
  void showPicture();
};

}  // namespace mahjong
