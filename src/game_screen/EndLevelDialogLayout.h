// EndLevelDialogLayout: the end-of-level dialog closes up when it has no new record to show.
//
// The dialog hides its new-record message and the old best time on a first win or a slower one.
// Left where they were, the rows around them would frame an empty band, so this component watches
// the record message and, whenever it comes or goes, gives the panel its shorter or taller picture
// and puts every row at the height of that case. It draws nothing and changes no state the dialog
// or the board reads.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace mahjong {

class EndLevelDialogLayout : public engine::Component {
  ENGINE_COMPONENT(EndLevelDialogLayout)

 public:
  // A row of the dialog and its height (local y) with and without the record.
  struct Row {
    engine::Ref<engine::SceneObject> object;
    float withRecord = 0;
    float withoutRecord = 0;
  };

  engine::Ref<engine::SceneObject> recordMessage;  // shown only with a new record
  engine::SpriteRef tallPanel, shortPanel;         // the dialog's own picture in each case
  std::vector<Row> rows;

  // Lays the dialog out for the record message's present state (also done every late frame
  // step in which that state changed).
  void apply();

 protected:
  void LateUpdate() override;

 private:
  int mApplied = -1;  // 1 with the record, 0 without, -1 not yet laid out
};

}  // namespace mahjong
