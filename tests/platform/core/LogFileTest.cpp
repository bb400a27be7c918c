// The log file: a long run keeps its newest lines in the file and the ones before in FILE.1, so
// the log never grows without bound; a fresh start keeps the previous run's log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using engine::Log;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> linesOf(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}
}  // namespace

TEST(LogFileTest, ALogAboutToPassItsLimitMovesToTheEarlierFileAndGoesOnInANewOne) {
  const fs::path dir = fs::temp_directory_path() / ("logtest-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "mahjong.log", earlier = dir / "mahjong.log.1";
  std::ofstream(file) << "the run before\n";

  constexpr size_t kLimit = 1000;
  Log::setStandardError(false);
  Log::setMaxFileBytes(kLimit);
  ASSERT_TRUE(Log::open(file.string(), /*truncate=*/true));
  EXPECT_EQ(linesOf(earlier), std::vector<std::string>{"the run before"}) << "a fresh start keeps the last run's log";
  const std::string filler(40, 'x');
  for (int i = 0; i < 200; ++i) Log::write("line ", i, " ", filler);
  Log::close();
  Log::setMaxFileBytes(0);
  Log::setStandardError(true);

  EXPECT_LE(fs::file_size(file), kLimit);
  EXPECT_LE(fs::file_size(earlier), kLimit);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "one earlier file, no more";
  // The newest lines, in order and whole, end the file; the earlier file ends where it begins.
  const auto now = linesOf(file), before = linesOf(earlier);
  ASSERT_GE(now.size(), 2u);
  EXPECT_EQ(now.front(), "Log: continued from " + earlier.string());
  EXPECT_EQ(now.back(), "line 199 " + filler);
  const std::string firstHere = now[1], lastBefore = before.back();
  EXPECT_EQ(std::stoi(firstHere.substr(5)), std::stoi(lastBefore.substr(5)) + 1);
  fs::remove_all(dir);
}
