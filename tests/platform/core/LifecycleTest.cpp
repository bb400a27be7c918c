// The order in which the engine calls a component's moments, and what destruction does to Refs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
// One list for all recorders, so it shows the order across components. It outlives a test, which
// is why the fixture empties it.
std::vector<std::string> journal;

// Writes each of its moments to the journal as "label.Moment", so that a test can compare a whole
// sequence at once.
class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  // The default shows up in the journal when Awake runs before the caller could set a label, as it
  // does on an active object.
  std::string label = "r";
  std::string lookFor;  // a child Awake should be able to find
  bool foundChild = false;

 protected:
  void Awake() override {
    // Recorders without a name to look for skip the search and leave foundChild false.
    if (!lookFor.empty()) foundChild = gameObject().find(lookFor) != nullptr;
    journal.push_back(label + ".Awake");
  }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void Update() override { journal.push_back(label + ".Update"); }
  void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Starts each test with an empty journal.
class LifecycleTest : public testsupport::SceneTest {
 protected:
  LifecycleTest() { journal.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, AnActiveObjectWakesAtOnceStartsBeforeItsFirstFrameAndDiesAtTheFrameEnd) {
  SceneObject& o = scene().createObject("A");
  o.addComponent<Recorder>().label = "a";
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // label is set after Awake
  journal.clear();
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  journal.clear();
  scene().destroy(o);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  step();
  // The object still gets its full last frame; only after LateUpdate is it disabled and then
  // destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnlyWhenActivatedAndNeverUpdatesWhileOff) {
  SceneObject& parent = scene().createObject("Parent");
  // Switched off before the child exists, so adding the component does not wake it.
  parent.setActive(false);
  SceneObject& child = scene().createObject("Child", &parent);
  child.addComponent<Recorder>().label = "c";
  step(2);
  EXPECT_TRUE(journal.empty());
  parent.setActive(true);
  // Waking happens inside setActive(), without a step, while Start still waits for the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  journal.clear();
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));
  journal.clear();
  parent.setActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own switch is untouched; only its parent keeps it off.
  EXPECT_TRUE(child.activeSelf());
  journal.clear();
  step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ATemplateWakesOnlyAfterItsWholeSubtreeIsBuilt) {
  Template t("Tile", [](Scene& s, SceneObject* parent) -> SceneObject& {
    SceneObject& root = s.createObject("Tile", parent);
    Recorder& r = root.addComponent<Recorder>();
    // Unlike on an object built directly in the scene, this label is already in place for Awake,
    // because waking waits until the builder has returned.
    r.label = "tile";
    r.lookFor = "Image";
    s.createObject("Image", &root);  // added after the component
    return root;
  });
  SceneObject& tile = scene().instantiate(t);
  // Had Awake run inside addComponent, "Image" would not have existed yet and this would be false.
  EXPECT_TRUE(tile.getComponent<Recorder>()->foundChild);
  EXPECT_EQ(journal, (std::vector<std::string>{"tile.Awake", "tile.OnEnable"}));
}

TEST_F(LifecycleTest, ACopiedSubtreeKeepsSettingsButGetsItsOwnIdentityAndMoments) {
  SceneObject& original = scene().createObject("Highlighter");
  original.transform().setLocalPosition({1, 2, 3});
  original.addComponent<Recorder>().label = "copy";
  scene().createObject("Child", &original).setActive(false);
  // Drops the original's own Awake and OnEnable, so what follows belongs to the copy.
  journal.clear();
  SceneObject& copy = scene().instantiate(original);
  EXPECT_NE(copy.id(), original.id());
  EXPECT_EQ(copy.name(), "Highlighter");
  EXPECT_EQ(copy.transform().localPosition(), (Vec3{1, 2, 3}));
  ASSERT_EQ(copy.childCount(), 1u);
  EXPECT_FALSE(copy.child(0).activeSelf());
  // The copied label is there before the copy wakes, hence "copy.Awake" and not "r.Awake".
  EXPECT_EQ(journal, (std::vector<std::string>{"copy.Awake", "copy.OnEnable"}));
}

