// The level button: its number, its visibility notices and the unlock sequence.
#include "progression/LevelButton.h"

#include <charconv>

#include "audio/SoundFxManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;
namespace n = names::level_select;

// Sets up a level button from its object's name and plays the unlock celebration. Awake turns the
// name into the board number, uses that to fill in the best time, and puts the lock and particle
// effect away. UpdateVisibility and PlayUnlockSequence are registered as receivers by name, so
// those strings must match what senders use.
Ref<SceneObject> LevelButton::cantPlayLevelDialog = ClassState::field(cantPlayLevelDialog, {});

LevelButton::LevelButton() {
  addReceiver<&LevelButton::UpdateVisibility>("UpdateVisibility");
  addReceiver<&LevelButton::PlayUnlockSequence>("PlayUnlockSequence");
}

// The whole name must be a number: "12" gives 12, while "12a", an empty name or a value too large
// for int gives 0.
int LevelButton::levelNumberFromName(std::string_view name) {
  int value = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

std::string LevelButton::bestTimeText(int bestTimeMilliseconds) {
  // The integer division drops the milliseconds before the conversion: 95999 becomes 95 seconds,
  // shown as "01:35".
  return Util::GetTimeTextFromSeconds(static_cast<float>(bestTimeMilliseconds / 1000));
}

// A missing child or one without a TextMesh is skipped, so a button may leave out parts.
void LevelButton::setChildText(std::string_view child, const std::string& text) const {
  if (SceneObject* o = gameObject().find(child))
    if (auto* mesh = o->getComponent<TextMesh>()) mesh->setText(text);
}

void LevelButton::setChildActive(std::string_view child, bool active) const {
  if (SceneObject* o = gameObject().find(child)) o->setActive(active);
}

void LevelButton::Awake() {
  if (auto* effect = gameObject().getComponentInChildren<ParticleSystem>(true)) {
    unlockingSequenceParticleSystem = effect;
    effect->stop();
    effect->gameObject().setActive(false);
  }
  // Must be set before the next line, which looks up the best time by it.
  levelNo = levelNumberFromName(gameObject().name());
  setChildText(n::kTimeText, bestTimeText(LevelManager::GetBestTimeMiliseconds(levelNo)));
  setChildActive(n::kLockIcon, false);
  isLocked = false;
}

void LevelButton::Start() {
  HideDownState();
}

void LevelButton::UpdateVisibility(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

// Empty by default; derived buttons can override both to build or drop what they draw.
void LevelButton::Show() {}
void LevelButton::Hide() {}

void LevelButton::PlayUnlockSequence() {
  Log::write("LevelButton::PlayUnlockSequence ", gameObject().name());
  setChildActive(n::kLockIcon, false);
  isLocked = false;
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(unlockSound);
  if (unlockingSequenceParticleSystem) {
    // Awake left the effect's object inactive, so it is activated before playing.
    unlockingSequenceParticleSystem->gameObject().setActive(true);
    unlockingSequenceParticleSystem->play();
  }
}

}  // namespace mahjong
