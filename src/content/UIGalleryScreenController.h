// UIGalleryScreenController: the screen of the interface gallery, a scene that shows the framework's
// buttons, dialogs, planes and the standard widgets working together before the real screens exist.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/FilledImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/MessageDialogController.h"
#include "ui/ScreenController.h"
#include "ui/SelectableButton.h"
#include "ui/SwipingPlane.h"
#include "ui/YesNoDialogController.h"

namespace mahjong::content {

class UIGalleryScreenController : public ScreenController {
  ENGINE_COMPONENT(UIGalleryScreenController)

 public:
  UIGalleryScreenController();

  engine::Ref<MessageDialogController> messageDialog;
  engine::Ref<YesNoDialogController> questionDialog;
  engine::Ref<SwipingPlane> pages;
  engine::Ref<engine::Label> status;
  engine::Ref<engine::Slider> volumeSlider;
  engine::Ref<engine::FilledImage> volumeBar;
  std::vector<engine::Ref<SelectableButton>> choices;

  void HandleButtonClick(GenericButton* button) override;
  // The closed messages of the two dialogs.
  void QuestionClosed();
  void MessageClosed();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void setStatus(const std::string& text);
  void onVolume(float value);
};

}  // namespace mahjong::content
