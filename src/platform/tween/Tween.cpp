// The tween runner: one list of running tweens, stepped once per frame.
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
enum class Kind { Move, MoveLocal, MoveX, Scale, Rotate, Float, Colour, Vector };

// One running tween. A factory fills in the target and end value, the handle's setters adjust the
// options, and step moves it through delay, start and progress until `done` marks it for removal.
struct Data {
  uint64_t id = 0;
  Kind kind = Kind::Float;
  // Tests as null once the object is gone; step then ends the tween without calling its callbacks.
  Ref<SceneObject> target;
  const SceneObject* targetKey = nullptr;  // identity for cancel; never dereferenced
  Vec3 fromV, toV;
  Quat fromQ, toQ;
  Color fromC, toC;
  float fromF = 0, toF = 0;
  float duration = Tweens::kDefaultDuration;
  // Counts down in step and is 0 once the wait is over; `elapsed` grows only after that.
  float delay = 0;
  float elapsed = 0;
  Ease ease = Tweens::kDefaultEase;
  bool realtime = false;
  bool started = false;
  bool done = false;
  int createdFrame = 0;
  std::function<void(float)> onFloat;
  std::function<void(Color)> onColour;
  std::function<void(Vec3)> onVector;
  std::function<void(float)> onProgress;
  std::function<void()> onComplete;
};

struct Runner {
  std::vector<std::unique_ptr<Data>> tweens;
  uint64_t nextId = 1;
  // Number of step calls now running, above 1 when a callback calls step itself.
  int depth = 0;
};
Runner& runner() {
  static Runner r;
  return r;
}

// Handles are mostly used right after the tween is made, so look from the newest end.
Data* findTween(uint64_t id) {
  // Ids start at 1 and rise, so a default handle (id 0) finds nothing. A finished tween still in
  // the list counts as gone, which makes late calls on its handle do nothing.
  auto& v = runner().tweens;
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    if ((*it)->id == id) return (*it)->done ? nullptr : it->get();
  return nullptr;
}

// The reference stays good when the vector grows, because each Data has its own allocation. A
// negative duration becomes 0, which finishes on the tween's first moving step. Other tweens of
// the same target are left running.
Data& add(SceneObject& target, Kind kind, float duration) {
  auto d = std::make_unique<Data>();
  d->id = runner().nextId++;
  d->kind = kind;
  d->target = &target;
  d->targetKey = &target;
  d->duration = std::max(0.0f, duration);
  d->createdFrame = Time::frameCount();
  runner().tweens.push_back(std::move(d));
  return *runner().tweens.back();
}

// Takes the start value from the object when the delay is over.
void begin(Data& d) {
  Transform& t = d.target->transform();
  switch (d.kind) {
    case Kind::Move:
      d.fromV = t.position();
      break;
    case Kind::MoveLocal:
      d.fromV = t.localPosition();
      break;
    case Kind::MoveX:
      d.fromF = t.position().x;
      break;
    case Kind::Scale:
      d.fromV = t.localScale();
      break;
    case Kind::Rotate:
      d.fromQ = t.localRotation();
      break;
    // Value tweens were given their start by the factory.
    default:
      break;
  }
  d.started = true;
}

