// The menu layer's consent question: two confirm dialogs of the scene, its own choice state, the
// show check only without a stored choice, and the component staying after the answer.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/net/OfflineHttpClient.h"
#include "platform/render/Renderer.h"
#include "services/GDPREvent.h"
#include "services/ads/ServiceSettings.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace mahjong;

namespace {

// The menu layer's confirm dialog as GDPREvent sees it: shown and hidden by name.
class FakeConfirmDialog : public Component {
  ENGINE_COMPONENT(FakeConfirmDialog)

 public:
  FakeConfirmDialog() {
    addReceiver<&FakeConfirmDialog::Show>("Show");
    addReceiver<&FakeConfirmDialog::Hide>("Hide");
  }
  bool shown = false;
  void Show() { shown = true; }
  void Hide() { shown = false; }
};

constexpr const char* kUrl = "https://example.org/gdpr/orchid_tiles_2.xml";

class GDPREventTest : public testsupport::SceneTest {
 protected:
  GDPREventTest() {
    auto client = std::make_unique<OfflineHttpClient>();
    http = client.get();
    engine().setHttpClient(std::move(client));
    ServiceSettings s;
    s.menuConsentWordingUrl = kUrl;
    ServiceSettings::set(s);
    // Both dialogs stand in the scene before `start()` adds the component. Their texts begin as
    // "template", which lets a test tell the scene's own wording from a downloaded one.
    for (int i = 0; i < 2; ++i) {
      SceneObject& d = scene().createObject(i == 0 ? "GDPRDialog1" : "GDPRDialog2");
      for (const char* child : {"TitleText", "Text"})
        scene().createObject(child, &d).addComponent<TextMesh>().text = "template";
      (i == 0 ? one : two) = &d.addComponent<FakeConfirmDialog>();
    }
  }
  GDPREvent& start() {
    auto& e = scene().createObject("GDPREvent").addComponent<GDPREvent>();
    // 1.5 s covers the one second between the wording's arrival and the question, with half a
    // second to spare.
    advance(1.5);
    return e;
  }
  std::string text(const char* path) { return scene().find(path)->getComponent<TextMesh>()->text; }

  OfflineHttpClient* http = nullptr;
  FakeConfirmDialog *one = nullptr, *two = nullptr;
};

// The spaces around the title check that it is trimmed on its way to the panel. `yesText` and
// `noText` are left out, and the question still appears without them.
const char* kDocument =
    "<g><titleText> Menu title </titleText><text1>Menu question</text1><text2>Menu answer</text2>"
    "<enableCheck>yes</enableCheck></g>";

}  // namespace

TEST_F(GDPREventTest, WithoutAChoiceTheQuestionShowsASecondAfterTheWordingAndNoThenAgreeStoresNpa) {
  http->setReply(kUrl, {200, kDocument});
  GDPREvent& e = start();
  ASSERT_EQ(http->requests().size(), 1u);
  EXPECT_TRUE(http->requests()[0].headers.empty()) << "the menu layer asks without extra headers";
  EXPECT_EQ(http->requests()[0].timeoutSeconds, 0);
  EXPECT_TRUE(one->shown);
  EXPECT_TRUE(GDPREvent::isVisible);
  EXPECT_EQ(text("GDPRDialog1/TitleText"), "Menu title");
  EXPECT_EQ(text("GDPRDialog2/Text"), "Menu answer");
  // The answers are given by calling the handlers, since the fake dialogs have no buttons to tap.
  e.OnGDPRNo();
  EXPECT_FALSE(one->shown);
  EXPECT_TRUE(two->shown);
  e.OnGDPR2Back();
  EXPECT_TRUE(one->shown);
  e.OnGDPRNo();
  e.OnGDPR2Agree();
  EXPECT_EQ(store().getString("GDPR_npa"), "npa");
  advance(1.1);
  EXPECT_FALSE(GDPREvent::isVisible);
  EXPECT_TRUE(scene().find("GDPREvent")) << "the component stays";
}

TEST_F(GDPREventTest, TheWordingsRequestEndsWithTheSceneThatMadeIt) {
  // A silent server: six visits to the title must not leave six requests open.
  http->setReply(kUrl, {200, kDocument, /*delaySeconds=*/3600});
  // The request list grows by one with each visit, while `isBusy` has to fall back to false. With
  // a reply due after 3600 s, only the end of the scene's object can end the request.
  for (int visit = 0; visit < 3; ++visit) {
    GDPREvent& e = start();
    ASSERT_EQ(http->requests().size(), static_cast<size_t>(visit + 1));
    EXPECT_TRUE(http->isBusy()) << "the wording is awaited while the scene stands";
    scene().destroy(e.gameObject());
    advance(0.1);
    EXPECT_FALSE(http->isBusy()) << "visit " << visit << ": its request went with it";
  }
}

TEST_F(GDPREventTest, AStoredChoiceOrAnUnreadableWordingKeepsTheQuestionAway) {
  struct Case {
    const char* what;
    const char* stored;
    OfflineHttpClient::Reply reply;
  };
  const Case cases[] = {
      {"a stored choice", "pa", {200, kDocument}},
      {"malformed XML", nullptr, {200, "<g><titleText>x</g>"}},
      {"no enableCheck", nullptr, {200, "<g><titleText>x</titleText><text1>y</text1><text2>z</text2></g>"}},
      {"switched off",
       nullptr,
       {200, "<g><titleText>x</titleText><text1>y</text1><text2>z</text2><enableCheck>no</enableCheck></g>"}},
  };
  // All cases share one scene and one store, so each round sets or deletes the choice, replaces
  // the reply and removes its component. Otherwise "pa" from the first case would keep the
  // question away in the others and hide what they test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored) {
      store().setString("GDPR_npa", c.stored);
    } else {
      store().deleteKey("GDPR_npa");
    }
    http->setReply(kUrl, c.reply);
    Log::Capture log;
    GDPREvent& e = start();
    EXPECT_FALSE(one->shown);
    EXPECT_FALSE(GDPREvent::isVisible);
    scene().destroy(e.gameObject());
    // A frame passes after the destruction, before the next case adds another `GDPREvent`.
    step();
  }
}

TEST_F(GDPREventTest, WithoutTheNetworkTheQuestionIsAskedWithTheScenesWording) {
  // No reply is set, so the download itself fails. That differs from a document that arrives but
  // cannot be read: here the question is asked with the old texts, there it is held back.
  GDPREvent& e = start();
  EXPECT_TRUE(one->shown);
  EXPECT_EQ(text("GDPRDialog1/TitleText"), "template");
  e.OnGDPRYes();
  EXPECT_EQ(store().getString("GDPR_npa"), "pa");
  EXPECT_TRUE(e.playerHasMadeChoice);
}
