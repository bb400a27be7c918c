// The standard interface toolkit: slider, filled image, button, the pointer query and the
// immediate-mode pass.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Widgets.h"
#include "support/SceneTest.h"
#include "ui/GGUIButton.h"

using namespace engine;

namespace {

// A bit position, not a mask: the cameras shift 1 by it, so 1 << 5 selects this layer alone.
constexpr int kUiLayer = 5;

// A GUI camera that sees only the interface layer, over a main camera that sees the rest: both
// show 14 x 10 units of a 1400 x 1000 screen, centred on the origin.
class WidgetsTest : public testsupport::SceneTest {
 protected:
  WidgetsTest() {
    Screen::setSize(1400, 1000);
    for (int i = 0; i < 2; ++i) {
      SceneObject& o = scene().createObject(i ? "GUICamera" : "Main Camera");
      if (!i) o.setTag("MainCamera");
      o.transform().setPosition({0, 0, -10});
      auto& cam = o.addComponent<Camera>();
      // Half the height of the view: 10 units on 1000 pixels, so 100 pixels to a unit, and 1400
      // pixels show 14 units.
      cam.orthographicSize = 5;
      // The GUI camera has the higher depth, so it draws after the main one.
      cam.depth = i;
      // The two masks are complements, so no object is seen by both cameras.
      cam.cullingMask = i ? (1u << kUiLayer) : ~(1u << kUiLayer);
    }
  }
  template <class T>
  T& widget(const std::string& name, Vec3 at, Vec2 size) {
    // Stays open until the layer, position and size are all set.
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject(name);
    o.setLayer(kUiLayer);
    o.transform().setPosition(at);
    T& w = o.addComponent<T>();
    w.size = size;
    return w;
  }
  // The inverse of the camera setup: the origin is at pixel (700, 500) and a unit is 100 pixels,
  // so screen(2, 0.2) is (900, 520).
  static Vec2 screen(float x, float y) { return {700 + x * 100, 500 + y * 100}; }
};

}  // namespace

TEST_F(WidgetsTest, DraggingASliderSetsItsValueAlongItsWidthAndReportsEachChange) {
  Slider* slider;
  {
    Scene::BuildScope build(scene());
    // Centred on x = 1 and 4 wide, the slider runs from -1 to 3. World x = 0 is thus 1/4 of the
    // way and x = 2 is 3/4.
    slider = &widget<Slider>("MusicVolume", {1, 0, 0}, {4, 0.5f});
    SceneObject& fill = scene().createObject("Fill", &slider->gameObject());
    fill.addComponent<FilledImage>().size = {4, 0.5f};
    scene().createObject("Handle", &slider->gameObject());
  }
  std::vector<float> seen;
  slider->onValueChanged.add([&](float v) { seen.push_back(v); });
  step();
  pointerDown(screen(0, 0));  // a quarter of the way along
  step();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  pointerMove(screen(2, 0.2f));
  step();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  pointerMove(screen(9, 0));  // beyond the end
  step();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  pointerUp(screen(9, 0));
  step();
  // One report for each of the three values; releasing at the same place adds none.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[1], 0.75f, 1e-4f);
  // Measured from the slider's centre: the right end is half the width away.
  EXPECT_NEAR(slider->gameObject().find("Handle")->transform().localPosition().x, 2, 1e-4f);
  EXPECT_FLOAT_EQ(slider->gameObject().find("Fill")->getComponent<FilledImage>()->fillAmount(), 1.0f);
}