TEST_F(LifecycleTest, ARefReadsEmptyOnceItsTargetIsDestroyed) {
  SceneObject& o = scene().createObject("Gone");
  Recorder& r = o.addComponent<Recorder>();
  Ref<SceneObject> obj(o);
  Ref<Recorder> comp(r);
  // A Ref to the base type made from a Ref to the derived one must go empty along with it.
  Ref<Component> base(comp);
  scene().destroy(o);
  EXPECT_TRUE(obj && comp) << "still there until the frame ends";
  step();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(base);
  EXPECT_EQ(obj.get(), nullptr);
  // A new object in the same slot does not revive the old handle.
  SceneObject& again = scene().createObject("New");
  EXPECT_FALSE(obj);
  EXPECT_TRUE(Ref<SceneObject>(again));
}

#ifndef NDEBUG
TEST_F(LifecycleTest, ArrowOnAnEmptyRefStopsADebugBuildWithTheFix) {
  // This style runs the test binary again for each death check instead of only forking, which
  // matters when other threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SceneObject& o = scene().createObject("Gone");
  Ref<SceneObject> destroyed(o);
  scene().destroy(o);
  step();
  // A Ref that was never set must stop the program in the same way as one whose target is gone,
  // through the arrow as well as through the star.
  Ref<SceneObject> neverSet;
  EXPECT_DEATH((void)destroyed->name(), "test it first");
  EXPECT_DEATH((void)neverSet->name(), "test it first");
  EXPECT_DEATH((void)(*neverSet).name(), "test it first");
}
#endif

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPositionAndFollowsTheNewParentsActivation) {
  SceneObject& a = scene().createObject("A");
  a.transform().setPosition({10, 0, 0});
  a.transform().setLocalScale({2, 2, 2});
  SceneObject& b = scene().createObject("B");
  b.transform().setPosition({3, 4, 5});
  b.setParent(&a);
  EXPECT_NEAR(b.transform().position().x, 3, 1e-5f);
  EXPECT_NEAR(b.transform().position().y, 4, 1e-5f);
  // The local position makes up for the parent: (3 - 10) / 2 = -3.5. In the same way a local scale
  // of 0.5 under a parent scaled by 2 keeps the world scale at 1.
  EXPECT_NEAR(b.transform().localPosition().x, -3.5f, 1e-5f);
  EXPECT_NEAR(b.transform().lossyScale().x, 1, 1e-5f);
  a.setActive(false);
  EXPECT_FALSE(b.activeInHierarchy());
  b.setParent(nullptr);
  // Only the parent was switched off, so leaving it makes the object active again, still at its
  // old world position.
  EXPECT_TRUE(b.activeInHierarchy());
  EXPECT_NEAR(b.transform().position().z, 5, 1e-5f);
}

TEST_F(LifecycleTest, LookUpsFindActiveObjectsByNamePathTagAndType) {
  SceneObject& hud = scene().createObject("HUD");
  SceneObject& timer = scene().createObject("Timer", &hud);
  SceneObject& text = scene().createObject("Text", &timer);
  text.setTag("Label");
  text.addComponent<Recorder>();
  // A path may begin at any level, a leading slash ties it to the root, and a bare name matches at
  // any depth.
  EXPECT_EQ(scene().find("Timer/Text"), &text);
  EXPECT_EQ(scene().find("/HUD/Timer/Text"), &text);
  EXPECT_EQ(scene().find("Text"), &text);
  EXPECT_EQ(scene().findWithTag("Label"), &text);
  EXPECT_EQ(scene().findObjectOfType<Recorder>(), text.getComponent<Recorder>());
  // Switching off the parent hides the text from the plain look-ups although its own switch stays
  // on.
  timer.setActive(false);
  EXPECT_EQ(scene().find("Timer/Text"), nullptr) << "switched-off objects are not found";
  EXPECT_EQ(scene().findIncludingInactive("Timer/Text"), &text);
  EXPECT_EQ(scene().findObjectOfType<Recorder>(), nullptr);
  // The argument true takes in inactive objects as well.
  EXPECT_EQ(scene().findObjectOfType<Recorder>(true), text.getComponent<Recorder>());
}
