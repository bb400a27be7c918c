// The row of pages: swipes and the one-sixth rule, the dead zone, pager dots, buttons and keys.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/physics/Collider.h"
#include "support/SceneTest.h"
#include "support/UiScene.h"
#include "ui/GenericDialogController.h"
#include "ui/PageContainer.h"
#include "ui/PagerButton.h"
#include "ui/RubberButton.h"
#include "ui/SwipingPlane.h"

using namespace engine;
using namespace mahjong;

namespace {

// A child of a page that writes down what its page told it.
class VisibilityProbe : public Component {
  ENGINE_COMPONENT(VisibilityProbe)
 public:
  // Registering the method under its name lets a page's "UpdateVisibility" message reach the
  // probe. A test can then read back what the page sent, without a real page content.
  VisibilityProbe() { addReceiver<&VisibilityProbe::UpdateVisibility>("UpdateVisibility"); }
  int visible = -1;  // -1: never told
  void UpdateVisibility(bool v) { visible = v ? 1 : 0; }
};

// Four pages 14 units (one screen) apart on a plane at the origin, four dots below the view's
// centre, a back button and previous/next buttons.
class SwipingPlaneTest : public testsupport::SceneTest {
 protected:
  // Builds the whole row inside one build scope, which lasts to the end of the constructor.
  // Components wake when it closes, so the plane and the dots find each other whatever the order
  // of creation here.
  SwipingPlaneTest() {
    testsupport::makeMainCamera(scene());
    handler = &scene().createObject("Handler").addComponent<testsupport::RecordingHandler>();
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject("ScrollingPlane");
    auto& box = o.addComponent<BoxCollider2D>();
    // Four pages of 14 make 56 units. Their centres run from 0 to 42, so the box is centred on 21
    // and covers x from -7 to 49, the full width of the row.
    box.size = {56, 8};
    box.offset = {21, 0};
    plane = &o.addComponent<SwipingPlane>();
    for (int i = 0; i < 4; ++i) {
      // Created out of order: the plane sorts its pages by x.
      int n = (i + 2) % 4 + 1;
      SceneObject& page = scene().createObject("Page" + std::to_string(n), &o);
      page.transform().setLocalPosition({14.0f * (n - 1), 0, 0});
      page.addComponent<PageContainer>();
      scene().createObject("Highlighter", &page);
      // The pages are made in the order 3, 4, 1, 2, but a probe is filed under its page number
      // less one, so probes[2] belongs to Page3.
      probes[n - 1] = &scene().createObject("Content", &page).addComponent<VisibilityProbe>();
    }
    for (int n = 1; n <= 4; ++n) {
      SceneObject& dot = scene().createObject("Pager" + std::to_string(n));
      // The dots stand at x = -1.5, 0, 1.5 and 3. The tests that tap or slide along them use these
      // positions, so both must change together.
      dot.transform().setPosition({-3.0f + 1.5f * n, -4.5f, -1});
      dot.addComponent<BoxCollider2D>().size = {1, 1};
      scene().createObject("CurrentState", &dot);
      scene().createObject("NormalState", &dot);
      dot.addComponent<PagerButton>();
    }
    // Clicks on the back button go to the recording handler, where a test can list them. The
    // previous and next buttons report to the plane itself.
    back = &testsupport::makeButton(scene(), "BackButton", {-6, 4, -1}, handler);
    previous = &testsupport::makeButton(scene(), "PreviousButton", {-6, 0, -1}, plane);
    next = &testsupport::makeButton(scene(), "NextButton", {6, 0, -1}, plane);
  }
  // The first frame must pass before a page is focused, so that the plane has gathered its pages.
  // The zero asks for no animation, so a test begins at rest on page 1.
  void start() {
    step();
    plane->FocusToPageNumber(1, 0);
  }
  // The plane counts its pages from zero; the tests speak of them by the numbers in their names.
  int page() const { return plane->currentPageIndex + 1; }
  float x() const { return plane->transform().position().x; }
  // Drags horizontally by dx world units, starting above the dots, over several frames.
  void swipe(float dx) {
    Vec3 from{0, 1, 0};
    pointerDown(testsupport::screenOf(from));
    step();
    // Five equal moves with a frame after each, so the plane sees a drag and not a jump: -3
    // arrives as steps of -0.6. With dx = 0 the pointer stays put and the whole gesture is a tap.
    for (int i = 1; i <= 5; ++i) {
      pointerMove(testsupport::screenOf(from + Vec3{dx * i / 5, 0, 0}));
      step();
    }
    pointerUp(testsupport::screenOf(from + Vec3{dx, 0, 0}));
    step();
    // Leaves time for the settling animation to end, so callers can compare the final position.
    advance(0.4);
  }
  // Only queues the event, so a frame must follow before it counts. The axes keep their values
  // until another event changes them, so a test releases the stick with stick(0, 0).
  static void stick(float x, float y) {
    InputEvent e;
    e.type = InputEvent::Type::PadAxes;
    e.axisX = x;
    e.axisY = y;
    Input::push(e);
  }
  testsupport::RecordingHandler* handler;
  SwipingPlane* plane;
  VisibilityProbe* probes[4] = {};
  GenericButton *back, *previous, *next;
};

}  // namespace

