// Every label of the menu screens in its place: on the title, the level select and the tile-style
// screen, in every language the game ships and on every screen shape, each caption stays inside
// its button, the parts of each panel inside the panel and clear of each other, and every word
// and button on the screen inside the safe area and clear of every other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Game.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "services/GDPRDialogController.h"
#include "support/GameTexts.h"
#include "support/LabelBoxes.h"
#include "support/SceneTest.h"
#include "support/ScreenShapes.h"
#include "text/Texts.h"
#include "ui/ToggleButton.h"
#include "util/ObjectNames.h"

using namespace engine;
using namespace mahjong;
using namespace testsupport;

namespace {

// The frontmost camera that draws an object.
const Camera* cameraFor(const SceneObject& o) {
  const Camera* cam = nullptr;
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled() && c->seesLayer(o.layer()) && (!cam || c->depth > cam->depth)) cam = c;
  return cam;
}

// A part of the screen in screen pixels, as its camera draws it.
Box onScreen(const Part& p, const Camera& cam) {
  const Vec3 lo = cam.worldToScreenPoint({p.box.x0, p.box.y0, 0});
  const Vec3 hi = cam.worldToScreenPoint({p.box.x1, p.box.y1, 0});
  return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y), p.box.what};
}

// The caption of a button that stands under its picture, as the name of a picture to choose.
SceneObject* captionBelow(SceneObject& button) {
  auto* picture = button.getComponent<SpriteRenderer>();
  SceneObject* caption = button.find(names::kText);
  if (!picture || !caption || !caption->activeSelf()) return nullptr;
  auto* text = caption->getComponent<TextMesh>();
  if (!text || text->text.empty() || boxOf(*text).y1 > boxOf(*picture).y0) return nullptr;
  return caption;
}

// The words and buttons of the screen outside any panel (a panel's own are checked against it).
void collectOutsidePanels(SceneObject& o, std::vector<Part>& parts) {
  if (!o.activeSelf() || isPassingLook(o)) return;
  if (panelPicture(o)) return;
  if (isButton(o)) {
    if (auto* r = o.getComponent<SpriteRenderer>()) parts.push_back({boxOf(*r), &o});
    // A name under a picture is a word of the screen of its own.
    if (SceneObject* caption = captionBelow(o)) parts.push_back({boxOf(*caption->getComponent<TextMesh>()), caption});
    return;
  }
  if (auto* t = o.getComponent<TextMesh>(); t && !t->text.empty()) parts.push_back({boxOf(*t), &o});
  for (size_t i = 0; i < o.childCount(); ++i) collectOutsidePanels(o.child(i), parts);
}

// The screens, with the least the check must find on each: captioned buttons, words outside any
// panel and panels (the title's boards are panels; the level select's cards have a caption).
struct Screenful {
  std::string_view scene;
  int buttons, texts, panels;
};
constexpr Screenful kScreens[] = {
    {names::kTitleScene, 6, 0, 1},
    {names::kLevelSelectScene, 3, 2, 0},
    {names::kTileSelectScene, 12, 20, 0},
};

class ScreenLabelFitTest : public SceneTest {
 protected:
  ScreenLabelFitTest() {
    content::registerScenes();
    // A player on these screens has answered the consent question (the first scene asks it).
    store().setString(GDPRDialogController::kChoiceKey, "npa");
  }
  ~ScreenLabelFitTest() override {
    SceneLoader::clearRegistry();
    Device::setModel("");
    useGameEnglish();
  }
};

}  // namespace

TEST_F(ScreenLabelFitTest, EveryLabelOfTheMenuScreensStaysInItsBoxInEveryLanguageOnEveryScreen) {
  for (const std::string& language : gameLanguages())
    for (const ScreenShape& shape : kScreenShapes)
      for (const Screenful& screen : kScreens) {
        const std::string_view sceneName = screen.scene;
        SCOPED_TRACE(language);
        ASSERT_TRUE(Texts::use(gameLocaleDirectory(), language));
        SCOPED_TRACE(shape.what);
        SCOPED_TRACE(sceneName);
        shape.apply();
        ASSERT_TRUE(SceneLoader::loadNow(std::string(sceneName)));
        advance(1.5);  // the fader clears and the screen's boards have come in

        int buttons = 0, texts = 0, panels = 0;
        const Rect safe = Screen::safeArea();
        const Box safeBox{safe.x, safe.y, safe.xMax(), safe.yMax(), "safe area"};
        for (const auto& root : scene().roots()) {
          if (!root->activeSelf()) continue;
          for (SceneObject* o : allUnder(*root)) {
            if (!o->activeInHierarchy()) continue;
            if (isButton(*o) && o->find(names::kText)) {
              if (SceneObject* caption = captionBelow(*o)) {
                // No wider than its picture, so that it names that one alone.
                const Box text = boxOf(*caption->getComponent<TextMesh>());
                const Box picture = boxOf(*o->getComponent<SpriteRenderer>());
                EXPECT_TRUE(text.x0 >= picture.x0 - 1e-3f && text.x1 <= picture.x1 + 1e-3f)
                    << o->name() << ": " << text << " under " << picture;
              } else {
                expectCaptionFits(*o);
              }
              ++buttons;
            }
            if (panelPicture(*o)) {
              expectPanelFits(*o, names::kCloseOptionsDialogButton);
              ++panels;
            }
          }
          std::vector<Part> parts;
          collectOutsidePanels(*root, parts);
          for (size_t i = 0; i < parts.size(); ++i) {
            const Camera* cam = cameraFor(*parts[i].object);
            if (!cam) continue;
            texts += parts[i].object->getComponent<TextMesh>() != nullptr;
            const Box a = onScreen(parts[i], *cam);
            // Wholly off the screen: on another page of the boards, shown when the player turns to it.
            if (a.x1 <= 0 || a.x0 >= static_cast<float>(Screen::width()) || a.y1 <= 0 ||
                a.y0 >= static_cast<float>(Screen::height()))
              continue;
            EXPECT_TRUE(inside(a, safeBox)) << a << " inside " << safeBox;
            for (size_t j = i + 1; j < parts.size(); ++j) {
              if (cameraFor(*parts[j].object) != cam) continue;
              if (isAncestor(*parts[i].object, *parts[j].object) || isAncestor(*parts[j].object, *parts[i].object))
                continue;
              if (parts[i].object->parent() == parts[j].object->parent() &&
                  parts[i].object->parent()->getComponent<ToggleButton>())
                continue;
              const Box b = onScreen(parts[j], *cam);
              if (b.x1 <= 0 || b.x0 >= static_cast<float>(Screen::width())) continue;
              EXPECT_FALSE(overlap(a, b)) << a << " over " << b;
            }
          }
        }
        // Each screen's captions and words were all looked at.
        EXPECT_GE(buttons, screen.buttons);
        EXPECT_GE(texts, screen.texts);
        EXPECT_GE(panels, screen.panels);
      }
}
