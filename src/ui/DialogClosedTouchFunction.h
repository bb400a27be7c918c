// DialogClosedTouchFunction: the message a dialog sends, by tag, when one of its buttons is clicked.
#pragma once

#include <string>

namespace mahjong {

struct DialogClosedTouchFunction {
  std::string functionName = "DialogClosed";  // the operation to call on the target
  std::string targetTag;                      // the target's tag; empty: no call
  float functionParameter = 0;                // passed with the call
};

}  // namespace mahjong
