// The dialogs agree: each has a title and its body in the one size, red buttons stand only where
// something is lost, rows of buttons spread evenly inside their panels, and the end-of-level
// dialog closes up when there is no new record, with its confetti behind every word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/GDPRDialogTemplate.h"
#include "content/GameDialogs.h"
#include "content/MenuLayer.h"
#include "content/OptionsScreens.h"
#include "content/RateDialogTemplate.h"
#include "content/TutorialDialog.h"
#include "content/UiKit.h"
#include "game_screen/EndLevelDialogController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/UIButton.h"
#include "services/GDPRDialogController.h"
#include "services/RateDialogController.h"
#include "support/DialogsScene.h"
#include "support/SceneTest.h"
#include "ui/GenericButton.h"
#include "util/ObjectNames.h"

using namespace engine;
using namespace mahjong;
namespace ui = mahjong::content::ui;

namespace {

class DialogLookTest : public testsupport::SceneTest {
 protected:
  DialogLookTest() { testsupport::registerDialogsScene(); }
  ~DialogLookTest() override { SceneLoader::clearRegistry(); }
  void SetUp() override {
    ASSERT_TRUE(SceneLoader::loadNow("Dialogs"));
    step();
  }
  SceneObject& at(std::string_view path) {
    SceneObject* o = scene().findIncludingInactive(path);
    if (!o) ADD_FAILURE() << "no " << path;
    return o ? *o : *scene().findIncludingInactive(names::kEndLevelPopupDialog);
  }
};

// The height of a text's line on the screen, in the GUI camera's units, while its dialog is up:
// the scales from the text up to its dialog's root, times the root's own when it is shown (the
// questions and the services' panels wait at scale 0 and pop in to 1).
float shownLineHeight(SceneObject& text, SceneObject& root) {
  float scale = 1;
  for (SceneObject* o = &text; o && o != &root; o = o->parent()) scale *= o->transform().localScale().y;
  const float rootScale = root.transform().localScale().y;
  return text.getComponent<TextMesh>()->characterSize * 10 * scale * (rootScale > 0 ? rootScale : 1);
}

std::string pictureOf(SceneObject& o) {
  auto* r = o.getComponent<SpriteRenderer>();
  return r && r->sprite && r->sprite->texture ? r->sprite->texture->name() : "";
}

}  // namespace

