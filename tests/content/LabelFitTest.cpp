// Every label in its box: on every dialog, in every language the game ships, each caption stays
// inside its button and clear of the button's icon and badges, and no text, button or switch of a
// panel runs over another or out of the panel, with the longest words the game can show
// (downloaded consent captions of 16 characters, the largest game number, the unlimited badge on
// the shuffle button).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GDPRDialogTemplate.h"
#include "content/GameDialogs.h"
#include "content/GameHud.h"
#include "content/MenuLayer.h"
#include "content/OptionsScreens.h"
#include "content/RateDialogTemplate.h"
#include "content/TutorialDialog.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/UIButton.h"
#include "services/GDPRDialogController.h"
#include "support/DialogsScene.h"
#include "support/GameTexts.h"
#include "support/LabelBoxes.h"
#include "support/SceneTest.h"
#include "support/ScreenShapes.h"
#include "text/Texts.h"
#include "ui/GenericButton.h"
#include "ui/ToggleButton.h"
#include "util/ObjectNames.h"

using namespace engine;
using namespace mahjong;

namespace {

using namespace testsupport;

class LabelFitTest : public testsupport::SceneTest {
 protected:
  LabelFitTest() { testsupport::registerDialogsScene(true); }
  ~LabelFitTest() override {
    SceneLoader::clearRegistry();
    testsupport::useGameEnglish();
  }
};

}  // namespace

TEST_F(LabelFitTest, EveryLabelOfEveryDialogStaysInItsBoxWithTheLongestWords) {
  for (const std::string& language : testsupport::gameLanguages())
    for (const testsupport::ScreenShape& shape : testsupport::kScreenShapes) {
      SCOPED_TRACE(language);
      ASSERT_TRUE(Texts::use(testsupport::gameLocaleDirectory(), language));
      SCOPED_TRACE(shape.what);
      shape.apply();
      ASSERT_TRUE(SceneLoader::loadNow("Dialogs"));
      step();
      // Downloaded consent captions as long as the wording may give (16 characters, wide letters).
      const std::string gdpr =
          std::string(GDPRDialogController::kTemplateName) + "/" + std::string(names::kGDPRDialog1) + "/";
      for (const char* button : {"YesButton", "NoButton"}) {
        SceneObject* caption = scene().findIncludingInactive(gdpr + button + "/Text");
        ASSERT_NE(caption, nullptr) << button;
        caption->getComponent<TextMesh>()->setText("WOMM MWWO WOMMWW");
        caption->parent()->getComponent<GenericButton>()->mLabel = "WOMM MWWO WOMMWW";
      }
      // The deal's name as the board writes it, with the largest game number and the longest
      // difficulty.
      std::string longestDifficulty;
      for (const char* d : {"difficulty.relaxed", "difficulty.standard", "difficulty.hard"})
        if (const std::string t = Texts::get(d); t.size() > longestDifficulty.size()) longestDifficulty = t;
      for (std::string_view dialog : {names::kOptionsDialog, names::kEndLevelPopupDialog}) {
        SceneObject* number =
            scene().findIncludingInactive(std::string(dialog) + "/" + std::string(names::kGameNumberText));
        ASSERT_NE(number, nullptr) << dialog;
        // On two lines, as the board writes it beside the dialog's title.
        std::string title =
            Texts::format("deal.title", {{"number", Texts::number(999999999)}, {"difficulty", longestDifficulty}});
        if (const size_t dot = title.find(" \u00b7 "); dot != std::string::npos) title.replace(dot, 4, "\n");
        number->getComponent<TextMesh>()->setText(title);
      }
      // The shuffle button of the no-more-moves dialog with its unlimited badge, and with its gems.
      SceneObject* shuffle = scene().findIncludingInactive(std::string(names::kNoMoreMovesPopupDialog) + "/" +
                                                           std::string(names::kShuffleOnNoMoreMovesButton));
      ASSERT_NE(shuffle, nullptr);
      for (bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "unlimited" : "gems");
        shuffle->find(names::kShuffleUnlimitedPart)->setActive(unlimited);
        for (int i = 1; i <= 2; ++i)
          shuffle->find(std::string(names::kShuffleIndicatorPart) + std::to_string(i))->setActive(!unlimited);
        // Every root with its objects switched on, as it would be shown.
        for (const auto& root : scene().roots()) root->setActive(true);
        step();

        int buttons = 0, panels = 0;
        for (const auto& root : scene().roots()) {
          const std::vector<SceneObject*> objects = allUnder(*root);
          for (SceneObject* o : objects) {
            if (!o->activeInHierarchy() || !isButton(*o) || !o->find(names::kText)) continue;
            expectCaptionFits(*o);
            ++buttons;
          }
          // A dialog's panel: its picture is one of the panels.
          for (SceneObject* dialog : objects) {
            if (!dialog->activeInHierarchy() || !panelPicture(*dialog)) continue;
            ++panels;
            expectPanelFits(*dialog);
          }
        }
        EXPECT_GE(buttons, 16);
        EXPECT_GE(panels, 9);
      }
    }
}

// The smallest words stay readable on a 6-inch phone: no line of these dialogs is under 0.26
// units high (with a GUI view of 10 units of height). On a 6-inch phone of 2340x1080 pixels (430
// pixels an inch, 108 to the unit) that gives capitals of 20 pixels (DejaVu's capitals are 0.7 of
// its line as drawn here), the capitals of a 10 sp letter: the smallest size of Android's type
// scale. The bar's first-game captions are left out: they are still smaller.
TEST_F(LabelFitTest, NoWordsOfTheDialogsAreSmallerThanAPhoneCanShowReadably) {
  constexpr float kSmallestLine = 0.26f;
  ASSERT_TRUE(SceneLoader::loadNow("Dialogs"));
  step();
  int texts = 0;
  for (const auto& root : scene().roots()) {
    const std::string& name = root->name();
    if (name == "Bar" || name == "ZoomButtons") continue;
    for (TextMesh* t : root->getComponentsInChildren<TextMesh>(true)) {
      if (t->text.empty()) continue;
      // A dialog or panel that pops in waits at scale 0: its words are measured at its shown
      // scale, 1.
      float scale = 1;
      for (SceneObject* o = &t->gameObject(); o; o = o->parent()) {
        const float own = o->transform().localScale().y;
        scale *= own > 0 ? own : 1;
      }
      ++texts;
      EXPECT_GE(t->lineHeight() * scale, kSmallestLine * 0.999f)
          << name << " / " << t->gameObject().name() << ": \"" << t->text << "\"";
    }
  }
  EXPECT_GT(texts, 40);
}
