// RateDialog: the rate prompt's panel; shown and hidden like a consent panel, except that its
// first frame does not hide it (the template makes it hidden).
#pragma once

#include "services/GDPRDialog.h"

namespace mahjong {

class RateDialog : public GDPRDialog {
  ENGINE_COMPONENT(RateDialog)

 protected:
  void Start() override;
};

}  // namespace mahjong
