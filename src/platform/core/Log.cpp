// The debug log's sinks and value formatting.
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>

namespace engine {

namespace {
struct LogState {
  FILE* file = nullptr;
  bool toStderr = true;
  LogLevel consoleLevel = LogLevel::Debug;
  std::vector<Log::Capture*> captures;
};
LogState& state() {
  static LogState s;
  return s;
}

template <class F>
void appendFloat(std::string& out, F v) {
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
    line = prefixed;
  }
  if (s.toStderr && level >= s.consoleLevel) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
  }
  for (Capture* c : s.captures) c->lines_.emplace_back(line);
}

bool Log::open(const std::string& path, bool truncate) {
  close();
  state().file = std::fopen(path.c_str(), truncate ? "w" : "a");
  if (!state().file) {
    std::fprintf(stderr, "Log::open could not open %s\n", path.c_str());
    return false;
  }
  // Line-buffered so that a crash or a kill still leaves every line written so far.
  std::setvbuf(state().file, nullptr, _IOLBF, 0);
  return true;
}

void Log::close() {
  if (state().file) std::fclose(state().file);
  state().file = nullptr;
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
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Log::Capture::contains(std::string_view fragment) const {
  return count(fragment) > 0;
}

size_t Log::Capture::count(std::string_view fragment) const {
  return static_cast<size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

}  // namespace engine
