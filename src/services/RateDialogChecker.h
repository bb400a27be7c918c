// RateDialogChecker: counts the launches since the last rate prompt, remembers whether the
// player has rated or asked never to be asked again, and shows the prompt when enough launches
// have been counted - never on Amazon devices.
//
// The first scene holds one (content::addRateDialogChecker, only when a store address is set and
// not on the launch that asks about the ads):
// its creation step checks, then counts the launch, so with a threshold of N the prompt comes on
// the launch after N counted ones. The live checker outlives the scenes and takes the prompt's
// answers ("OnRateYes", "OnRateLater", "OnRateDontAskAgain") by name.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mahjong {

class RateDialogChecker : public engine::Component {
  ENGINE_COMPONENT(RateDialogChecker)

 public:
  RateDialogChecker();

  static constexpr const char* kHasRatedKey = "rate_dialog_player_has_rated";
  static constexpr const char* kDontAskAgainKey = "rate_dialog_dont_ask_again";
  static constexpr const char* kRunsSincePromptKey = "rate_dialog_number_of_runs_since_prompt";

  static engine::Ref<RateDialogChecker> _instance;

  // Copies of the stored keys.
  bool rate_dialog_player_has_rated = false;
  bool rate_dialog_dont_ask_again = false;
  int rate_dialog_number_of_runs_since_prompt = 0;
  // Scene values: the launch threshold, and whether a caller counts and asks itself.
  int rate_dialog_number_of_runs_per_prompt = 0;
  bool manual_tracking = true;

  // The live checker, made on a new object when there is none.
  static RateDialogChecker* GetInstance();

  void CheckStatus();
  void ShowDialog();
  bool AllowedToShowDialog();
  bool PlayerHasRated();
  bool PlayerHasRequestedDontAskAgain();
  int GetNumberOfRunsSincePrompt();
  void IncrementNumberOfRunsSincePrompt();
  void ResetNumberOfRunsSincePrompt();
  // For callers that count themselves: shows the prompt when more than `limit` launches are counted.
  bool ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(int limit);

  // The prompt's answers.
  void OnRateYes();
  void OnRateLater();
  void OnRateDontAskAgain();

 protected:
  void Awake() override;
};

}  // namespace mahjong
