// Building the title scene.
#include "content/TitleScene.h"

#include <cmath>
#include <string>

#include "content/BoardsLoader.h"
#include "content/HelpPage.h"
#include "content/HelpTexts.h"
#include "content/MenuLayer.h"
#include "content/OptionsScreens.h"
#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "screens/InfoBoardController.h"
#include "screens/TitleBoardController.h"
#include "screens/TitleScreenController.h"
#include "services/ads/ServiceSettings.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/InfoButton.h"
#include "ui/RubberButton.h"
#include "ui/SpriteFader.h"
#include "util/GameInProgress.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;

namespace {

// Base sorting order of the title and information boards. The tile fan climbs from here to 25, and
// the title's buttons start at kButtons (40), so no tile can cover a button.
constexpr int kBoard = 20;
constexpr int kButtons = 40;
// Height at which the title board's root is built. The children use positions relative to the
// root, so the whole board moves with it.
constexpr float kBoardAuthoredY = 15;

// Three tiles, fanned: the dragons.
void tileFan(Scene& s, SceneObject& parent, Vec3 at) {
  SceneObject& fan = ui::object(s, "TileFan", &parent, at);
  fan.transform().setLocalScale({1.1f, 1.1f, 1});
  const char* faces[] = {"dragon_red", "dragon_green", "dragon_white"};
  for (int i = 0; i < 3; ++i) {
    // k runs -1, 0, 1 and drives the fan: the outer tiles stand 0.95 to the sides, 0.12 lower and
    // tilted by 9 degrees, the middle one upright.
    const float k = static_cast<float>(i - 1);
    // Two orders per tile, body and face: 20/21, 22/23, 24/25. A later tile thus covers both
    // pictures of the one before it, where a step of one would mix faces and bodies.
    SceneObject& tile = ui::pictureChild(s, fan, std::string("Tile") + faces[i], "tiles/ivory/body", kBoard + 2 * i,
                                         {k * 0.95f, -std::abs(k) * 0.12f, -0.01f * static_cast<float>(i)});
    tile.transform().setLocalEulerAngles({0, 0, -k * 9});
    // The face is a child of the tile, so it takes on the tilt. It sits slightly left of and above
    // the body's centre because the body picture leaves room for its shadow on the right and
    // below.
    ui::pictureChild(s, tile, "Face", std::string("faces/classic/") + faces[i], kBoard + 2 * i + 1,
                     {-0.05f, 0.05f, -0.001f});
  }
}

// Records the step both ways: b becomes a's right (or lower) neighbour and a becomes b's left (or
// upper) one. It appends, so a button can hold several neighbours in one direction, in the order
// of the calls.
void link(GenericButton& a, GenericButton& b, bool sideways) {
  (sideways ? a.tabbingRight : a.tabbingDown).emplace_back(&b);
  (sideways ? b.tabbingLeft : b.tabbingUp).emplace_back(&a);
}

// The presses are split between two handlers: play, continue, help, options and the social icons
// report to the screen controller, while about, more games and quit report to the board itself.
TitleBoardController& titleBoard(Scene& s, TitleScreenController& screen) {
  SceneObject& root = ui::object(s, std::string(names::kTitleBoard), nullptr, {0, kBoardAuthoredY, 0});
  auto& focus = root.addComponent<ButtonController>();
  auto& board = root.addComponent<TitleBoardController>();
  ui::pictureChild(s, root, "Logo", "ui/title_logo", kBoard, {0, 2.45f, 0});
  tileFan(s, root, {0, 0.3f, 0});

  // With a game in progress, "Continue" stands beside "Play" and carries it on.
  const bool inProgress = GameInProgress::savedLevel(static_cast<int>(BoardsLoader::gameBoards().size())) > 0;
  const Vec3 playAlone{0, -1.45f, -0.1f};
  constexpr float kPlayAloneScale = 1.05f;
  // Alone, Play is centred at scale 1.05 with the "continue" icon. With a game in progress it
  // moves left, shrinks to 0.82 and takes the "next" icon, since the "continue" icon then belongs
  // to the other button.
  auto& play = ui::dialogButton<RubberButton>(
      s, std::string(names::kPlayButton), root, inProgress ? Vec3{-1.75f, -1.45f, -0.1f} : playAlone,
      inProgress ? 0.82f : kPlayAloneScale, "gold", inProgress ? "next" : "continue", Texts::get("title.play"),
      kButtons, &screen);
  board.playButton = &play;
  // The lone position and scale are handed over in both cases, so the board knows them even when
  // Play was built beside Continue.
  board.playAlonePosition = playAlone;
  board.playAloneScale = kPlayAloneScale;
  // Stays null without a game in progress, so each later use has to be guarded.
  RubberButton* carryOn = nullptr;
  if (inProgress)
    carryOn =
        &ui::dialogButton<RubberButton>(s, std::string(names::kContinueGameButton), root, {1.75f, -1.45f, -0.1f}, 0.82f,
                                        "green", "continue", Texts::get("title.continue"), kButtons, &screen);
  auto& help = ui::dialogButton<RubberButton>(s, std::string(names::kHelpButton), root, {-2.1f, -2.85f, -0.1f}, 0.8f,
                                              "blue", "help", Texts::get("title.how_to_play"), kButtons, &screen);
  auto& info = ui::dialogButton<InfoButton>(s, std::string(names::kInfoIcon), root, {2.1f, -2.85f, -0.1f}, 0.8f,
                                            "green", "info", Texts::get("title.about"), kButtons, &board);
  auto& more = ui::dialogButton<RubberButton>(s, std::string(names::kMoreGamesButton), root, {0, -3.75f, -0.1f}, 0.6f,
                                              "blue", "next", Texts::get("title.more_games"), kButtons, &board);
  // The makers' social pages: a speech bubble for the one of short posts, joined dots for the one
  // of friends' pages; not the help's question mark, which already means "How to play".
  struct Social {
    std::string_view name;
    float x;
    const char* icon;
  };
  for (const Social& page : {Social{names::kTwitterIcon, -2.6f, "chat"}, Social{names::kFacebookIcon, 2.6f, "share"}}) {
    auto& social = ui::iconButton<RubberButton>(s, std::string(page.name), &root, {page.x, -3.75f, -0.1f}, page.icon,
                                                {0.9f, 0.9f}, kButtons);
    social.mButtonHandler = &screen;
  }
  // The corner icons: the layout puts them in the safe area's top corners.
  auto& options = ui::iconButton<RubberButton>(s, std::string(names::kOptionsIcon), &root, {-7, 4.3f, -0.1f}, "options",
                                               {0.9f, 0.9f}, kButtons);
  options.mButtonHandler = &screen;
  auto& quit = ui::iconButton<RubberButton>(s, std::string(names::kQuitIcon), &root, {7, 4.3f, -0.1f}, "quit",
                                            {0.9f, 0.9f}, kButtons);
  quit.mButtonHandler = &board;

  // The social icons are left out here and get no links below, so they take no part in the tabbing
  // order set up here.
  for (GenericButton* b : std::initializer_list<GenericButton*>{&play, &help, &info, &more, &options, &quit})
    focus.listOfButtons.emplace_back(b);
  // This block must come before the general links, because they append. Continue then stands first
  // wherever it shares a list with Play: info.tabbingUp becomes Continue, Play; play.tabbingRight
  // becomes Continue, About; the corner icons lead down to Continue, then Play.
  if (carryOn) {
    board.continueButton = carryOn;
    focus.listOfButtons.emplace_back(carryOn);
    link(play, *carryOn, true);
    link(*carryOn, info, false);
    options.tabbingDown.emplace_back(carryOn);
    quit.tabbingDown.emplace_back(carryOn);
    // Up from Continue leads to the right corner icon, as up from Play leads to the left one.
    carryOn->tabbingUp.emplace_back(&quit);
  }
  // Play has two neighbours below, help first and then about; both of those lead down to more
  // games, which in turn lists both above it.
  link(play, help, false);
  link(play, info, false);
  link(help, info, true);
  link(help, more, false);
  link(info, more, false);
  link(options, quit, true);
  options.tabbingDown.emplace_back(&play);
  quit.tabbingDown.emplace_back(&play);
  play.tabbingUp.emplace_back(&options);
  // One-way steps to the buttons diagonally below: help and about do not get Play as a sideways
  // neighbour in return.
  play.tabbingLeft.emplace_back(&help);
  play.tabbingRight.emplace_back(&info);
  // The first focus is Continue when there is a game to carry on, otherwise Play. The focus
  // controller and the board must be given the same button.
  focus.activeButton = carryOn ? carryOn : &play;
  board.activeButton = carryOn ? carryOn : &play;
  // Comes after all children are made, so that the whole tree is there to receive the layer.
  ui::setLayerTree(root, ui::kGuiLayer);
  return board;
}

// y is the caller's cursor, taken by reference: each credit moves it down by 0.37, so whatever is
// written next continues below the last row. An empty list leaves it unchanged.
void creditRows(Scene& s, SceneObject& parent, const std::vector<Credit>& credits, float& y) {
  for (const Credit& c : credits) {
    // Three columns per credit: what it is (bold), its use and its licence. The braced list needs
    // one common tuple type, which is why c.what is turned into a std::string.
    for (auto [text, x, bold] : {std::tuple{std::string(c.what), -4.75f, true}, std::tuple{c.use, -1.35f, false},
                                 std::tuple{c.licence, 1.85f, false}}) {
      SceneObject& o = ui::textChild(s, parent, "Credit", text, {x, y, -0.01f}, 0.27f, colour::kInk, kBoard + 2, bold);
      auto* t = o.getComponent<TextMesh>();
      // Anchored at the left, so x is the column's edge and entries of different length line up.
      t->anchor = TextMesh::Anchor::MiddleLeft;
      t->alignment = TextMesh::Alignment::Left;
    }
    y -= 0.37f;
  }
}

InfoBoardController& infoBoard(Scene& s) {
  SceneObject& root = ui::object(s, std::string(names::kInfoBoard), nullptr, {0, -11, -0.5f});
  ui::picture(root, "ui/panel_large", kBoard);
  root.addComponent<BoxCollider2D>().size = {11, 7.5f};
  auto& focus = root.addComponent<ButtonController>();
  auto& board = root.addComponent<InfoBoardController>();
  ui::textChild(s, root, "Title", gameName(), {0, 2.85f, -0.01f}, 0.6f, colour::kJadeInk, kBoard + 2, true);
  ui::textChild(s, root, "Version", Texts::format("about.version", {{"version", gameVersion()}}), {0, 2.3f, -0.01f},
                0.3f, colour::kInk, kBoard + 2);
  // Cursor for the two credit sections. A heading takes 0.45, a credit 0.37 and the gap after a
  // section 0.15: with two font credits the second heading stands at 1.7 - 0.45 - 0.74 - 0.15 =
  // 0.36.
  float y = 1.7f;
  for (auto [heading, credits] :
       {std::pair{"about.fonts", fontCredits()}, std::pair{"about.made_with", libraryCredits()}}) {
    ui::textChild(s, root, "Heading", Texts::get(heading), {0, y, -0.01f}, 0.36f, colour::kJadeInk, kBoard + 2, true);
    y -= 0.45f;
    creditRows(s, root, credits, y);
    y -= 0.15f;
  }
  auto& home = ui::iconButton<InfoButton>(s, std::string(names::kHomeButton), &root, {4.85f, 3.2f, -0.1f}, "back",
                                          {0.9f, 0.9f}, kBoard + 4);
  home.mButtonHandler = &board;
  // The back button is the one focusable button of this board, so it is also the active one in
  // both controllers.
  focus.listOfButtons.emplace_back(&home);
  focus.activeButton = &home;
  board.activeButton = &home;
  ui::setLayerTree(root, ui::kGuiLayer);
  return board;
}

// The room the layout leaves between the corner icons and the sides of the safe area.
void horizontalPadding(Scene& s) {
  SceneObject& o = ui::object(s, std::string(names::kHorizontalPadding), nullptr, {0, -20, 0});
  auto& box = o.addComponent<BoxCollider2D>();
  box.size = {0.3f, 0.3f};
  // The box serves as a measure: its size can be read while, switched off, it takes part in no hit
  // test.
  box.setEnabled(false);
}

void fader(Scene& s) {
  SceneObject& o = ui::object(s, std::string(names::kFader), nullptr, {0, 0, -3});
  auto& q = o.addComponent<QuadRenderer>();
  // Far wider than it is high, so that very wide windows are covered too.
  q.size = {80, 14};
  q.material.color = {0.02f, 0.05f, 0.04f, 1};
  // Far above the title's boards and buttons, which stay near 20 and 40.
  q.sortingOrder = 950;
  o.addComponent<SpriteFader>();
  ui::setLayerTree(o, stage::kMenuLayer);
}

}  // namespace

