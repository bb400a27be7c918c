// The plain button: pointer path, key path, looks and the validity of a click.
#include "ui/GenericButton.h"

#include <algorithm>

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "ui/IButtonHandler.h"
#include "ui/PassThroughPlane.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
// These names tie a timed call to its cancellation: OnMouseUp schedules the click under kClickStep
// and cancels by the same name. Both are also the message names under which the constructor
// registers the methods.
constexpr const char* kClickStep = "InvokeClickHandler";
constexpr const char* kHideDown = "HideDownState";
}  // namespace

GenericButton::GenericButton() {
  addReceiver<&GenericButton::InvokeClickHandler>(kClickStep);
  addReceiver<&GenericButton::HideDownState>(kHideDown);
  addReceiver<&GenericButton::ShowDownState>("ShowDownState");
  addReceiver<&GenericButton::Highlight>("Highlight");
  addReceiver<&GenericButton::Unhighlight>("Unhighlight");
}

SceneObject* GenericButton::findChild(std::string_view name) const {
  return gameObject().find(name);
}

void GenericButton::playButtonClickSound() {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->buttonClickSound);
}

void GenericButton::playSound(const AudioClipRef& clip) {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(clip);
}

// ---- moments ------------------------------------------------------------------------------------

void GenericButton::baseAwake() {
  // Both children are looked up before the two calls below, which act only through these
  // references and would do nothing while they are empty.
  SceneLookup find(gameObject(), "GenericButton::Awake");
  highlighter = find(names::kHighlighter);
  downStateLayer = find(names::kDownState);
  Unhighlight();
  HideDownState();
}

void GenericButton::baseStart() {
  // The plane faces along z and is fixed here. Moving the button sideways later does not matter,
  // but after a change of its depth the hit points would still be measured on the old plane.
  mHitPlane = Plane::through({0, 0, 1}, transform().position());
  // The label is optional: an icon button has none.
  if (SceneObject* text = findChild(names::kText))
    if (auto* mesh = text->getComponent<TextMesh>()) {
      // A label written straight into the text mesh is kept rather than blanked.
      if (mLabel.empty())
        mLabel = mesh->text;
      else
        mesh->setText(mLabel);
    }
  // A handler assigned before this moment is kept; only a button without one falls back to the
  // scene's screen controller.
  if (!mButtonHandler)
    mButtonHandler =
        SceneLookup(scene(), "GenericButton::Start", &gameObject()).component<IButtonHandler>(names::kScreenController);
}

void GenericButton::Update() {}

void GenericButton::OnMouseDown() {
  // A repeated down during the same press must not overwrite the starting point and time that
  // IsValidClick measures from.
  if (isMouseDown) return;
  if (UIEvents::visibleDialogCount > 0) {
    // The refusal is remembered so that the drag and the release of this same press are ignored
    // too, even if the dialog closes in between.
    mPressRefused = true;
    return;
  }
  mPressRefused = false;
  isMouseDown = true;
  mIsClicked = false;
  mClickWorldPosition = GetHitPoint();
  mClickScreenPosition = Input::mousePosition();
  mDragMaxDistance = 0;
  mMouseDownTime = Time::time();
  if (mContainerPlane)
    mContainerPlane->MouseDownFromButton();
  else
    ShowDownState();
}

// Keeps the farthest distance reached, not the current one, so a pointer that wanders off and
// comes back still counts as having dragged.
void GenericButton::OnMouseDrag() {
  if (mPressRefused) return;
  float d = Vec3::distance(GetHitPoint(), mClickWorldPosition);
  mDragMaxDistance = std::max(mDragMaxDistance, d);
  if (mContainerPlane) mContainerPlane->MouseDragFromButton();
}

// Reading the flag clears it, so one refused press swallows one release.
bool GenericButton::consumeRefusedPress() {
  bool refused = mPressRefused;
  mPressRefused = false;
  return refused;
}

void GenericButton::OnMouseUp() {
  if (consumeRefusedPress()) return;
  isMouseDown = false;
  // Timed calls stand still while paused, so a paused game clicks at once.
  if (Time::timeScale() == 0) {
    InvokeClickHandler();
    return;
  }
  // A click still waiting from an earlier release is replaced, so two releases within
  // kClickDelaySeconds give one click, timed from the second.
  cancelInvoke(kClickStep);
  invoke(kClickStep, kClickDelaySeconds, [this] { InvokeClickHandler(); });
  if (mContainerPlane) mContainerPlane->MouseUpFromButton();
  HideDownState();
}

