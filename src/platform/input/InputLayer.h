// InputLayer: a layer of the interface that owns the presses and the back key that reach it.
//
// Layers stack: by rank, then by the moment they opened (the later one on top). A press belongs
// to the topmost open layer under the pointer when it goes down, found from the object hit up
// through its parents; a press on no layer belongs to the topmost open modal layer, or else to the
// topmost open catch-all layer (the world behind the interface). From its down to its release
// (the release frame included) the press is that layer's only: the pointer moments go only to
// objects of that layer, and code that reads the pointer itself asks `ownsPress()`. A layer that
// closes on the press keeps it to the end, so the press reaches nothing behind it.
//
// A modal layer covers the screen: while it is open, a press on any layer below it is its own
// and reaches no object (a dialog over the board). A press that went down before any layer was
// open belongs to none.
//
// The back key (Escape, which is also Android's back, and pad button 1) goes to the topmost open
// layer that answers it, chosen once at the start of the frame, so that a layer that opens or
// closes in the frame does not hand the same key on.
//
// A layer that has closed but whose objects are still under the pointer (a dialog sliding away)
// is no longer modal, and keeps only the presses on its objects other than its backdrop.
//
// The keys (arrows, stick, confirm) and the wheel follow the same order: while a modal layer is
// open, the topmost of them holds the focus, and only the objects of that layer (or one above it)
// take keys; when it closes, the focus goes back to the layer below it, and with the last one to
// the screen, whose layers share the keys. The focus is chosen once at the start of the frame, so
// that a key that closes a dialog does not also reach what lay behind it.
//
// A layer is open while it is active and enabled and not set closed (`setOpen`), so a dialog that
// stays in the scene while it is away closes its layer.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class InputLayer : public Component {
  ENGINE_COMPONENT(InputLayer)
 public:
  // Higher ranks stand above lower ones whatever the order they opened in.
  InputLayer() = default;
  InputLayer(const InputLayer& other) = default;
  ~InputLayer() override;

  int rank = 0;
  bool modal = false;
  bool answersBack = false;
  bool catchesUnclaimed = false;
  // What covers the view behind the layer (a dialog's shade): a press on it is the layer's while
  // the layer is open; on its way out the layer claims only presses on its other objects (its
  // buttons), and one on the backdrop goes on as if it had hit nothing of the layer.
  Ref<SceneObject> backdrop;

  void setOpen(bool open);
  bool isOpen() const;

  // Whether the press in progress (or released this frame) belongs to this layer.
  bool ownsPress() const;
  // Whether this frame's back key is this layer's to answer.
  bool hasBackKey() const;

  // The layer an object belongs to: the nearest one on it or its parents, open or not.
  static InputLayer* of(const SceneObject* object);
  // The open layers of the live scenes, bottom first.
  static std::vector<InputLayer*> openStack();
  // The owner of the press in progress, or null.
  static InputLayer* pressOwner();
  // Whether this frame's keys reach the object: its layer (the nearest on it or its parents) is
  // the focus layer or above it, or no modal layer held the focus when the frame began.
  static bool keysReach(const SceneObject& object);
  // Whether an open modal layer stands above the object's layer now (for an object of no layer:
  // whether any is open), whatever the frame began with.
  static bool isCovered(const SceneObject& object);
  // Whether the press in progress may move the object (a swipe, a drag): the press is its layer's,
  // or, for an object of no layer, the press is no modal layer's.
  static bool pressReaches(const SceneObject& object);
  // Whether the back key went down this frame.
  static bool backKeyDown();
  // Whether this frame's back key is for the component: its layer's (the nearest on its object or
  // the parents) when it has one, else the key itself.
  static bool backKeyFor(const Component& component);

  // ---- driven by the frame loop (PointerEvents) -----------------------------------------------
  // The back key's layer for this frame.
  static void beginFrame();
  // A press went down on `hit` (null: on nothing); returns its owner, and whether `hit` may hear
  // of it.
  static InputLayer* claimPress(SceneObject* hit, bool& deliverToHit);
  static void endPress();
  static void reset();

 protected:
  void OnEnable() override;
  void onAttached() override;
  void onDetaching() override;

 private:
  bool aboveOrEqual(const InputLayer& other) const;
  bool open_ = true;
  unsigned long openedSeq_ = 0;
};

}  // namespace engine
