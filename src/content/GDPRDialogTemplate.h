// The consent dialog's packaged template "GDPRDialogController": the dimming layer and two panels
// with the game's own wording, shown whenever the downloaded one does not come.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

// The keys of the dialog's texts (text/Texts).
struct GDPRDialogTexts {
  static constexpr const char* kTitle = "consent.title";
  static constexpr const char* kQuestion = "consent.question";
  static constexpr const char* kLearnMore = "consent.learn_more";
  static constexpr const char* kYes = "consent.yes";
  static constexpr const char* kNo = "consent.no";
  static constexpr const char* kExplanationTitle = "consent.without.title";
  static constexpr const char* kExplanation = "consent.without.text";
  static constexpr const char* kAgree = "consent.agree";
  static constexpr const char* kBack = "consent.back";
};

engine::Template gdprDialogTemplate();

}  // namespace mahjong::content
