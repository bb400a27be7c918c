// The debug log: plain text lines made by concatenating values.
//
//   engine::Log::write("GameScreenController::Pause");            // a diagnostic line
//   engine::Log::write("globalSoundVolume=", volume);
//   engine::Log::warning("Assets: missing picture ", name);       // something went wrong; play goes on
//   engine::Log::error("KeyValueStore: cannot write ", path);     // the player loses something
//
// Every line goes to the log file (see Log::open) and to captures. Standard error shows only the
// lines at or above the console level, so a player's terminal stays quiet while the file keeps
// the whole story; the game lowers the level for --verbose. Warnings and errors carry a
// "warning: " or "error: " prefix in every sink. Booleans print as True/False and floats in their
// shortest form, so log lines read the same on every machine. Tests capture with Log::Capture.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
void appendLogValue(std::string& out, bool v);
void appendLogValue(std::string& out, float v);
void appendLogValue(std::string& out, double v);
void appendLogValue(std::string& out, const char* v);
void appendLogValue(std::string& out, std::string_view v);
inline void appendLogValue(std::string& out, const std::string& v) {
  out += v;
}
inline void appendLogValue(std::string& out, char v) {
  out += v;
}
template <class T>
void appendLogValue(std::string& out, const T& v) {
  std::ostringstream os;
  os << v;
  out += os.str();
}
}  // namespace detail

enum class LogLevel { Debug, Warning, Error };

class Log {
 public:
  // Writes one diagnostic line made of all the values, concatenated.
  template <class... Args>
  static void write(const Args&... args) {
    writeLine(LogLevel::Debug, concat(args...));
  }
  // Something went wrong and the game goes on (a missing picture, a refused file).
  template <class... Args>
  static void warning(const Args&... args) {
    writeLine(LogLevel::Warning, concat(args...));
  }
  // Something the player loses or must act on (progress that cannot be saved).
  template <class... Args>
  static void error(const Args&... args) {
    writeLine(LogLevel::Error, concat(args...));
  }
  static void writeLine(std::string_view line) { writeLine(LogLevel::Debug, line); }
  static void writeLine(LogLevel level, std::string_view line);

  // Where lines go. Standard error is on by default, showing every level until the console level
  // is raised; a file is added with open() and always gets every line.
  // Adds a log file (replacing an earlier one); false, with a line on stderr, when it cannot.
  // `truncate` starts the file afresh and keeps the one it replaces as FILE.1.
  static bool open(const std::string& path, bool truncate = false);
  static void close();
  // A file about to grow past this many bytes becomes FILE.1 (replacing an earlier one) and the
  // log goes on in a new FILE, so a long run keeps at most twice this; 0 (the default): no limit.
  static void setMaxFileBytes(size_t bytes);
  static constexpr const char* kEarlierSuffix = ".1";
  static void setStandardError(bool on);
  static void setConsoleLevel(LogLevel lowest);

  // Collects every line written while it lives (nested captures each see every line).
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

   private:
    friend class Log;
    std::vector<std::string> lines_;
  };

 private:
  static void rotate();
  template <class... Args>
  static std::string concat(const Args&... args) {
    std::string line;
    (detail::appendLogValue(line, args), ...);
    return line;
  }
};

}  // namespace engine
