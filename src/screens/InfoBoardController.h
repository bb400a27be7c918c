// InfoBoardController: the information board of the title screen: the game's name and version and
// its acknowledgements (fonts and libraries, with their licences). Each showing springs it in
// from where it was placed; it goes at once; its home button returns to the title board.
#pragma once

#include "platform/core/Ref.h"
#include "ui/ScreenController.h"

namespace mahjong {

class TitleScreenController;

class InfoBoardController : public ScreenController {
  ENGINE_COMPONENT(InfoBoardController)

 public:
  engine::Ref<TitleScreenController> parentScreenController;

  static constexpr float kShowSeconds = 0.5f;

  void Show() override;
  void Hide() override;
  void HandleButtonClick(GenericButton* button) override;

 protected:
  void Awake() override;
  // A board of the title screen: no music or ads of its own.
  void Start() override {}

 private:
  engine::Vec3 mAuthoredPosition;  // where it springs in from, each time
};

}  // namespace mahjong
