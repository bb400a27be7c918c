// The canvas text.
#include "platform/widgets/Label.h"

#include "platform/core/SceneObject.h"

namespace engine {

// Awake settles which text counts: a non-empty one set before it replaces the mesh's, otherwise
// the mesh's own is adopted.
void Label::Awake() {
  Widget::Awake();
  TextMesh* m = getComponent<TextMesh>();
  if (!m) m = &gameObject().addComponent<TextMesh>();
  mesh_ = m;
  if (text_.empty())
    text_ = m->text;
  else
    m->setText(text_);
}

void Label::setText(std::string text) {
  text_ = std::move(text);
  if (mesh_) mesh_->setText(text_);
}

}  // namespace engine