TEST_F(SwipingPlaneTest, PagesAndDotsAreTakenInLeftToRightOrder) {
  // Only a frame passes here, with no focus set, because both arrow buttons are expected to be
  // hidden until a page is focused.
  step();
  ASSERT_EQ(plane->pageContainerArrayList.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(SwipingPlane::GetPageNumberFromPage(plane->pageContainerArrayList[i].get()), i + 1);
    EXPECT_EQ(plane->pagerButtonArrayList[i]->PageNumber(), i + 1);
    EXPECT_EQ(plane->pagerButtonArrayList[i]->mButtonHandler.get(), plane);
  }
  EXPECT_NEAR(plane->halfScreenDistance, 14, 1e-4f);
  // An object inside a page gets that page's number, here 3 for the content of Page3. The plane
  // lies on no page, which gives -1.
  EXPECT_EQ(plane->GetPageNumberForObject(probes[2]->gameObject()), 3);
  EXPECT_EQ(plane->GetPageNumberForObject(plane->gameObject()), -1);
  EXPECT_FALSE(previous->gameObject().activeSelf());
  EXPECT_FALSE(next->gameObject().activeSelf());
}

TEST_F(SwipingPlaneTest, NumbersAreReadFromTheNamesAfterTheirPrefix) {
  struct Case {
    const char* name;
    const char* prefix;
    int number;
  };
  // The whole rest of the name must be a number: "Pager2b" gives 0, as do a bare prefix and a
  // foreign name. A null page gives -1 instead, so the two failures stay distinct.
  for (Case c :
       {Case{"Page3", "Page", 3}, Case{"Page12", "Page", 12}, Case{"PageX", "Page", 0}, Case{"Page", "Page", 0},
        Case{"Pager2", "Pager", 2}, Case{"Pager2b", "Pager", 0}, Case{"Other7", "Page", 0}})
    EXPECT_EQ(SwipingPlane::numberAfterPrefix(c.name, c.prefix), c.number) << c.name;
  EXPECT_EQ(SwipingPlane::GetPageNumberFromPage(nullptr), -1);
}

