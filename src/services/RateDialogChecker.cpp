// Deciding when to ask for a rating, and remembering the answer.
#include "services/RateDialogChecker.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "services/PolicyLink.h"
#include "services/RateDialogController.h"
#include "services/ads/ServiceSettings.h"

namespace mahjong {

using namespace engine;

// Keeps the rating state in the key-value store and treats the members as copies, which the query
// methods read afresh before they answer. Control runs from Awake through CheckStatus to
// ShowDialog, which hands over to RateDialogController once the device and the two stored answers
// permit it. The answers come back as messages to the receivers registered in the constructor and
// end up in the same store, so the next launch sees them.
Ref<RateDialogChecker> RateDialogChecker::_instance;

namespace {
const bool kRegistered = ClassState::onReset([] { RateDialogChecker::_instance.reset(); });

KeyValueStore& store() {
  return KeyValueStore::instance();
}

// The marks are matched as case-sensitive substrings anywhere in the model, so "Amazon KFSUWI" and
// "KFSUWI" both count, while an empty model matches none.
bool isAmazonDevice(const std::string& model) {
  for (const char* mark : {"KFSUWI", "KFKAWI", "KFAUWI", "KFDOWI", "Amazon"})
    if (model.find(mark) != std::string::npos) return true;
  return false;
}
}  // namespace

RateDialogChecker::RateDialogChecker() {
  addReceiver<&RateDialogChecker::OnRateYes>("OnRateYes");
  addReceiver<&RateDialogChecker::OnRateLater>("OnRateLater");
  addReceiver<&RateDialogChecker::OnRateDontAskAgain>("OnRateDontAskAgain");
}

// A checker made here keeps the header's defaults unless the caller changes them: manual_tracking
// is true, so its Awake neither prompts nor counts, and the caller has to do both.
RateDialogChecker* RateDialogChecker::GetInstance() {
  (void)kRegistered;
  if (_instance) return _instance.get();
  SceneObject& o = SceneLoader::activeScene().createObject("RateDialogChecker");
  return &o.addComponent<RateDialogChecker>();
}

void RateDialogChecker::Awake() {
  // A second checker removes itself before it reads or counts anything; otherwise a scene that
  // holds its own copy would add another launch to the same stored count.
  if (_instance && _instance.get() != this) {
    scene().destroy(gameObject());
    return;
  }
  _instance = this;
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
  CheckStatus();
  // Counted after the check: each launch counts once.
  if (!manual_tracking) IncrementNumberOfRunsSincePrompt();
}

void RateDialogChecker::CheckStatus() {
  rate_dialog_player_has_rated = store().getString(kHasRatedKey, "no") == "yes";
  rate_dialog_dont_ask_again = store().getString(kDontAskAgainKey, "no") == "yes";
  rate_dialog_number_of_runs_since_prompt = store().getInt(kRunsSincePromptKey, 0);
  Log::write("RateDialogController::CheckStatus\nrate_dialog_number_of_runs ", rate_dialog_number_of_runs_since_prompt,
             "\nrate_dialog_number_of_runs_per_prompt ", rate_dialog_number_of_runs_per_prompt,
             "\nrate_dialog_player_has_rated ", rate_dialog_player_has_rated, "\nrate_dialog_dont_ask_again ",
             rate_dialog_dont_ask_again, "\nmanual_tracking ", manual_tracking);
  // With a threshold of 3 and an empty store, launches 1 to 3 check 0, 1 and 2 and then raise the
  // count to 3. Launch 4 checks 3 and asks; ShowDialog sets 0 and Awake raises it to 1, so an
  // unanswered prompt returns on launch 7.
  if (!rate_dialog_dont_ask_again && !manual_tracking &&
      rate_dialog_number_of_runs_since_prompt >= rate_dialog_number_of_runs_per_prompt)
    ShowDialog();
}

void RateDialogChecker::ShowDialog() {
  Log::write("RateDialogChecker::ShowDialog GetNumberOfRunsSincePrompt=", GetNumberOfRunsSincePrompt());
  const std::string model = Device::model();
  Log::write("SystemInfo.deviceModel=", model);
  // No prompt on Amazon devices; the count keeps growing there.
  if (isAmazonDevice(model)) {
    Log::write("IsKindle=true");
    return;
  }
  // The count restarts before the stored answers are consulted, so a player who has already rated
  // starts a new round too, without seeing a prompt.
  ResetNumberOfRunsSincePrompt();
  const bool allowed = AllowedToShowDialog();
  Log::write("RateDialogChecker::ShowDialog AllowedToShowDialog=", allowed);
  if (allowed) RateDialogController::CreateInstance(true);
}

bool RateDialogChecker::AllowedToShowDialog() {
  if (PlayerHasRequestedDontAskAgain() || PlayerHasRated()) {
    Log::write("RateDialogChecker::AllowedToShowDialog returning false");
    return false;
  }
  Log::write("RateDialogChecker::AllowedToShowDialog returning true");
  return true;
}

bool RateDialogChecker::PlayerHasRated() {
  rate_dialog_player_has_rated = store().getString(kHasRatedKey, "no") == "yes";
  return rate_dialog_player_has_rated;
}

bool RateDialogChecker::PlayerHasRequestedDontAskAgain() {
  rate_dialog_dont_ask_again = store().getString(kDontAskAgainKey, "no") == "yes";
  return rate_dialog_dont_ask_again;
}

int RateDialogChecker::GetNumberOfRunsSincePrompt() {
  rate_dialog_number_of_runs_since_prompt = store().getInt(kRunsSincePromptKey, 0);
  return rate_dialog_number_of_runs_since_prompt;
}

void RateDialogChecker::IncrementNumberOfRunsSincePrompt() {
  const int before = store().getInt(kRunsSincePromptKey, 0);
  rate_dialog_number_of_runs_since_prompt = before + 1;
  store().setInt(kRunsSincePromptKey, rate_dialog_number_of_runs_since_prompt);
  Log::write("RateDialogChecker::IncrementNumberOfRunsSincePrompt ", before, " -> ",
             rate_dialog_number_of_runs_since_prompt);
}

void RateDialogChecker::ResetNumberOfRunsSincePrompt() {
  rate_dialog_number_of_runs_since_prompt = 0;
  store().setInt(kRunsSincePromptKey, 0);
}

// The comparison is strict, unlike the one in CheckStatus: with a limit of 3, three runs give
// false and four give true. True means that the limit was passed and ShowDialog was called; the
// device or a stored answer may still have kept the prompt away.
bool RateDialogChecker::ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(int limit) {
  const int runs = GetNumberOfRunsSincePrompt();
  Log::write("RateDialogChecker::ShowDialogIfNumberOfRunSincePromptsIsGreaterThan ", limit, " runs=", runs);
  if (runs > limit) {
    ShowDialog();
    return true;
  }
  return false;
}

void RateDialogChecker::OnRateYes() {
  const ServiceSettings& s = ServiceSettings::current();
  Log::write("RateDialogChecker::OnRateYes ", s.productName, " ", s.packageId);
  // The rate link stores "rate_dialog_player_has_rated" and opens the store page.
  PolicyLink::OpenRateLink();
  // Called for its side effect: it reads the key again, so that the member matches what the rate
  // link stored.
  PlayerHasRated();
}

// Awake has already counted the prompting launch as 1 by the time the player answers. Going back
// to 0 makes "later" wait one launch longer than no answer: with a threshold of 3, four launches
// instead of three.
void RateDialogChecker::OnRateLater() {
  Log::write("RateDialogChecker::OnRateLater");
  ResetNumberOfRunsSincePrompt();
}

void RateDialogChecker::OnRateDontAskAgain() {
  Log::write("RateDialogChecker::OnRateDontAskAgain");
  rate_dialog_dont_ask_again = true;
  store().setString(kDontAskAgainKey, "yes");
}

}  // namespace mahjong