void buildTitleScene(Scene& s) {
  // Lives until the end of the function, so everything below is created inside the build scope.
  Scene::BuildScope build(s);
  stage::backgroundAndCamera(s);
  stage::guiCamera(s);
  SceneObject& screenObject = s.createObject("ScreenController");
  // The title's boards answer the back key when no window over them does (the consent question).
  ui::inputLayer(screenObject, ui::input_rank::kBoard, false, true);
  // Created before the boards, because the title board and the options board are given it as the
  // handler of their buttons.
  auto& screen = screenObject.addComponent<TitleScreenController>();
  screen.musicAudioClip = Assets::music("title1");
  screen.musicAudioClip2 = Assets::music("title2");
  const ServiceSettings& settings = ServiceSettings::current();
  screen.twitterPageAddress = settings.twitterUrl;
  screen.facebookPageAddress = settings.facebookUrl;
  screen.moreGamesPageAddress = settings.moreGamesUrl;
  titleBoard(s, screen);
  buildOptionsBoard(s, &screen);
  infoBoard(s);
  s.instantiate(helpPageTemplate());
  horizontalPadding(s);
  MenuLayerOptions menu;
  menu.consentQuestion = true;
  buildMenuLayer(s, menu);
  fader(s);
}

}  // namespace mahjong::content
