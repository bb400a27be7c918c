// Building the services scene.
#include "content/ServicesScene.h"

#include "content/AudioManagers.h"
#include "content/GameLooks.h"
#include "content/ServiceObjects.h"
#include "content/ServicesScreenController.h"
#include "content/UiKit.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "ui/ButtonController.h"
#include "ui/RubberButton.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;

namespace {
// Builds a test screen with a grid of eight buttons, a status line and a reward counter. A click
// goes to the ServicesScreenController, which tells the buttons apart by their object names. The
// controller is made first because the buttons and the reward listener need a reference to it; the
// status and reward texts are handed to it at the end. The grid is made in two passes, first the
// buttons and then the arrow links between them.
constexpr int kContent = 10;

struct Entry {
  // Becomes the object's name, which ServicesScreenController::HandleButtonClick compares. A name
  // changed here must be changed there too, or the click is only logged.
  const char* name;
  const char* colour;
  const char* caption;
};
}  // namespace

void buildServicesScene(Scene& s) {
  Scene::BuildScope build(s);
  SceneObject& cam = ui::object(s, "Main Camera", nullptr, {0, 0, -100});
  cam.setTag("MainCamera");
  auto& c = cam.addComponent<Camera>();
  c.orthographicSize = 5;
  c.backgroundColor = {0.08f, 0.22f, 0.16f, 1};
  SceneObject& ground = ui::object(s, "Background", nullptr, {0, 0, 50});
  auto& q = ground.addComponent<QuadRenderer>();
  q.size = {48, 48};
  q.sortingOrder = -100;
  if (TextureRef felt = backgroundFor("BackgroundButton1")) {
    felt->repeat = true;
    q.material.mainTexture = felt;
    // 48 / 15 makes each copy of the picture 3.2 units wide.
    q.material.textureScale = {15, 15};
  }
  s.createObject("Util").addComponent<Util>();
  addAudioManagers(s);
  addAdsController(s);
  // The result may be null, when no store page is set; nothing here depends on it.
  addRateDialogChecker(s);

  auto& screen = s.createObject("ScreenController").addComponent<ServicesScreenController>();
  screen.musicAudioClip = Assets::music("title1");
  // The listener passes rewards on to the screen, which keeps the count.
  s.createObject("RewardListener").addComponent<ServicesRewardListener>().screen = &screen;

  ui::textChild(s, ground, "Heading", "Services", {0, 3.3f, -1}, 0.6f, colour::kGold, kContent, true);
  const Entry entries[] = {
      {"LevelSelectVisitButton", "gold", "Level select visit"},
      {"PacedInterstitialButton", "blue", "Paced interstitial"},
      {"RewardedVideoButton", "green", "Rewarded video"},
      {"BannerButton", "blue", "Banner on / off"},
      {"FirstLaunchConsentButton", "green", "Consent: first run"},
      {"OptionsConsentButton", "blue", "Consent: options"},
      {"RatePromptButton", "gold", "Rate prompt"},
      {"PrivacyPolicyButton", "blue", "Privacy policy"},
  };
  SceneObject& buttons = ui::object(s, "Buttons", nullptr, {0, 0, -1});
  std::vector<GenericButton*> made;
  for (size_t i = 0; i < std::size(entries); ++i) {
    const Entry& e = entries[i];
    // Even entries go to the left column and odd ones to the right. The integer division below
    // gives the row: entry 5 stands at x 2.55 in row 2, at y 1.95 - 2.6 = -0.65.
    const float x = i % 2 == 0 ? -2.55f : 2.55f;
    const float y = 1.95f - 1.3f * static_cast<float>(i / 2);
    auto& b = ui::dialogButton<RubberButton>(s, e.name, buttons, {x, y, 0}, 1.2f, e.colour, "", e.caption,
                                             kContent + 20, &screen);
    // A wide button with the caption at the size of the game's dialogs.
    b.gameObject().find("Text")->getComponent<TextMesh>()->characterSize = 0.03f;
    // Remembers the buttons in grid order for the links below; the scene owns them, not this list.
    made.push_back(&b);
  }
  // Arrows move through the grid: left and right within a row, up and down between rows.
  for (size_t i = 0; i < made.size(); ++i) {
    // Only left-hand buttons make these links, so entry 1 is not joined to entry 2 in the next
    // row. The bounds check covers an odd number of entries, whose last would have no right
    // neighbour.
    if (i % 2 == 0 && i + 1 < made.size()) {
      made[i]->tabbingRight.emplace_back(made[i + 1]);
      made[i + 1]->tabbingLeft.emplace_back(made[i]);
    }
    // Two further on is the same column one row down. The last row has no such entry, so moving
    // down ends there instead of wrapping.
    if (i + 2 < made.size()) {
      made[i]->tabbingDown.emplace_back(made[i + 2]);
      made[i + 2]->tabbingUp.emplace_back(made[i]);
    }
  }
  auto& focus = buttons.addComponent<ButtonController>();
  // The arrows start from the first entry; the list must not be empty here.
  focus.activeButton = made.front();

  SceneObject& statusObject = ui::textChild(s, ground, "Status", "", {0, -3.15f, -1}, 0.26f, colour::kPaper, kContent);
  // Until this is set, the controller's Update skips the status line.
  screen.status = statusObject.getComponent<TextMesh>();
  SceneObject& rewardObject =
      ui::textChild(s, ground, "RewardText", "Rewards granted: 0", {0, -3.6f, -1}, 0.3f, colour::kGold, kContent, true);
  // The starting text above shows 0, matching the counter's initial value; noteReward replaces it
  // from the first reward on.
  screen.rewardText = rewardObject.getComponent<TextMesh>();
  ui::textChild(s, ground, "KeysText", "Ads backend and ids: data/services.conf, or --ads none|test", {0, -4.4f, -1},
                0.24f, colour::kPaper.withAlpha(0.7f), kContent);
}

}  // namespace mahjong::content