// `e` is eased progress and may leave 0..1 on curves that overshoot.
void apply(Data& d, float e) {
  Transform& t = d.target->transform();
  switch (d.kind) {
    case Kind::Move:
      t.setPosition(Vec3::lerp(d.fromV, d.toV, e));
      break;
    case Kind::MoveLocal:
      t.setLocalPosition(Vec3::lerp(d.fromV, d.toV, e));
      break;
    case Kind::MoveX: {
      // Reads the position afresh at each step and replaces only x, so y and z can be changed by
      // something else meanwhile.
      Vec3 p = t.position();
      p.x = d.fromF + (d.toF - d.fromF) * e;
      t.setPosition(p);
      break;
    }
    case Kind::Scale:
      t.setLocalScale(Vec3::lerp(d.fromV, d.toV, e));
      break;
    case Kind::Rotate:
      // From 1 upwards the stored target itself is set, not an interpolated rotation.
      t.setLocalRotation(e >= 1 ? d.toQ : Quat::slerp(d.fromQ, d.toQ, e));
      break;
    case Kind::Float:
      if (d.onFloat) d.onFloat(d.fromF + (d.toF - d.fromF) * e);
      break;
    case Kind::Colour:
      if (d.onColour) d.onColour(e >= 1 ? d.toC : Color::lerp(d.fromC, d.toC, e));
      break;
    case Kind::Vector:
      if (d.onVector) d.onVector(e >= 1 ? d.toV : Vec3::lerp(d.fromV, d.toV, e));
      break;
  }
}
}  // namespace

// ---- the handle --------------------------------------------------------------------------------

Tween& Tween::ease(Ease e) {
  if (Data* d = findTween(id_)) d->ease = e;
  return *this;
}
Tween& Tween::delay(float seconds) {
  // Set on a tween that has already started, this holds it where it is for that long; it then goes
  // on from its elapsed time without taking a new start value.
  if (Data* d = findTween(id_)) d->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::realtime(bool on) {
  if (Data* d = findTween(id_)) d->realtime = on;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  if (Data* d = findTween(id_)) d->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::onProgress(std::function<void(float)> fn) {
  if (Data* d = findTween(id_)) d->onProgress = std::move(fn);
  return *this;
}
bool Tween::isActive() const {
  return findTween(id_) != nullptr;
}
void Tween::cancel() {
  // Only marks the tween, since step may be working on it right now; the outermost step removes it
  // after its pass. The completion callback does not run.
  if (Data* d = findTween(id_)) d->done = true;
}

// ---- factories ---------------------------------------------------------------------------------

Tween Tweens::move(SceneObject& target, Vec3 to, float duration) {
  Data& d = add(target, Kind::Move, duration);
  d.toV = to;
  return Tween(d.id);
}
Tween Tweens::moveLocal(SceneObject& target, Vec3 to, float duration) {
  Data& d = add(target, Kind::MoveLocal, duration);
  d.toV = to;
  return Tween(d.id);
}
Tween Tweens::moveX(SceneObject& target, float x, float duration) {
  Data& d = add(target, Kind::MoveX, duration);
  d.toF = x;
  return Tween(d.id);
}
Tween Tweens::scale(SceneObject& target, Vec3 to, float duration) {
  Data& d = add(target, Kind::Scale, duration);
  d.toV = to;
  return Tween(d.id);
}
Tween Tweens::rotate(SceneObject& target, Vec3 euler, float duration) {
  Data& d = add(target, Kind::Rotate, duration);
  d.toQ = Quat::euler(euler);
  return Tween(d.id);
}
Tween Tweens::value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> fn) {
  Data& d = add(owner, Kind::Float, duration);
  d.fromF = from;
  d.toF = to;
  d.onFloat = std::move(fn);
  return Tween(d.id);
}
Tween Tweens::value(SceneObject& owner, Color from, Color to, float duration, std::function<void(Color)> fn) {
  Data& d = add(owner, Kind::Colour, duration);
  d.fromC = from;
  d.toC = to;
  d.onColour = std::move(fn);
  return Tween(d.id);
}
Tween Tweens::value(SceneObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> fn) {
  Data& d = add(owner, Kind::Vector, duration);
  d.fromV = from;
  d.toV = to;
  d.onVector = std::move(fn);
  return Tween(d.id);
}

// Matches by address alone and, like Tween::cancel, only marks the tweens.
void Tweens::cancel(const SceneObject& target) {
  for (auto& t : runner().tweens)
    if (t->targetKey == &target) t->done = true;
}

// The check on `target` leaves out tweens of a destroyed object whose address a new object may
// have taken.
bool Tweens::isTweening(const SceneObject& target) {
  for (auto& t : runner().tweens)
    if (!t->done && t->targetKey == &target && t->target) return true;
  return false;
}

// Tweens still waiting out their delay are counted too.
size_t Tweens::activeCount() {
  size_t n = 0;
  for (auto& t : runner().tweens)
    if (!t->done && t->target) ++n;
  return n;
}

double Tweens::secondsUntilNext() {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& t : runner().tweens) {
    if (t->done || !t->target) continue;
    // A tween on game time stands still while the game is paused (time scale 0): it gives the
    // loop no reason to step until the scale changes, which a frame that runs does anyway.
    if (!t->realtime && Time::timeScale() <= 0) continue;
    // A tween without a delay counts as due at once, even before its first step.
    if (t->delay <= 0 || t->started) return 0;
    // Real-time delays are already in real seconds. Game-time delays are divided by the scale: 0.5
    // s left at scale 2 is over in 0.25 real seconds.
    if (t->realtime)
      next = std::min(next, static_cast<double>(t->delay));
    else if (Time::timeScale() > 0)
      next = std::min(next, static_cast<double>(t->delay) / Time::timeScale());
  }
  return next;
}

