// GGUIButton: an immediate-mode button (not a GenericButton) at a screen rectangle, drawn with a
// picture when it has one, else with its caption. Its click calls the OnMouseDownDelegate
// listeners in the order they subscribed. The game screen uses it for its unpause button.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Event.h"

namespace mahjong {

class GGUIButton : public engine::Component {
  ENGINE_COMPONENT(GGUIButton)

 public:
  engine::Rect position;       // GUI units from the screen's bottom-left corner
  engine::TextureRef texture;  // drawn with no frame when set
  std::string buttonText = "ButtonText";
  engine::Event<> OnMouseDownDelegate;

 protected:
  void Start() override;
  // The immediate-mode pass: the button is asked for every frame.
  void Update() override;
};

}  // namespace mahjong