void GenericButton::OnMouseExit() {
  isMouseDown = false;
  HideDownState();
}

// The verdict is stored before the handler is called, so the handler can rely on it. The handler
// is called for an invalid click as well, but not from here when the button belongs to a container
// plane.
void GenericButton::InvokeClickHandler() {
  isMouseDown = false;
  Util::SetTouchDetected(true);
  mIsClicked = IsValidClick();
  if (mButtonHandler && !mContainerPlane) mButtonHandler->HandleButtonClick(this);
  invoke(kHideDown, kHideDownStateSeconds, [this] { HideDownState(); });
}

// A click passes in one of two ways: quick, with little movement in the world and no long drag on
// the way, or slower, with the pointer near its starting pixel. A press that strayed and returned
// fails the first test but may pass the second. After a normal release this runs
// kClickDelaySeconds late, so that delay counts towards both time limits, and the pointer is read
// where it is by then.
bool GenericButton::IsValidClick() {
  const float t = Time::time() - mMouseDownTime;
  const float worldDistance = Vec3::distance(GetHitPoint(), mClickWorldPosition);
  if (worldDistance < kValidWorldDistance && t < kValidQuickSeconds && mDragMaxDistance < kValidDragMaxDistance)
    return true;
  const float screenDistance = Vec2::distance(Input::mousePosition(), mClickScreenPosition);
  return t < kValidSlowSeconds && screenDistance < kValidScreenPixels;
}

// ---- key path ------------------------------------------------------------------------------------

void GenericButton::HandleKeyDownFromNonTouch() {
  // Keys have no press to measure, so there is no delay and no validity test, and mIsClicked is
  // left as it was. Unlike the pointer path, the handler is called here even when there is a
  // container plane.
  if (mContainerPlane) mContainerPlane->MouseUpFromButton();
  if (mButtonHandler) mButtonHandler->HandleButtonClick(this);
}

// The four tabbing methods return false without a handler, the same answer as a handler that did
// not take the move.
bool GenericButton::HandleTabbingLeft() {
  return mButtonHandler && mButtonHandler->HandleTabbingLeft(this);
}
bool GenericButton::HandleTabbingRight() {
  return mButtonHandler && mButtonHandler->HandleTabbingRight(this);
}
bool GenericButton::HandleTabbingUp() {
  return mButtonHandler && mButtonHandler->HandleTabbingUp(this);
}
bool GenericButton::HandleTabbingDown() {
  return mButtonHandler && mButtonHandler->HandleTabbingDown(this);
}

// ---- looks --------------------------------------------------------------------------------------

void GenericButton::Highlight() {
  if (highlighter) highlighter->setActive(true);
}

void GenericButton::Unhighlight() {
  if (highlighter) highlighter->setActive(false);
}

void GenericButton::ShowDownState() {
  if (downStateLayer) downStateLayer->setActive(true);
}

void GenericButton::HideDownState() {
  if (downStateLayer) downStateLayer->setActive(false);
}

// The label is stored even when there is no text mesh to show it; baseStart writes a non-empty
// stored label into the mesh.
void GenericButton::SetText(const std::string& text) {
  mLabel = text;
  if (SceneObject* child = findChild(names::kText))
    if (auto* mesh = child->getComponent<TextMesh>()) mesh->setText(text);
}

void GenericButton::Enable(bool shouldEnable) {
  isEnabled = shouldEnable;
  // The layer is looked up at each call, and a button without one just changes its flag.
  if (SceneObject* disabled = findChild(names::kDisabledState)) disabled->setActive(!shouldEnable);
}

void GenericButton::SetActive(bool bActive) {
  gameObject().setActive(bActive);
}

// ---- pointer geometry -------------------------------------------------------------------------------

Vec3 GenericButton::GetHitPoint() const {
  // Without a main camera, or when the ray misses the plane, the result is the origin. If that
  // holds from press to release, the points coincide and the distance is 0, so the quick test in
  // IsValidClick depends on time alone.
  Camera* cam = Camera::main();
  if (!cam) return {};
  Ray ray = cam->screenPointToRay(Input::mousePosition());
  float enter = 0;
  if (!mHitPlane.raycast(ray, enter)) return {};
  return ray.at(enter);
}

// This is in screen pixels with z at 0, so it must not be compared with the world points of
// GetHitPoint.
Vec3 GenericButton::GetScreenHitPoint() const {
  return Vec3(Input::mousePosition(), 0);
}

}  // namespace mahjong