TEST_F(SwipingPlaneTest, ASwipeShorterThanASixthOfTheScreenSettlesBackALongerOneMovesExactlyOnePage) {
  struct Case {
    int fromPage;
    float dx;  // world units; the screen is 14 wide, so a sixth is 2.33
    int toPage;
  };
  // A drag of 3 passes a sixth of the screen, so it turns the page although the old one is still
  // nearest. A drag of 25 from page 1 ends about 3 units from page 3's place at 28 and 11 from
  // page 2's at 14, so page 3 wins.
  const Case cases[] = {
      {2, -2.0f, 2},  {2, 2.0f, 2},   // short: back to the same page
      {2, -3.0f, 3},  {2, 3.0f, 1},   // a sixth and more: one page, against the swipe
      {1, -12.0f, 2}, {2, 12.0f, 1},  // long: still one page
      {1, -25.0f, 3},                 // so long that another page is nearest: that one
      {4, -5.0f, 4},  {1, 5.0f, 1},   // past the ends: stays
      {2, -0.4f, 2},                  // inside the dead zone
  };
  start();
  for (const Case& c : cases) {
    // Each case sets its own starting page without animation, so it does not depend on where the
    // last one ended.
    plane->FocusToPageNumber(c.fromPage, 0);
    swipe(c.dx);
    EXPECT_EQ(page(), c.toPage) << "from " << c.fromPage << " by " << c.dx;
    // The plane moves left as the page number rises: page n is centred when the plane is at -14 *
    // (n - 1), so page 3 rests at -28.
    EXPECT_NEAR(x(), -14.0f * (c.toPage - 1), 1e-3f) << "from " << c.fromPage << " by " << c.dx;
  }
}

TEST_F(SwipingPlaneTest, TheFirstHalfUnitOfADragDoesNotMoveThePlane) {
  start();
  pointerDown(testsupport::screenOf({0, 1, 0}));
  step();
  pointerMove(testsupport::screenOf({-0.4f, 1, 0}));
  step();
  EXPECT_FLOAT_EQ(x(), 0);
  pointerMove(testsupport::screenOf({-1.0f, 1, 0}));
  step();
  // The 0.4 spent inside the dead zone is not made up later: the pointer is at -1.0, but the plane
  // has moved only the 0.6 since then.
  EXPECT_NEAR(x(), -0.6f, 1e-3f);
}

TEST_F(SwipingPlaneTest, ATapWithoutMovementRefocusesTheCurrentPage) {
  start();
  plane->FocusToPageNumber(3, 0);
  plane->transform().setPosition({-27, 0, 0});  // knocked slightly off by something
  swipe(0);
  EXPECT_EQ(page(), 3);
  EXPECT_NEAR(x(), -28, 1e-3f);
}

TEST_F(SwipingPlaneTest, TheCurrentPageAndItsNeighboursAreVisibleTheOthersNot) {
  start();
  plane->FocusToPageNumber(3, 0);
  // A 0 and not -1 shows that the far page was told to hide, not merely left alone.
  EXPECT_EQ(probes[0]->visible, 0);
  EXPECT_EQ(probes[1]->visible, 1);
  EXPECT_EQ(probes[2]->visible, 1);
  EXPECT_EQ(probes[3]->visible, 1);
  auto& dots = plane->pagerButtonArrayList;
  EXPECT_TRUE(dots[2]->currentStateLayer->activeSelf());
  EXPECT_FALSE(dots[2]->normalStateLayer->activeSelf());
  EXPECT_FALSE(dots[0]->currentStateLayer->activeSelf());
  EXPECT_TRUE(previous->gameObject().activeSelf());
  EXPECT_TRUE(next->gameObject().activeSelf());
  plane->FocusToPageNumber(4, 0);
  EXPECT_FALSE(next->gameObject().activeSelf());
}

TEST_F(SwipingPlaneTest, TappingADotGoesToItsPageAndSlidingAlongTheDotsJumpsPageByPage) {
  start();
  Vec2 dot3 = testsupport::screenOf({1.5f, -4.5f, 0});
  tap(dot3);
  EXPECT_EQ(page(), 3);
  // The page number changes at once while the plane is still on its way, so code that reads the
  // index must not take it for the position.
  EXPECT_GT(x(), -28) << "a tap animates";
  advance(0.3);
  EXPECT_NEAR(x(), -28, 1e-3f);

  pointerDown(testsupport::screenOf({-1.5f, -4.5f, 0}));  // dot 1
  step();
  pointerMove(testsupport::screenOf({0, -4.5f, 0}));  // dot 2, still held
  step();
  EXPECT_EQ(page(), 2);
  EXPECT_NEAR(x(), -14, 1e-3f) << "no animation while sliding along the dots";
  pointerMove(dot3);
  step();
  EXPECT_NEAR(x(), -28, 1e-3f);
  pointerUp(dot3);
  step();
  EXPECT_EQ(page(), 3);
}