TEST_F(DialogLookTest, EveryDialogHasATitleAndItsBodyInTheOneSize) {
  struct Case {
    std::string root;   // the dialog's object (a panel of a template)
    std::string title;  // its title, below the root
    std::string body;   // its body, or empty
    bool titleInTheOneSize = true;
  };
  const std::string gdpr = std::string(GDPRDialogController::kTemplateName) + "/";
  const std::string tutorial = std::string(names::kTutorialDialog) + "/";
  const Case cases[] = {
      {std::string(names::kMessagePopupDialog), "Title", "Text"},
      {std::string(names::kZoomPopupDialog), "Title", "Text"},
      {std::string(names::kRewardDialog), "Title", "Text"},
      {std::string(names::kNoMoreMovesPopupDialog), "Title", "Text"},
      // The banner is the title of the win, in its own larger letters.
      {std::string(names::kEndLevelPopupDialog), std::string(names::kYouWinText) + "/Label", "", false},
      {std::string(names::kOptionsDialog), "Title", ""},
      {tutorial + "FirstGame", "Title", std::string(names::kNonTvForm) + "/Text"},
      {tutorial + "NoMoreMoves", "Title", std::string(names::kTvForm) + "/Text"},
      {std::string(names::kExitConfirmDialog), "TitleText", "Text"},
      {std::string(names::kResetGameConfirmDialog), "TitleText", "Text"},
      {std::string(names::kAcknowledgementDialog), "TitleText", "Text"},
      {std::string(names::kHelpDialog), "TitleText", "Text"},
      {gdpr + std::string(names::kGDPRDialog1), "TitleText", "Text"},
      {gdpr + std::string(names::kGDPRDialog2), "TitleText", "Text"},
      {std::string(RateDialogController::kTemplateName) + "/" + std::string(names::kRateDialog), "TitleText", "Text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    SceneObject& root = at(c.root);
    SceneObject& title = at(c.root + "/" + c.title);
    ASSERT_NE(title.getComponent<TextMesh>(), nullptr);
    EXPECT_FALSE(title.getComponent<TextMesh>()->text.empty());
    if (c.titleInTheOneSize) {
      EXPECT_NEAR(shownLineHeight(title, root), ui::dialog_text::kTitle, 1e-4);
    }
    if (c.body.empty()) continue;
    SceneObject& body = at(c.root + "/" + c.body);
    ASSERT_NE(body.getComponent<TextMesh>(), nullptr);
    EXPECT_NEAR(shownLineHeight(body, root), ui::dialog_text::kBody, 1e-4);
  }
}

TEST_F(DialogLookTest, RedButtonsStandOnlyWhereProgressIsLostAndEveryMainAnswerIsTheLargestOfItsRow) {
  // Restarting or quitting a board in play gives up its pairs and its time; erasing is the end of
  // all progress. Everything else (a win's "Play again" and "Quit", "Never", "No, thanks") loses
  // nothing.
  const std::set<std::string> destructive = {
      std::string(names::kNoMoreMovesPopupDialog) + "/" + std::string(names::kRestartButton),
      std::string(names::kOptionsDialog) + "/" + std::string(names::kRestartButton),
      std::string(names::kOptionsDialog) + "/" + std::string(names::kQuitButton),
      std::string(names::kResetGameConfirmDialog) + "/" + std::string(names::kYesButton),
  };
  const std::string red = "ui/button_red", green = "ui/button_green";
  std::set<std::string> redButtons;
  int mainAnswers = 0;
  for (const auto& root : scene().roots()) {
    std::vector<SceneObject*> buttons;
    for (auto* b : root->getComponentsInChildren<GenericButton>(true)) buttons.push_back(&b->gameObject());
    for (auto* b : root->getComponentsInChildren<UIButton>(true)) buttons.push_back(&b->gameObject());
    for (SceneObject* b : buttons) {
      const std::string picture = pictureOf(*b);
      SceneObject* dialog = b->parent();
      if (picture == red) redButtons.insert(dialog->name() + "/" + b->name());
      if (picture != green) continue;
      ++mainAnswers;
      // No other button of the same row stands as large as the main answer.
      for (SceneObject* other : buttons) {
        if (other == b || other->parent() != dialog) continue;
        if (std::fabs(other->transform().localPosition().y - b->transform().localPosition().y) > 1e-3f) continue;
        EXPECT_LT(other->transform().localScale().x, b->transform().localScale().x)
            << dialog->name() << ": " << other->name() << " beside " << b->name();
      }
    }
  }
  EXPECT_EQ(redButtons, destructive);
  // The consent question is the one without a way on: its two answers weigh the same.
  EXPECT_GE(mainAnswers, 11) << "every other dialog's way on is green";
  const std::string question =
      std::string(GDPRDialogController::kTemplateName) + "/" + std::string(names::kGDPRDialog1) + "/";
  SceneObject& yes = at(question + std::string(names::kGDPRYesButton));
  SceneObject& no = at(question + std::string(names::kGDPRNoButton));
  EXPECT_EQ(pictureOf(yes), pictureOf(no));
  EXPECT_FLOAT_EQ(yes.transform().localScale().x, no.transform().localScale().x);
}

TEST_F(DialogLookTest, ARowOfButtonsHasEvenGapsBetweenItsButtonsAndAtItsEndsInsideThePanel) {
  Scene& s = scene();
  struct Case {
    ui::PanelSize panel;
    std::vector<ui::ButtonKind> row;
    bool shrinks;  // too wide for the panel at the kinds' sizes
  };
  using K = ui::ButtonKind;
  const Case cases[] = {
      {ui::PanelSize::Small, {K::Main}, false},
      {ui::PanelSize::Small, {K::Secondary, K::Main}, false},
      {ui::PanelSize::Wide, {K::Main, K::Destructive, K::Secondary}, false},
      {ui::PanelSize::Large, {K::Main, K::Secondary, K::Secondary}, false},
      {ui::PanelSize::Small, {K::Main, K::Secondary, K::Secondary}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.row.size()));
    const ui::PanelLayout panel = ui::panelLayout(c.panel);
    std::vector<SceneObject*> buttons;
    for (ui::ButtonKind kind : c.row) {
      SceneObject& b = s.createObject("Button");
      const float scale = ui::buttonLook(kind).scale;
      b.transform().setLocalScale({scale, scale, 1});
      b.transform().setLocalPosition({5, 5, -0.1f});
      buttons.push_back(&b);
    }
    if (buttons.size() == 1) ui::layOutButtonRow(panel, {buttons[0]});
    if (buttons.size() == 2) ui::layOutButtonRow(panel, {buttons[0], buttons[1]});
    if (buttons.size() == 3) ui::layOutButtonRow(panel, {buttons[0], buttons[1], buttons[2]});
    std::vector<float> gaps;
    float edge = -panel.innerWidth / 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
      const Vec3 at = buttons[i]->transform().localPosition();
      const float half = 3.5f * buttons[i]->transform().localScale().x / 2;
      EXPECT_FLOAT_EQ(at.y, panel.buttonsY);
      EXPECT_FLOAT_EQ(at.z, -0.1f) << "the button keeps its depth";
      gaps.push_back(at.x - half - edge);
      edge = at.x + half;
      EXPECT_EQ(buttons[i]->transform().localScale().x < ui::buttonLook(c.row[i]).scale - 1e-4f, c.shrinks);
    }
    gaps.push_back(panel.innerWidth / 2 - edge);
    for (float g : gaps) {
      EXPECT_NEAR(g, gaps.front(), 1e-4);
      EXPECT_GE(g, 0.25f - 1e-4f);
    }
  }
}

