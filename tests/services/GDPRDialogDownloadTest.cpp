// The consent dialog's wording, downloaded over real sockets with real libcurl from a server the
// test starts: a good document, HTTP errors, a dead port, a slow server, a reply of megabytes,
// malformed XML, missing elements, white space, a DTD, and a document that switches it off.
#include <gtest/gtest.h>

#include <chrono>

#include "content/GDPRDialogTemplate.h"
#include "content/ServiceObjects.h"
#include "platform/Engine.h"
#include "platform/backends/curl/CurlHttpClient.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "services/GDPRDialogController.h"
#include "services/ads/ServiceSettings.h"
#include "support/LocalHttpServer.h"
#include "support/RealClockBackend.h"
#include "support/UiScene.h"
#include "text/Texts.h"

using namespace engine;
using namespace mahjong;
using content::GDPRDialogTexts;
using testsupport::LocalHttpServer;

namespace {

// The texts sit inside a dialog element here, while later documents put them directly under the
// root; both forms are read.
const char* kGoodDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gdpr><dialog><titleText>Ads and you</titleText><text1>May we show you ads that suit you?</text1>"
    "<text2>Then the ads will not use your data.</text2><yesText>Sure</yesText><noText>Rather not</noText>"
    "<enableCheck>yes</enableCheck></dialog></gdpr>";

// A running game on the wall clock, with libcurl for its web requests.
class ConsentDownloadTest : public ::testing::Test {
 protected:
  ConsentDownloadTest() {
    EngineConfig config;
    // The time-outs and the sockets run in real time, so the engine's clock has to do the same.
    config.backend = std::make_unique<testsupport::RealClockBackend>();
    config.http = std::make_unique<curl::CurlHttpClient>();
    config.seed = 1;
    engine_ = std::make_unique<Engine>(std::move(config));
    // Failed downloads are expected here, so the log is kept off the console; the destructor turns
    // it on again.
    Log::setStandardError(false);
    Application::setTargetFrameRate(60);
    SceneLoader::registerScene("Empty", [](Scene& s) { testsupport::makeMainCamera(s); });
    SceneLoader::loadNow("Empty");
    content::registerServiceTemplates();
  }
  ~ConsentDownloadTest() override {
    // The engine, and with it the web client, goes before the server, which is a member and is
    // destroyed only after this body has run.
    engine_.reset();
    SceneLoader::clearRegistry();
    Log::setStandardError(true);
  }

  // Opens the dialog on `url` as a first launch does; returns how long (real time) it took to
  // show, or a negative number when it has not shown within `patience` seconds.
  double openAndWaitForIt(const std::string& url, double patience = 5) {
    ServiceSettings s;
    s.consentWordingUrl = url;
    // The address must be set before the dialog is created, since creating it is what leads to the
    // download.
    ServiceSettings::set(s);
    const double start = Time::realtimeSinceStartup();
    controller = GDPRDialogController::CreateInstance(false);
    while (Time::realtimeSinceStartup() - start < patience) {
      engine_->frame();
      ++frames;
      // Checked after each frame, so the time returned is exact to about one frame.
      if (GDPRDialogController::isVisible) return Time::realtimeSinceStartup() - start;
    }
    // Callers tell the two outcomes apart by the sign: 0 or more means that the dialog showed.
    return -1;
  }
  std::string text(const char* path) const {
    SceneObject* root = SceneLoader::activeScene().find(GDPRDialogController::kTemplateName);
    SceneObject* o = root ? root->find(path) : nullptr;
    auto* mesh = o ? o->getComponent<TextMesh>() : nullptr;
    // The marker tells a missing object or text component from a text that is empty.
    return mesh ? mesh->text : "<none>";
  }

  std::unique_ptr<Engine> engine_;
  LocalHttpServer server;
  GDPRDialogController* controller = nullptr;
  int frames = 0;
};

}  // namespace