TEST_F(WidgetsTest, TheArrowKeysMoveOnlyTheSelectedSlider) {
  Slider& a = widget<Slider>("SoundVolume", {0, 1, 0}, {4, 0.5f});
  Slider& b = widget<Slider>("MusicVolume", {0, -1, 0}, {4, 0.5f});
  // Sets the start without calling listeners, so the count below holds only what the keys cause.
  a.setValueWithoutNotify(0.5f);
  b.setValueWithoutNotify(0.5f);
  int changes = 0;
  a.onValueChanged.add([&](float) { ++changes; });
  step();
  // Nothing is selected yet, so the key moves neither slider.
  pressKey(Key::Right);
  EXPECT_FLOAT_EQ(a.value(), 0.5f);
  a.select();
  pressKey(Key::Right);
  pressKey(Key::Right);
  pressKey(Key::Left);
  // Two steps right and one left leave one step of 0.1 above the start of 0.5.
  EXPECT_NEAR(a.value(), 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(b.value(), 0.5f);
  EXPECT_EQ(changes, 3);
  a.setValue(-3);
  EXPECT_FLOAT_EQ(a.value(), 0.0f);
}

TEST_F(WidgetsTest, AFilledImageKeepsThePartOfItsPictureFromItsOriginSide) {
  struct Case {
    FilledImage::FillMethod method;
    bool fromEnd;
    float amount;
    Vec2 size;       // of the quad
    float centre;    // along the fill axis
    float texScale;  // along the fill axis
    float texOffset;
  };
  using M = FilledImage::FillMethod;
  // The image is 4 x 1 around its centre. A quarter from the left is 1 wide, from -2 to -1, so its
  // centre is -1.5. From the end it lies at 1.5, and its texture starts at 1 - 0.25 = 0.75, so the
  // picture is cut and not squeezed.
  const Case cases[] = {
      {M::Horizontal, false, 0.25f, {1, 1}, -1.5f, 0.25f, 0},
      {M::Horizontal, true, 0.25f, {1, 1}, 1.5f, 0.25f, 0.75f},
      {M::Vertical, false, 0.5f, {4, 0.5f}, -0.25f, 0.5f, 0},
      {M::Horizontal, false, 7.0f, {4, 1}, 0, 1, 0},  // clamped
  };
  for (const Case& c : cases) {
    FilledImage& f = widget<FilledImage>("Progress", {0, 0, 0}, {4, 1});
    f.fillMethod = c.method;
    f.fillFromEnd = c.fromEnd;
    f.setFillAmount(c.amount);
    QuadRenderer* q = f.fillRenderer();
    ASSERT_NE(q, nullptr);
    const bool h = c.method == M::Horizontal;
    EXPECT_NEAR(q->size.x, c.size.x, 1e-5f);
    EXPECT_NEAR(q->size.y, c.size.y, 1e-5f);
    Vec3 p = q->transform().localPosition();
    EXPECT_NEAR(h ? p.x : p.y, c.centre, 1e-5f);
    EXPECT_NEAR(h ? q->material.textureScale.x : q->material.textureScale.y, c.texScale, 1e-5f);
    EXPECT_NEAR(h ? q->material.textureOffset.x : q->material.textureOffset.y, c.texOffset, 1e-5f);
    // Removed at once, so the next case starts without this image.
    scene().destroyImmediate(f.gameObject());
  }
}

TEST_F(WidgetsTest, AButtonClicksWhenReleasedOverItAndHandsTheClickedObjectToItsListeners) {
  UIButton& yes = widget<UIButton>("YesButton", {0, 0, 0}, {2, 1});
  yes.gameObject().addComponent<SpriteRenderer>();
  std::vector<std::string> clicked;
  // A listener may be given a null object, which is recorded as "none".
  yes.onClick.add([&](SceneObject* o) { clicked.push_back(o ? o->name() : "none"); });
  step();
  tap(screen(0.5f, 0));
  EXPECT_EQ(clicked, (std::vector<std::string>{"YesButton"}));
  // Pressed, dragged off and released elsewhere: no click.
  pointerDown(screen(0, 0));
  step();
  // The pressed colour shows while the pointer is still down, before any click.
  EXPECT_EQ(yes.getComponent<SpriteRenderer>()->color, yes.pressedColor);
  pointerMove(screen(5, 3));
  step();
  pointerUp(screen(5, 3));
  step();
  EXPECT_EQ(clicked.size(), 1u);
  // Selected by its press, it answers the confirm key.
  pressKey(Key::Return);
  EXPECT_EQ(clicked.size(), 2u);
  // Turns off both ways to click, though the button was selected by its earlier press.
  yes.setInteractable(false);
  tap(screen(0, 0));
  pressKey(Key::Return);
  EXPECT_EQ(clicked.size(), 2u);
  EXPECT_EQ(yes.getComponent<SpriteRenderer>()->color, yes.disabledColor);
}

TEST_F(WidgetsTest, ABoundListenerIsSkippedOnceItsTargetIsGone) {
  // Static because member functions of a local class cannot use the ordinary variables of the
  // function around it.
  static int calls;
  // A static keeps its value if the test is run again in the same process.
  calls = 0;
  struct Target : Component {
    ENGINE_COMPONENT(Target)
   public:
    void Clicked(SceneObject*) { ++calls; }
  };
  UIButton& b = widget<UIButton>("NoButton", {0, 0, 0}, {2, 1});
  SceneObject& t = scene().createObject("Target");
  b.onClick.bind<&Target::Clicked>(t.addComponent<Target>());
  b.click();
  EXPECT_EQ(calls, 1);
  // The button still has the listener; only its target is gone, so the click must notice that
  // before calling.
  scene().destroyImmediate(t);
  b.click();
  EXPECT_EQ(calls, 1) << "the destroyed target is not called";
}

TEST_F(WidgetsTest, ThePointerIsOverTheInterfaceOnlyAboveAWidgetThatCatchesIt) {
  widget<UIButton>("OptionsIcon", {-4, 3, 0}, {1, 1});
  Slider& slider = widget<Slider>("Volume", {2, 3, 0}, {3, 0.5f});
  SceneObject& knob = scene().createObject("Knob", &slider.gameObject());
  knob.setLayer(kUiLayer);
  // In front of the slider, nearer the camera at z = -10, so at the slider's centre the knob is
  // hit first; as the slider's child it still counts as interface.
  knob.transform().setLocalPosition({0, 0, -0.5f});
  knob.addComponent<BoxCollider2D>().size = {0.6f, 0.6f};
  widget<Label>("Title", {0, 0, 0}, {6, 1});
  SceneObject& tile = scene().createObject("Tile");  // the world behind the interface
  // Covers all four points asked about, so the two false results show that a collider of the world
  // does not count. The label at the origin does not catch the pointer either.
  tile.addComponent<BoxCollider2D>().size = {20, 20};
  step();
  struct Case {
    Vec2 at;
    bool over;
  };
  for (Case c :
       {Case{screen(-4, 3), true}, Case{screen(2, 3), true}, Case{screen(0, 0), false}, Case{screen(5, -4), false}})
    EXPECT_EQ(Widget::isScreenPointOverWidget(c.at), c.over) << c.at.x << "," << c.at.y;
  pointerMove(screen(-4, 3));
  step();
  EXPECT_TRUE(Widget::isPointerOverWidget());
}

TEST_F(WidgetsTest, AnImmediateButtonClicksOnAReleaseInsideAfterAPressInsideAndCountsAsInterface) {
  struct Asker : Component {
    ENGINE_COMPONENT(Asker)
   public:
    int clicks = 0;
    bool ask = true;

   protected:
    void Update() override {
      if (ask && ImmediateGui::button("Resume", {100, 100, 200, 100}, "Resume")) ++clicks;
    }
  };
  // The rect is in scaled units: x from 100 * 2 to (100 + 200) * 2, y from 100 * 2 to (100 + 100)
  // * 2.
  ImmediateGui::setScale({2, 2});  // the rect covers pixels 200..600 x 200..400
  Asker& asker = scene().createObject("Asker").addComponent<Asker>();
  ImmediateGuiView& view = ImmediateGuiView::ensureIn(scene());
  step();
  tap({300, 300});
  EXPECT_EQ(asker.clicks, 1);
  // Inside the rect as it is written but outside it in pixels, where it starts at 200.
  pointerDown({100, 100});
  step();
  pointerMove({300, 300});
  step();
  pointerUp({300, 300});
  step();
  EXPECT_EQ(asker.clicks, 1) << "a press that began outside is not a click";
  // Each point is 10 pixels from an edge, the first inside and the second outside, so the scale is
  // applied to this query too.
  EXPECT_TRUE(Widget::isScreenPointOverWidget({590, 390}));
  EXPECT_FALSE(Widget::isScreenPointOverWidget({190, 300}));
  // Drawn in front of the frontmost camera by a pooled child of the view.
  ASSERT_EQ(view.gameObject().childCount(), 1u);
  SceneObject& drawn = view.gameObject().child(0);
  EXPECT_TRUE(drawn.activeSelf());
  // 400 pixels wide at 100 pixels to a unit.
  EXPECT_NEAR(drawn.getComponent<QuadRenderer>()->size.x, 4, 1e-4f);
  EXPECT_EQ(drawn.find("Text")->getComponent<TextMesh>()->text, "Resume");
  asker.ask = false;
  step();
  // A button that is no longer asked for is hidden, not destroyed, so the reference taken above is
  // still valid.
  EXPECT_FALSE(drawn.activeSelf());
  EXPECT_FALSE(Widget::isScreenPointOverWidget({300, 300}));
}

TEST_F(WidgetsTest, AGGUIButtonClickLogsAndCallsItsListenersInTheirOrder) {
  auto& b = scene().createObject("UnpauseButton").addComponent<mahjong::GGUIButton>();
  b.position = {0, 0, 200, 100};
  std::vector<int> order;
  step();
  Log::Capture log;
  tap({50, 50});
  EXPECT_TRUE(log.contains("GGUIButton clicked UnpauseButton"));
  // Without listeners the click itself is logged, but no call is announced.
  EXPECT_FALSE(log.contains("calling OnMouseDownDelegate"));
  // Added in the order 1, 2, which is the order the next tap must call them in.
  b.OnMouseDownDelegate.add([&] { order.push_back(1); });
  b.OnMouseDownDelegate.add([&] { order.push_back(2); });
  tap({50, 50});
  EXPECT_TRUE(log.contains("calling OnMouseDownDelegate"));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_NE(scene().findObjectOfType<ImmediateGuiView>(), nullptr);
  // The button never had its text set, so this is the default it shows.
  EXPECT_EQ(ImmediateGui::currentPass().at(0).text, "ButtonText");
}