TEST(DialogLayoutTest, TitleBodyAndButtonsStandInOrderWithTheSameRoomToTheGoldLineAboveAndBelow) {
  for (ui::PanelSize size : {ui::PanelSize::Small, ui::PanelSize::Wide, ui::PanelSize::Large}) {
    const ui::PanelLayout p = ui::panelLayout(size);
    SCOPED_TRACE(p.picture);
    const float titleTop = p.titleY + ui::dialog_text::kTitle / 2;
    const float buttonsBottom = p.buttonsY - 1.05f * ui::buttonLook(ui::ButtonKind::Main).scale / 2;
    // The gold line: 29 pixels in at the top, 33 at the bottom, at 80 pixels to the unit.
    EXPECT_NEAR(p.size.y / 2 - 29.0f / 80 - titleTop, buttonsBottom - (-p.size.y / 2 + 33.0f / 80), 1e-4);
    EXPECT_GT(p.titleY, p.bodyY);
    EXPECT_GT(p.bodyY, p.buttonsY);
    EXPECT_LT(p.noteY, p.bodyY);
    EXPECT_GT(buttonsBottom, -p.size.y / 2);
  }
}

TEST_F(DialogLookTest, TheWinWithoutARecordClosesUpAndWithOneShowsItInTheTallPanel) {
  auto& d = *at(names::kEndLevelPopupDialog).getComponent<EndLevelDialogController>();
  SceneObject& root = d.gameObject();
  SceneObject& time = at(std::string(names::kEndLevelPopupDialog) + "/" + std::string(names::kTimeText));
  SceneObject& next = at(std::string(names::kEndLevelPopupDialog) + "/" + std::string(names::kNextBoardButton));
  // From the bottom of the time to the top of the buttons.
  auto band = [&] {
    return (time.transform().localPosition().y - 0.95f / 2) -
           (next.transform().localPosition().y + 1.05f * next.transform().localScale().y / 2);
  };

  // Faster than an earlier best: the record and the old time stand between the time and the buttons.
  d.time = 75;
  d.previousBestTime = 300;
  d.Show(true, false);
  step();
  ASSERT_TRUE(
      at(std::string(names::kEndLevelPopupDialog) + "/" + std::string(names::kNewHighScoreMessage)).activeSelf());
  EXPECT_EQ(pictureOf(root), "ui/panel");
  EXPECT_GT(band(), 1.2f) << "room for the record and the old best time";

  // A first win: both are hidden and the panel is the short one, with no empty band.
  d.previousBestTime = 0;
  d.Show(true, false);
  step();
  EXPECT_EQ(pictureOf(root), "ui/panel_wide");
  EXPECT_LT(band(), 0.6f);
  EXPECT_GT(band(), 0.1f);
  const float top = ui::panelLayout(ui::PanelSize::Wide).size.y / 2;
  EXPECT_LT(time.transform().localPosition().y + 0.95f / 2, top);
  EXPECT_GT(next.transform().localPosition().y - 0.4f, -top);
}

