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
#include "support/GameTexts.h"
#include "support/SceneTest.h"
#include "support/ScreenShapes.h"
#include "text/Texts.h"
#include "ui/GenericButton.h"
#include "ui/ToggleButton.h"
#include "util/ObjectNames.h"

using namespace engine;
using namespace mahjong;

namespace {

struct Box {
  float x0, y0, x1, y1;
  std::string what;
};

Box boxOf(const Renderer& r) {
  const Bounds b = r.bounds();
  return {b.min().x, b.min().y, b.max().x, b.max().y, r.gameObject().name()};
}

// Overlapping by more than a hair (a thousandth of a unit: under a pixel on every screen).
bool overlap(const Box& a, const Box& b) {
  constexpr float e = 1e-3f;
  return a.x0 < b.x1 - e && b.x0 < a.x1 - e && a.y0 < b.y1 - e && b.y0 < a.y1 - e;
}
bool inside(const Box& in, const Box& out, float marginX = 0) {
  constexpr float e = 1e-3f;
  return in.x0 >= out.x0 + marginX - e && in.x1 <= out.x1 - marginX + e && in.y0 >= out.y0 - e && in.y1 <= out.y1 + e;
}
std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << b.what << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

bool isButton(const SceneObject& o) {
  return o.getComponent<GenericButton>() || o.getComponent<UIButton>();
}
// The looks a button shows only while pressed or in focus, and the dimming behind a dialog.
bool isPassingLook(const SceneObject& o) {
  return o.name() == names::kDownState || o.name() == names::kHighlighter || o.name() == "Shade" ||
         o.name() == "DisabledState";
}
bool isAncestor(const SceneObject& a, const SceneObject& b) {
  for (const SceneObject* o = b.parent(); o; o = o->parent())
    if (o == &a) return true;
  return false;
}

// The parts of a dialog that must not meet: its texts, and its buttons and switches as a whole.
struct Part {
  Box box;
  const SceneObject* object;
};

void collect(SceneObject& o, std::vector<Part>& parts) {
  if (!o.activeSelf() || isPassingLook(o)) return;
  if (isButton(o)) {
    if (auto* r = o.getComponent<SpriteRenderer>()) parts.push_back({boxOf(*r), &o});
    // Its own caption, icon and badges are checked against the button; its caption is a text
    // of the dialog too.
  } else if (auto* t = o.getComponent<TextMesh>(); t && !t->text.empty()) {
    parts.push_back({boxOf(*t), &o});
  }
  for (size_t i = 0; i < o.childCount(); ++i) collect(o.child(i), parts);
}

// A button's caption stays inside its picture (clear of the rounded ends), and clear of the
// button's icon and of every badge it shows.
void expectCaptionFits(SceneObject& button) {
  SCOPED_TRACE(button.name());
  auto* picture = button.getComponent<SpriteRenderer>();
  SceneObject* caption = button.find(names::kText);
  if (!picture || !caption || !caption->activeSelf()) return;
  auto* text = caption->getComponent<TextMesh>();
  if (!text || text->text.empty()) return;
  const Box pictureBox = boxOf(*picture), textBox = boxOf(*text);
  // The rounded ends: a sixth of the picture's height on each side.
  EXPECT_TRUE(inside(textBox, pictureBox, (pictureBox.y1 - pictureBox.y0) / 6)) << textBox << " in " << pictureBox;
  for (auto* r : button.getComponentsInChildren<SpriteRenderer>(false)) {
    SceneObject& o = r->gameObject();
    if (&o == &button || isPassingLook(o) || !o.activeInHierarchy()) continue;
    bool passing = false;
    for (SceneObject* p = &o; p && p != &button; p = p->parent()) passing |= isPassingLook(*p);
    if (passing) continue;
    EXPECT_FALSE(overlap(textBox, boxOf(*r))) << textBox << " under " << boxOf(*r);
  }
}

class LabelFitTest : public testsupport::SceneTest {
 protected:
  LabelFitTest() {
    SceneLoader::registerScene("Dialogs", [](Scene& s) {
      Scene::BuildScope build(s);
      content::buildDialogs(s);
      content::buildTutorialDialog(s);
      content::buildOptionsDialog(s, nullptr);
      content::buildMenuLayer(s);
      content::gdprDialogTemplate().build(s, nullptr);
      content::rateDialogTemplate().build(s, nullptr);
      // The bar's cards of the deal and the shuffle are panels too.
      content::buildHud(s, "Board 3 \u00b7 Turtle");
    });
  }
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
          std::vector<SceneObject*> objects{root.get()};
          for (size_t k = 0; k < objects.size(); ++k)
            for (size_t i = 0; i < objects[k]->childCount(); ++i) objects.push_back(&objects[k]->child(i));
          for (SceneObject* o : objects) {
            if (!o->activeInHierarchy() || !isButton(*o) || !o->find(names::kText)) continue;
            expectCaptionFits(*o);
            ++buttons;
          }
          // A dialog's panel: its picture is one of the panels.
          for (SceneObject* dialog : objects) {
            auto* r = dialog->getComponent<SpriteRenderer>();
            if (!dialog->activeInHierarchy() || !r || !r->sprite || !r->sprite->texture ||
                r->sprite->texture->name().rfind("ui/panel", 0) != 0)
              continue;
            SCOPED_TRACE(dialog->name());
            ++panels;
            const Box panel = boxOf(*r);
            std::vector<Part> parts;
            for (size_t i = 0; i < dialog->childCount(); ++i) collect(dialog->child(i), parts);
            // Inside the gold line (29 pixels in at the top and the sides, 33 at the bottom, at 80
            // to the unit and the panel's scale).
            const float scale = (panel.x1 - panel.x0) / r->sprite->size().x;
            const Box gold{panel.x0 + 29.0f / 80 * scale, panel.y0 + 33.0f / 80 * scale, panel.x1 - 29.0f / 80 * scale,
                           panel.y1 - 29.0f / 80 * scale, "gold line"};
            for (size_t i = 0; i < parts.size(); ++i) {
              // The win's banner is a ribbon across the panel's top edge.
              const bool banner = parts[i].object->parent() && parts[i].object->parent()->name() == names::kYouWinText;
              if (!banner) {
                EXPECT_TRUE(inside(parts[i].box, gold)) << parts[i].box << " inside " << gold;
              }
              for (size_t j = i + 1; j < parts.size(); ++j) {
                if (isAncestor(*parts[i].object, *parts[j].object) || isAncestor(*parts[j].object, *parts[i].object))
                  continue;
                // A switch is two buttons in one place, one of them shown at a time.
                if (parts[i].object->parent() == parts[j].object->parent() &&
                    parts[i].object->parent()->getComponent<ToggleButton>())
                  continue;
                EXPECT_FALSE(overlap(parts[i].box, parts[j].box)) << parts[i].box << " over " << parts[j].box;
              }
            }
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
