// Label: a canvas text. It shows its text through the TextMesh of its object (made in Awake when
// the object has none) and, unlike the other widgets, does not catch the pointer unless asked to.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Widget.h"

namespace engine {

class Label : public Widget {
  ENGINE_COMPONENT(Label)

 public:
  Label() { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void setText(std::string text);
  TextMesh* mesh() const { return mesh_.get(); }

 protected:
  void Awake() override;

 private:
  std::string text_;
  Ref<TextMesh> mesh_;
};

}  // namespace engine