TEST_F(DialogLookTest, TheConfettiFallsOverTheWinPanelButBehindEveryWordAndButtonOfIt) {
  auto* confetti = at(names::kWinParticleSystem).getComponent<ParticleSystem>();
  ASSERT_NE(confetti, nullptr);
  SceneObject& root = at(names::kEndLevelPopupDialog);
  EXPECT_GT(confetti->sortingOrder, root.getComponent<SpriteRenderer>()->sortingOrder);
  int inFront = 0;
  for (auto* r : root.getComponentsInChildren<Renderer>(true)) {
    if (&r->gameObject() == &root || r->gameObject().name() == "Shade") continue;
    EXPECT_GT(r->sortingOrder, confetti->sortingOrder) << r->gameObject().name();
    ++inFront;
  }
  EXPECT_GT(inFront, 10);
}

// While a dialog slides in, its shade covers the whole view at every moment and deepens: a
// shade carried along with the panel swept its hard edge through the view (and through the win's
// rays). Out of sight, the shade waits with its dialog, clear, and catches no press.
TEST_F(DialogLookTest, AShadeStaysOverTheWholeViewAndDeepensWhileItsDialogSlidesIn) {
  for (std::string_view name : {names::kEndLevelPopupDialog, names::kNoMoreMovesPopupDialog}) {
    SCOPED_TRACE(std::string(name));
    SceneObject& root = at(name);
    auto* dialog = root.getComponent<GenericDialogController>();
    SceneObject* shadeObject = root.find("Shade");
    ASSERT_TRUE(dialog && shadeObject);
    auto* shade = shadeObject->getComponent<QuadRenderer>();
    ASSERT_NE(shade, nullptr);
    root.setActive(true);
    step();
    const float waiting = root.transform().position().y;
    ASSERT_GT(std::abs(waiting), 5.0f) << "the dialog waits out of sight";
    EXPECT_NEAR(shadeObject->transform().position().y, waiting, 0.5f) << "the shade waits with it";
    EXPECT_NEAR(shade->material.color.a, 0, 1e-4f);
    dialog->SlideToShow();
    int between = 0;
    for (int frame = 0; frame < 60; ++frame) {
      step();
      const Bounds b = shade->bounds();
      EXPECT_LE(b.min().y, -5.0f) << "frame " << frame << ": the shade reaches the bottom of the view";
      EXPECT_GE(b.max().y, 5.0f) << "frame " << frame << ": the shade reaches the top of the view";
      const float alpha = shade->material.color.a;
      if (alpha > 0.05f && alpha < 0.5f) ++between;
    }
    EXPECT_NEAR(root.transform().position().y, 0, 0.05f);
    EXPECT_NEAR(shade->material.color.a, 0.55f, 0.02f) << "in place, the dialog's full shade";
    EXPECT_GT(between, 0) << "the shade deepens on the way rather than showing at once";
    dialog->SlideToHideNow();
    step();
    EXPECT_NEAR(shadeObject->transform().position().y, waiting, 0.5f);
    EXPECT_NEAR(shade->material.color.a, 0, 1e-4f);
  }
}
