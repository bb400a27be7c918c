// The debug log: plain text lines made by concatenating values, with no levels.
//
//   engine::Log::write("GameScreenController::Pause");
//   engine::Log::write("globalSoundVolume=", volume);
//
// Lines go to standard error and/or a file (see Log::open). Booleans print as True/False and
// floats in their shortest form, so log lines read the same on every machine. Tests can capture
// the log with Log::Capture.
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

class Log {
 public:
  // Writes one line made of all the values, concatenated.
  template <class... Args>
  static void write(const Args&... args) {
    std::string line;
    (detail::appendLogValue(line, args), ...);
    writeLine(line);
  }
  static void writeLine(std::string_view line);

  // Where lines go. Standard error is on by default; a file is added with open().
  // Adds a log file (replacing an earlier one); false, with a line on stderr, when it cannot.
  static bool open(const std::string& path, bool truncate = false);
  static void close();
  static void setStandardError(bool on);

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
};

}  // namespace engine
