// The debug log's sinks and value formatting.
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>

namespace engine {

namespace {
// Every line written to the log passes through Log::writeLine, which adds the level's prefix and
// hands the result to standard error, the open file and the live captures. All of them share the
// single LogState below. Values become text beforehand through the appendLogValue overloads. File
// size is counted in memory rather than asked of the system, so whatever writes to the file must
// also add to that count.
struct LogState {
  FILE* file = nullptr;
  std::string path;
  size_t written = 0;   // bytes in the file now
  size_t maxBytes = 0;  // 0: no limit
  bool toStderr = true;
  LogLevel consoleLevel = LogLevel::Debug;
  // Not owned: each Capture enters itself on construction and leaves on destruction.
  std::vector<Log::Capture*> captures;
};
// Built on first use, so static initialisers elsewhere can log before main.
LogState& state() {
  static LogState s;
  return s;
}

template <class F>
void appendFloat(std::string& out, F v) {
  // The shortest round-trip form of a float or double fits easily. to_chars writes no terminator,
  // so res.ptr marks the end; 0.1f gives "0.1".
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}
}  // namespace

namespace detail {
void appendLogValue(std::string& out, bool v) {
  out += v ? "True" : "False";
}
void appendLogValue(std::string& out, float v) {
  appendFloat(out, v);
}
void appendLogValue(std::string& out, double v) {
  appendFloat(out, v);
}
// Appending a null pointer to a string is undefined, hence the substitute word.
void appendLogValue(std::string& out, const char* v) {
  out += v ? v : "null";
}
void appendLogValue(std::string& out, std::string_view v) {
  out += v;
}
}  // namespace detail

void Log::writeLine(LogLevel level, std::string_view text) {
  LogState& s = state();
  std::string prefixed;
  std::string_view line = text;
  if (level != LogLevel::Debug) {
    prefixed = level == LogLevel::Error ? "error: " : "warning: ";
    prefixed += text;
    // The view now points into prefixed, which is why that string is declared outside this block.
    line = prefixed;
  }
  if (s.toStderr && level >= s.consoleLevel) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    // The 1 is the newline. With a limit of 100 and 90 bytes written, a 9-byte line still fits and
    // a 10-byte line rotates. An empty file is never rotated, so an overlong line is written
    // whole.
    if (s.maxBytes && s.written + line.size() + 1 > s.maxBytes && s.written > 0) rotate();
    // Checked again because rotate() leaves the file null when it cannot reopen it.
    if (s.file) {
      std::fwrite(line.data(), 1, line.size(), s.file);
      std::fputc('\n', s.file);
      s.written += line.size() + 1;
    }
  }
  for (Capture* c : s.captures) c->lines_.emplace_back(line);
}

bool Log::open(const std::string& path, bool truncate) {
  // Must come before the rename, since the path may be the file that is open now.
  close();
  LogState& s = state();
  // A fresh log keeps the one before it beside it, as the rotation does.
  if (truncate) std::rename(path.c_str(), (path + kEarlierSuffix).c_str());
  s.file = std::fopen(path.c_str(), truncate ? "w" : "a");
  if (!s.file) {
    std::fprintf(stderr, "Log::open could not open %s\n", path.c_str());
    return false;
  }
  s.path = path;
  // An appended file starts from its present size. ftell returns -1 on failure, which would turn
  // into a huge size_t without the max.
  s.written = static_cast<size_t>(std::max(0L, std::ftell(s.file)));
  // Line-buffered so that a crash or a kill still leaves every line written so far.
  std::setvbuf(s.file, nullptr, _IOLBF, 0);
  return true;
}

// Needs an open file. If reopening fails, file logging stops until the next open(), while the
// other sinks go on.
void Log::rotate() {
  LogState& s = state();
  std::fclose(s.file);
  std::rename(s.path.c_str(), (s.path + kEarlierSuffix).c_str());
  s.file = std::fopen(s.path.c_str(), "w");
  s.written = 0;
  if (!s.file) return;
  std::setvbuf(s.file, nullptr, _IOLBF, 0);
  const std::string note = "Log: continued from " + s.path + kEarlierSuffix;
  std::fwrite(note.data(), 1, note.size(), s.file);
  std::fputc('\n', s.file);
  // The note bypasses writeLine, so its bytes are counted here.
  s.written = note.size() + 1;
}

void Log::setMaxFileBytes(size_t bytes) {
  state().maxBytes = bytes;
}

void Log::close() {
  if (state().file) std::fclose(state().file);
  state().file = nullptr;
  state().path.clear();
  state().written = 0;
}

void Log::setStandardError(bool on) {
  state().toStderr = on;
}
void Log::setConsoleLevel(LogLevel lowest) {
  state().consoleLevel = lowest;
}

Log::Capture::Capture() {
  state().captures.push_back(this);
}
Log::Capture::~Capture() {
  auto& v = state().captures;
  // Removed by address, so captures may end in any order.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Log::Capture::contains(std::string_view fragment) const {
  return count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
size_t Log::Capture::count(std::string_view fragment) const {
  return static_cast<size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

}  // namespace engine