TEST_F(SwipingPlaneTest, ThePreviousAndNextButtonsMoveOnePage) {
  start();
  plane->HandleButtonClick(next);
  advance(0.3);
  EXPECT_EQ(page(), 2);
  // Both clicks come in the same frame. The index goes from 2 to 3 and back, and the later move
  // must replace the earlier one for the plane to rest at -14.
  plane->HandleButtonClick(next);
  plane->HandleButtonClick(previous);
  advance(0.3);
  EXPECT_EQ(page(), 2);
  EXPECT_NEAR(x(), -14, 1e-3f);
}

TEST_F(SwipingPlaneTest, HoldingTheStickMovesOnePageOnlyAndPushingAgainMovesTheNext) {
  start();
  stick(1, 0);
  advance(1.0);
  EXPECT_EQ(page(), 2);
  stick(0, 0);
  // The centred stick needs a frame of its own, or the plane would see one long push and stay on
  // page 2.
  step();
  stick(1, 0);
  advance(0.5);
  EXPECT_EQ(page(), 3);
  EXPECT_NEAR(x(), -28, 1e-3f);
  EXPECT_EQ(probes[3]->visible, 1) << "the page arrived at by key shows its neighbours";
  stick(0, 0);
  pressKey(Key::Left);
  advance(0.3);
  EXPECT_EQ(page(), 2);
}

TEST_F(SwipingPlaneTest, UpOrDownMovesTheFocusToTheBackButtonAndTheConfirmKeyPressesIt) {
  start();
  pressKey(Key::Up);
  EXPECT_TRUE(plane->isPageNavActive);
  EXPECT_TRUE(back->highlighter->activeSelf());
  pressKey(Key::Return);
  // Comparing the full list also proves that the confirm key pressed nothing else and pressed the
  // button once.
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"click BackButton"}));
  pressKey(Key::Down);
  EXPECT_FALSE(plane->isPageNavActive);
  EXPECT_FALSE(back->highlighter->activeSelf());
}

TEST_F(SwipingPlaneTest, TheConfirmKeyPressesTheButtonOfTheCurrentPage) {
  auto& level = testsupport::makeButton<RubberButton>(scene(), "LevelButton", {14, 0, -1}, handler,
                                                      scene().find("ScrollingPlane/Page2"));
  start();
  plane->FocusToPageNumber(2, 0);
  pressKey(Key::Return);
  advance(0.3);
  EXPECT_EQ(handler->count("click LevelButton"), 1u);
  (void)level;
}

TEST_F(SwipingPlaneTest, WhileADialogIsUpThePlaneIgnoresPressAndDrag) {
  GenericDialogController* dialog;
  {
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject("Dialog");
    // As every dialog of the game's screens: a modal layer that the dialog opens while it is up.
    auto& layer = o.addComponent<InputLayer>();
    layer.modal = true;
    layer.setOpen(false);
    dialog = &o.addComponent<GenericDialogController>();
  }
  start();
  dialog->Show(true, false);
  // The same swipe turns the page further down, once the dialog is gone, so staying on page 1 is
  // the dialog's doing.
  swipe(-5);
  EXPECT_EQ(page(), 1);
  EXPECT_NEAR(x(), 0, 1e-3f);

  // A refused press must not release the last accepted swipe a second time.
  dialog->HideWithoutAnimation();
  ASSERT_FALSE(GenericDialogController::isDialogVisible);
  swipe(-5);
  ASSERT_EQ(page(), 2);
  dialog->Show(true, false);
  // If the old swipe of -5 were released again, the plane would go on to page 3. The extra wait
  // gives a late move time to show.
  swipe(1);
  advance(1.5);
  EXPECT_EQ(page(), 2);
}