void Tweens::step(float gameDelta, float realDelta) {
  Runner& r = runner();
  const int frame = Time::frameCount();
  const size_t count = r.tweens.size();  // tweens made by callbacks wait for the next frame
  ++r.depth;
  for (size_t i = 0; i < count; ++i) {
    Data* d = r.tweens[i].get();
    if (d->done) continue;
    if (!d->target) {
      d->done = true;
      continue;
    }
    // The tween sits out the frame it was made in, as that frame's delta covers time from before
    // it existed.
    if (d->createdFrame == frame) continue;
    float dt = d->realtime ? realDelta : gameDelta;
    // Time beyond the end of the delay goes into the movement: with 0.1 s left and a step of 0.25
    // s, delay becomes -0.15 and the tween advances by 0.15 s.
    if (d->delay > 0) {
      d->delay -= dt;
      if (d->delay > 0) continue;
      dt = -d->delay;
      d->delay = 0;
    }
    // Must come after the delay and before apply, which interpolates from the values taken here.
    if (!d->started) begin(*d);
    d->elapsed += dt;
    // A zero duration goes straight to 1 without dividing by it. A long frame is clamped: 0.4 s
    // elapsed of 0.25 s gives 1.6, cut to 1.
    float progress = d->duration > 0 ? std::clamp(d->elapsed / d->duration, 0.0f, 1.0f) : 1.0f;
    // The end bypasses the curve, so the last step uses exactly 1 whatever the curve computes
    // there.
    float eased = progress >= 1 ? 1.0f : applyEase(d->ease, progress);
    // Tweens live in their own allocations and leave the list only after the pass, so `d` stays
    // valid even when the callbacks below add or cancel tweens.
    apply(*d, eased);
    // A value callback in apply may have cancelled this tween; checking after each callback keeps
    // the later ones from running.
    if (d->done) continue;
    if (d->onProgress) d->onProgress(eased);
    if (d->done) continue;
    if (progress >= 1) {
      // Marked done before the callback, so inside it the handle is already inactive and a nested
      // step skips this tween. Moving the function out releases its captures at the end of this
      // block.
      d->done = true;
      std::function<void()> complete = std::move(d->onComplete);
      if (complete) complete();
    }
  }
  --r.depth;
  // Only the outermost pass erases: a nested one would shift the indexes and free the tween the
  // outer loop is still using.
  if (r.depth == 0)
    r.tweens.erase(std::remove_if(r.tweens.begin(), r.tweens.end(), [](const auto& t) { return t->done; }),
                   r.tweens.end());
}

// Drops every tween without calling its callbacks and restarts ids at 1. Call it between steps,
// and discard handles made earlier, since their ids will be given out again.
void Tweens::reset() {
  runner() = Runner{};
}

}  // namespace engine
