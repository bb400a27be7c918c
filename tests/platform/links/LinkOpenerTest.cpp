// Opening pages: which addresses are opened, and the system browser started without a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/device/Device.h"
#include "platform/links/RecordingLinkOpener.h"
#include "platform/links/SystemBrowserLinkOpener.h"
#include "support/SceneTest.h"

using namespace engine;

TEST(LinkOpener, OnlyWebAddressesWithAHostAndStoreAddressesAreOpened) {
  struct Case {
    std::string url;
    bool allowed;
  };
  // The refused rows cover other schemes, a missing scheme, a missing host, a store address
  // without its slashes, spaces and line breaks, a leading dash, and length. The last row is 20
  // characters over the limit, since the prefix is added to kMaxLength letters.
  const Case cases[] = {
      {"https://example.org/links/policy.html", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"market://details?id=org.example.mahjong", true},
      {"", false},
      {"example.org", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"mailto:a@example.org", false},
      {"http://", false},
      {"https:///nohost", false},
      {"market:details", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"-https://example.org", false},
      {"https://example.org/" + std::string(LinkOpener::kMaxLength, 'a'), false},
  };
  for (const Case& c : cases) {
    std::string why;
    // The address is cut to 60 characters in the failure message because the over-long row would
    // flood the output.
    EXPECT_EQ(LinkOpener::isAllowed(c.url, &why), c.allowed) << c.url.substr(0, 60);
    // A reason must be given exactly when the address is refused, so an allowed address leaves the
    // string empty.
    EXPECT_EQ(why.empty(), c.allowed) << c.url.substr(0, 60);
  }
}

class LinkOpenerSceneTest : public testsupport::SceneTest {};

TEST_F(LinkOpenerSceneTest, HeadlessRunsRecordTheAddressesAndTheDeviceOpensThroughTheCheck) {
  RecordingLinkOpener& links = RecordingLinkOpener::install();
  EXPECT_TRUE(Device::openUrl("https://example.org/a"));
  EXPECT_FALSE(Device::openUrl("file:///etc/passwd"));
  EXPECT_FALSE(LinkOpener::open("javascript:alert(1)"));
  // Three addresses were asked for through two entry points and one was recorded, so the check
  // comes before the opener on both paths.
  EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://example.org/a"}));
}

// A stand-in for xdg-open on the PATH that writes down the arguments it was given.
class FakeBrowserTest : public testsupport::SceneTest {
 protected:
  // Puts a script with the browser program's name in a directory of its own and sets that
  // directory first on the PATH, so a lookup by name finds the script before any real program.
  FakeBrowserTest() {
    dir = std::filesystem::temp_directory_path() / ("mahjong-links-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path program = dir / SystemBrowserLinkOpener::kProgram;
    // The script writes the argument count and the first argument to a temporary file and then
    // renames it. The rename makes "args" appear complete, so waitForArgs cannot read it half
    // written.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (dir / "args").string() << ".tmp\"\n"
                           << "mv \"" << (dir / "args").string() << ".tmp\" \"" << (dir / "args").string() << "\"\n";
    ::chmod(program.c_str(), 0755);
    // getenv returns null when the variable is not set, and a std::string must not be built from
    // null.
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  }
  ~FakeBrowserTest() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(dir);
  }
  // The program runs as a process of its own, so its file may appear after open has returned. This
  // looks every 10 ms, up to 500 times (about 5 s). If the file never comes, the result is empty
  // and the caller's comparison fails.
  std::string waitForArgs() {
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "args"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "args");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path dir;
  std::string oldPath;
};

TEST_F(FakeBrowserTest, TheBrowserGetsTheAddressAsItsOneArgumentAndNoShellReadsIt) {
  LinkOpener::setCurrent(std::make_unique<SystemBrowserLinkOpener>());
  const std::string marker = (dir / "pwned").string();
  // A shell would run both the $(...) and the backtick part and create the marker file. ${IFS}
  // takes the place of a space, because an address with a real space is refused before it gets to
  // the browser.
  const std::string url = "https://example.org/?q=$(touch${IFS}" + marker + ")&x=`touch${IFS}" + marker + "`;touch";
  ASSERT_TRUE(LinkOpener::open(url));
  // The leading 1 is the argument count: the address arrived whole, neither split nor joined by
  // other arguments.
  EXPECT_EQ(waitForArgs(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}
