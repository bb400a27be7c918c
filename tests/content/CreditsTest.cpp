// About names every library the game is built with: each module the build asks pkg-config for
// (cmake/Dependencies.cmake) is in the acknowledgements, except the ones only the build uses
// (libogg comes with libvorbis and is named beside it).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "content/HelpTexts.h"

namespace {
bool credited(const std::string& name) {
  for (const auto& c : mahjong::content::libraryCredits())
    if (name == c.what) return true;
  return false;
}
}  // namespace

TEST(CreditsTest, EveryLibraryTheGameIsBuiltWithIsAcknowledged) {
  // The credit's name of each pkg-config module; empty: a module of the build only.
  const std::map<std::string, std::string> creditOf = {
      {"sdl2", "SDL2"},         {"SDL2_image", "SDL2_image"},
      {"SDL2_ttf", "SDL2_ttf"}, {"openal", "OpenAL Soft"},
      {"sqlite3", "SQLite"},    {"libcurl", "libcurl"},
      {"pugixml", "pugixml"},   {"vorbisfile", "libvorbis"},
      {"vorbisenc", ""},        {"vorbis", ""},
      {"ogg", "libvorbis"},
  };
  std::ifstream in(std::string(MAHJONG_TEST_SOURCE_DIR) + "/../cmake/Dependencies.cmake");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string cmake = text.str();
  const std::regex call(R"(pkg_check_modules\(\w+ REQUIRED (?:IMPORTED_TARGET )?([^)]*)\))");
  int modules = 0;
  for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), call); it != std::sregex_iterator(); ++it) {
    std::istringstream names((*it)[1].str());
    for (std::string name; names >> name;) {
      ++modules;
      SCOPED_TRACE(name);
      auto found = creditOf.find(name);
      ASSERT_NE(found, creditOf.end()) << "a new library: add it to libraryCredits() and to this table";
      if (!found->second.empty()) {
        EXPECT_TRUE(credited(found->second)) << found->second << " is not in About";
      }
    }
  }
  EXPECT_GE(modules, 9);
}
