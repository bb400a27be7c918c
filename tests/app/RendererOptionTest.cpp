// The --renderer option of the game's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

using mahjong::app::parseCommandLine;

// Runs parseCommandLine over a table of --renderer arguments and compares either the chosen
// renderer or the whole error message. No arguments at all give "auto", and names are
// case-sensitive, so "Software" is refused.
TEST(RendererOptionTest, NamesSoftwareOpenGlOrAutoAndRefusesAnythingElse) {
  struct Case {
    std::vector<std::string> args;
    std::string renderer;  // empty: refused with `error`
    std::string error;
  };
  const Case cases[] = {
      {{}, "auto", ""},
      {{"--renderer", "software"}, "software", ""},
      {{"--renderer", "opengl"}, "opengl", ""},
      {{"--renderer", "auto"}, "auto", ""},
      {{"--renderer", "vulkan"}, "", "--renderer needs software, opengl or auto, not 'vulkan'"},
      {{"--renderer", "Software"}, "", "--renderer needs software, opengl or auto, not 'Software'"},
      {{"--renderer"}, "", "--renderer needs software, opengl or auto"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto parsed = parseCommandLine(c.args, error);
    // An empty renderer marks a refusal, so an accepted row must name the value it expects.
    if (c.renderer.empty()) {
      EXPECT_FALSE(parsed) << c.error;
      EXPECT_EQ(error, c.error);
    } else {
      ASSERT_TRUE(parsed) << error;
      EXPECT_EQ(parsed->renderer, c.renderer);
    }
  }
}