TEST_F(ConsentDownloadTest, AGoodDocumentPutsItsWordingIntoBothPanels) {
  server.route("/gdpr/cst.xml", {200, kGoodDocument});
  ASSERT_GE(openAndWaitForIt(server.url("/gdpr/cst.xml")), 0);
  EXPECT_EQ(text("GDPRDialog1/TitleText"), "Ads and you");
  EXPECT_EQ(text("GDPRDialog1/Text"), "May we show you ads that suit you?");
  EXPECT_EQ(text("GDPRDialog1/YesButton/Text"), "Sure");
  EXPECT_EQ(text("GDPRDialog1/NoButton/Text"), "Rather not");
  EXPECT_EQ(text("GDPRDialog2/Text"), "Then the ads will not use your data.");
  // The second panel's explanation is also kept in the controller's static field, not only in the
  // panel.
  EXPECT_EQ(GDPRDialogController::text2, "Then the ads will not use your data.");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].headers.at("accept"), "*/*");
  EXPECT_EQ(server.requests()[0].headers.at("user-agent"), GDPRDialogController::kUserAgent);
}

TEST_F(ConsentDownloadTest, AnyFailedDownloadShowsTheTemplatesWording) {
  struct Case {
    const char* what;
    LocalHttpServer::Reply reply;
  };
  // Each reply has one thing wrong. The 404 and the 503 carry the good document, so the status
  // alone must turn them down. The long reply is the good document followed by 4 * 1024 * 1024 =
  // 4194304 spaces, which XML allows after the root, so only its size counts against it. The DTD
  // comes with all the elements in place.
  const Case cases[] = {
      {"a 404", {404, kGoodDocument}},
      {"a server error", {503, kGoodDocument}},
      {"a reply of several megabytes", {200, std::string(kGoodDocument) + std::string(4 * 1024 * 1024, ' ')}},
      {"malformed XML", {200, "<gdpr><titleText>Ads and you</gdpr>"}},
      {"a DTD",
       {200,
        "<?xml version=\"1.0\"?><!DOCTYPE gdpr [<!ENTITY t \"Ads and you\">]><gdpr><titleText>&t;"
        "</titleText><text1>x</text1><text2>y</text2><yesText>a</yesText><noText>b</noText>"
        "<enableCheck>yes</enableCheck></gdpr>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.route("/gdpr/cst.xml", c.reply);
    ASSERT_GE(openAndWaitForIt(server.url("/gdpr/cst.xml")), 0) << "shown all the same";
    EXPECT_EQ(text("GDPRDialog1/TitleText"), Texts::get(GDPRDialogTexts::kTitle));
    EXPECT_EQ(text("GDPRDialog1/Text"), Texts::get(GDPRDialogTexts::kQuestion));
    EXPECT_EQ(text("GDPRDialog2/Text"), Texts::get(GDPRDialogTexts::kExplanation));
    // The dialog is removed and a frame runs, so the next case opens a new one and does not read
    // this one's texts.
    controller->SelfDestruct();
    engine_->frame();
  }
}

// A port with nobody listening refuses at once, so the time measured is mostly the half-second
// pause. The upper bound of 1.5 s stays below the 2 s time-out, which shows that the failure was
// noticed without waiting for it.
TEST_F(ConsentDownloadTest, ADeadPortShowsTheDialogHalfASecondLater) {
  const double took = openAndWaitForIt(LocalHttpServer::deadUrl("/gdpr/cst.xml"));
  ASSERT_GE(took, 0);
  EXPECT_GE(took, 0.45);
  EXPECT_LT(took, 1.5);
  EXPECT_EQ(text("GDPRDialog1/TitleText"), Texts::get(GDPRDialogTexts::kTitle));
}

TEST_F(ConsentDownloadTest, ASlowServerIsGivenUpAfterTwoSecondsAndTheDialogShowsHalfASecondLater) {
  server.route("/gdpr/cst.xml", {200, kGoodDocument, 3.0});
  const double took = openAndWaitForIt(server.url("/gdpr/cst.xml"));
  ASSERT_GE(took, 0);
  // The expected time is 2 + 0.5 = 2.5 s. Waiting for the reply at 3 s and then pausing would give
  // 3.5 s, beyond the upper bound.
  EXPECT_GE(took, 2.3) << "the 2 s time-out, then 0.5 s";
  EXPECT_LT(took, 3.4) << "the reply at 3 s did not come in time";
  EXPECT_EQ(text("GDPRDialog1/TitleText"), Texts::get(GDPRDialogTexts::kTitle));
  // The frames went on all along: the download never held one up.
  EXPECT_GT(frames, 60);
}

// The check says "no", which would hide the dialog if the document were complete. Missing elements
// outweigh it, so the player is still asked, with a mix of downloaded and built-in wording.
TEST_F(ConsentDownloadTest, ADocumentWithoutSomeElementsKeepsTheTemplatesWordingForThoseAndShowsAllTheSame) {
  server.route(
      "/gdpr/cst.xml",
      {200, "<gdpr><titleText>Ads and you</titleText><yesText>Sure</yesText><enableCheck>no</enableCheck></gdpr>"});
  ASSERT_GE(openAndWaitForIt(server.url("/gdpr/cst.xml")), 0) << "a broken document asks anyway";
  EXPECT_EQ(text("GDPRDialog1/TitleText"), "Ads and you");
  EXPECT_EQ(text("GDPRDialog1/YesButton/Text"), "Sure");
  EXPECT_EQ(text("GDPRDialog1/Text"), Texts::get(GDPRDialogTexts::kQuestion));
  EXPECT_EQ(text("GDPRDialog1/NoButton/Text"), Texts::get(GDPRDialogTexts::kNo));
}

// The check element is padded too. It has to be trimmed before it is compared with "yes", or the
// dialog would not show and the first assertion would fail.
TEST_F(ConsentDownloadTest, WhiteSpaceAroundTheTextsDoesNotReachThePanels) {
  server.route("/gdpr/cst.xml",
               {200,
                "<gdpr>\n  <titleText>\n\t  Ads and you \t\n</titleText>\n"
                "  <text1>   One question.\r\n   </text1><text2>\n x </text2>"
                "<yesText> Sure </yesText><noText>\tNo\t</noText><enableCheck> yes </enableCheck></gdpr>"});
  ASSERT_GE(openAndWaitForIt(server.url("/gdpr/cst.xml")), 0);
  EXPECT_EQ(text("GDPRDialog1/TitleText"), "Ads and you");
  EXPECT_EQ(text("GDPRDialog1/Text"), "One question.");
  EXPECT_EQ(text("GDPRDialog1/NoButton/Text"), "No");
  EXPECT_EQ(text("GDPRDialog2/Text"), "x");
}

TEST_F(ConsentDownloadTest, AnEnableCheckOtherThanYesKeepsTheDialogHiddenAndSendsNoChoice) {
  std::string doc = kGoodDocument;
  // The 16 characters replaced are the 13 of the opening tag and the 3 of "yes". The comparison is
  // sensitive to case, so "YES" counts as a no.
  doc.replace(doc.find("<enableCheck>yes"), 16, "<enableCheck>YES");
  server.route("/gdpr/cst.xml", {200, doc});
  // A negative result is the success here. The server answers at once, so 1.5 s would have been
  // enough for the dialog to appear after its usual half-second pause.
  EXPECT_LT(openAndWaitForIt(server.url("/gdpr/cst.xml"), 1.5), 0);
  EXPECT_TRUE(GDPRDialogController::instance) << "it stays, hidden";
  EXPECT_EQ(text("GDPRDialog1/TitleText"), "Ads and you") << "the wording came all the same";
  // Staying hidden must not be recorded as an answer from the player.
  EXPECT_FALSE(engine_->store().hasKey(GDPRDialogController::kChoiceKey));
}
