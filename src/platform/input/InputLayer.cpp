// The stack of input layers: who owns a press, who answers the back key.
#include "platform/input/InputLayer.h"

#include <algorithm>

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace engine {

namespace {
struct State {
  std::vector<InputLayer*> layers;  // every layer attached to an object, live scene or not
  unsigned long nextSeq = 1;
  Ref<InputLayer> pressOwner;
  bool pressReleased = false;  // the owner's press ended last frame: it lets go this frame
  Ref<InputLayer> backOwner;
  Ref<InputLayer> focusOwner;  // the topmost open modal layer when the frame began
};
State& state() {
  static State s;
  return s;
}

bool inLiveScene(const InputLayer& l) {
  const Scene* own = &l.scene();
  return own == &SceneLoader::activeScene() || own == &SceneLoader::keep();
}

InputLayer* topmost(bool (*accepts)(const InputLayer&)) {
  InputLayer* best = nullptr;
  for (InputLayer* l : InputLayer::openStack())
    if (accepts(*l)) best = l;
  return best;
}
}  // namespace

InputLayer::~InputLayer() {
  onDetaching();
}

void InputLayer::onAttached() {
  state().layers.push_back(this);
}

void InputLayer::onDetaching() {
  auto& v = state().layers;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void InputLayer::OnEnable() {
  if (open_) openedSeq_ = state().nextSeq++;
}

void InputLayer::setOpen(bool open) {
  if (open && !open_) openedSeq_ = state().nextSeq++;
  open_ = open;
}

bool InputLayer::isOpen() const {
  return open_ && isActiveAndEnabled();
}

bool InputLayer::aboveOrEqual(const InputLayer& other) const {
  if (rank != other.rank) return rank > other.rank;
  return openedSeq_ >= other.openedSeq_;
}

std::vector<InputLayer*> InputLayer::openStack() {
  std::vector<InputLayer*> out;
  for (InputLayer* l : state().layers)
    if (l->isOpen() && inLiveScene(*l)) out.push_back(l);
  std::sort(out.begin(), out.end(), [](const InputLayer* a, const InputLayer* b) {
    if (a->rank != b->rank) return a->rank < b->rank;
    return a->openedSeq_ < b->openedSeq_;
  });
  return out;
}

InputLayer* InputLayer::of(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->parent())
    if (InputLayer* l = o->getComponent<InputLayer>()) return l;
  return nullptr;
}

bool InputLayer::ownsPress() const {
  return state().pressOwner.get() == this;
}

InputLayer* InputLayer::pressOwner() {
  return state().pressOwner.get();
}

bool InputLayer::backKeyDown() {
  return Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1);
}

bool InputLayer::backKeyFor(const Component& component) {
  const InputLayer* layer = of(&component.gameObject());
  return layer ? layer->hasBackKey() : backKeyDown();
}

bool InputLayer::hasBackKey() const {
  return state().backOwner.get() == this;
}

void InputLayer::beginFrame() {
  State& s = state();
  if (s.pressReleased) {
    s.pressOwner.reset();
    s.pressReleased = false;
  }
  s.backOwner = backKeyDown() ? topmost([](const InputLayer& l) { return l.answersBack; }) : nullptr;
  s.focusOwner = topmost([](const InputLayer& l) { return l.modal; });
}

bool InputLayer::keysReach(const SceneObject& object) {
  const InputLayer* focus = state().focusOwner.get();
  if (!focus) return true;
  const InputLayer* own = of(&object);
  return own && (own == focus || own->aboveOrEqual(*focus));
}

bool InputLayer::isCovered(const SceneObject& object) {
  const InputLayer* top = topmost([](const InputLayer& l) { return l.modal; });
  if (!top) return false;
  const InputLayer* own = of(&object);
  return !own || (own != top && !own->aboveOrEqual(*top));
}

bool InputLayer::pressReaches(const SceneObject& object) {
  const InputLayer* owner = state().pressOwner.get();
  if (const InputLayer* own = of(&object)) return owner == own;
  return !owner || !owner->modal;
}

InputLayer* InputLayer::claimPress(SceneObject* hit, bool& deliverToHit) {
  State& s = state();
  s.pressReleased = false;
  InputLayer* modalTop = topmost([](const InputLayer& l) { return l.modal; });
  // The layer of the object hit, open or on its way out: a press on a dialog that is leaving is
  // still the dialog's (it is only no longer modal).
  InputLayer* hitLayer = of(hit);
  if (hitLayer && !hitLayer->isOpen())
    for (const SceneObject* o = hit; o; o = o->parent())
      if (o == hitLayer->backdrop.get()) {
        hitLayer = nullptr;
        break;
      }
  InputLayer* owner;
  if (hitLayer && (!modalTop || hitLayer->aboveOrEqual(*modalTop))) {
    owner = hitLayer;
    deliverToHit = true;
  } else if (hitLayer) {
    // Under a modal layer: the press is the modal layer's, and the object behind hears nothing.
    owner = modalTop;
    deliverToHit = false;
  } else {
    // An object of no layer hears of the press as it always has; the press itself is the modal
    // layer's, or else the world's behind the interface.
    owner = modalTop ? modalTop : topmost([](const InputLayer& l) { return l.catchesUnclaimed; });
    deliverToHit = true;
  }
  s.pressOwner = owner;
  return owner;
}

void InputLayer::endPress() {
  state().pressReleased = true;
}

void InputLayer::reset() {
  State& s = state();
  s.nextSeq = 1;
  s.pressOwner.reset();
  s.pressReleased = false;
  s.backOwner.reset();
  s.focusOwner.reset();
}

}  // namespace engine
