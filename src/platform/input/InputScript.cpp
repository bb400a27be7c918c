// Parsing and playing input scripts.
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/render/Screen.h"

namespace engine {

namespace {
// Turns script text into timed input events and hands them to Input as the clock reaches them.
// load checks the file and gives its text to parse, which collects the actions of one line apart
// and adds them to the script only once the whole line is good. The first bad line ends parsing
// with a message and no script. The finished list is sorted by time, and pushDue and nextTime rely
// on that: both look at the entry at next_, which pushDue moves forward.
constexpr double kPressLength = 0.05;
// A script is a page of hand-written lines; anything bigger is not one, and reading it whole
// (a device such as /dev/zero never ends) would only eat memory.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

// Finite decimal numbers only: "nan", "inf", "0x10" and "1e999" are mistakes in a script.
bool toNumber(const std::string& token, double& out) {
  // The filter comes before strtod, which by itself would also take leading blanks, hexadecimal,
  // "nan" and "inf".
  if (token.empty() || token.find_first_not_of("0123456789.-+eE") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(token.c_str(), &end);
  // strtod stops at the first character it cannot use, so "1.5.2" ends early and is refused;
  // "1e999" is read to its end but comes out infinite.
  return end == token.c_str() + token.size() && std::isfinite(out);
}
// from_chars takes no plus sign or blanks and reports overflow, so "+1", "1.0" and "99999999999"
// are refused. A minus sign passes, so callers check the range themselves.
bool toWhole(const std::string& token, int& out) {
  auto r = std::from_chars(token.data(), token.data() + token.size(), out);
  return !token.empty() && r.ec == std::errc{} && r.ptr == token.data() + token.size();
}
}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // number is captured by reference, so the message names the line being read, counted from 1 with
  // blank and comment lines included.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    // The comment is cut before the split, so "1 tap 5 6#here" still ends in a clean 6.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::vector<std::string> tokens;
    {
      // Splitting on whitespace also drops the carriage return that a file with Windows line ends
      // leaves on each line.
      std::istringstream in(line);
      for (std::string token; in >> token;) tokens.push_back(token);
    }
    if (tokens.empty()) continue;
    size_t next = 0;
    // Each action takes what it needs from the tokens; one check at the end refuses leftovers
    // for every action alike.
    auto take = [&](std::string& out) {
      if (next >= tokens.size()) return false;
      out = tokens[next++];
      return true;
    };
    auto takeNumber = [&](double& out) {
      std::string token;
      return take(token) && toNumber(token, out);
    };
    auto takeWhole = [&](int& out) {
      std::string token;
      return take(token) && toWhole(token, out);
    };
    auto takePoint = [&](Vec2& p) {
      double x = 0, y = 0;
      if (!takeNumber(x) || !takeNumber(y)) return false;
      p = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    };
    double t = 0;
    std::string verb;
    if (!takeNumber(t)) return fail("expected a time in seconds");
    if (t < 0) return fail("time must not be negative");
    if (!take(verb)) return fail("expected an action after the time");
    std::vector<Action> parsed;
    auto add = [&](double when, InputEvent e) { parsed.push_back({when, e}); };
    // A press is the down event now and the matching up event a moment later.
    auto press = [&](InputEvent e, InputEvent::Type down, InputEvent::Type up) {
      // e is a copy, and only its type and time differ between the two events: "1.00 tap 640 400"
      // gives a down at 1.00 and an up at 1.05 in the same place.
      e.type = down;
      add(t, e);
      e.type = up;
      add(t + kPressLength, e);
    };
    InputEvent e;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      if (!takePoint(e.position)) return fail("expected x and y pixels after '" + verb + "'");
      if (verb == "tap") {
        press(e, InputEvent::Type::PointerDown, InputEvent::Type::PointerUp);
      } else {
        e.type = verb == "down"   ? InputEvent::Type::PointerDown
                 : verb == "move" ? InputEvent::Type::PointerMove
                                  : InputEvent::Type::PointerUp;
        add(t, e);
      }
    } else if (verb == "key") {
      std::string a, name;
      if (!take(a)) return fail("expected 'key down NAME', 'key up NAME' or 'key NAME'");
      // Any word but "down" or "up" is itself the key name: "key Return" is a press, while "key
      // down Escape" takes one more token.
      const bool isPress = !(a == "down" || a == "up");
      if (isPress)
        name = a;
      else if (!take(name))
        return fail("expected a key name after 'key " + a + "'");
      e.key = keyFromName(name);
      if (e.key == Key::Count) return fail("unknown key '" + name + "'");
      if (isPress)
        press(e, InputEvent::Type::KeyDown, InputEvent::Type::KeyUp);
      else {
        e.type = a == "down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        add(t, e);
      }
    } else if (verb == "pad") {
      std::string a;
      if (!take(a)) return fail("expected 'pad down N', 'pad up N' or 'pad N'");
      const bool isPress = !(a == "down" || a == "up");
      if (isPress) {
        // The short form has already taken the number into a, so it is converted directly;
        // takeWhole would read the token after it.
        if (!toWhole(a, e.button) || e.button < 0) return fail("expected 'pad down N', 'pad up N' or 'pad N'");
        press(e, InputEvent::Type::PadButtonDown, InputEvent::Type::PadButtonUp);
      } else {
        if (!takeWhole(e.button) || e.button < 0) return fail("expected a pad button number");
        e.type = a == "down" ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
        add(t, e);
      }
    } else if (verb == "wheel") {
      double notches = 0;
      if (!takePoint(e.position) || !takeNumber(notches))
        return fail("expected x and y pixels and the notches (up positive) after 'wheel'");
      if (std::abs(notches) > 100) return fail("a wheel turns at most 100 notches at once");
      e.axisY = static_cast<float>(notches);
      e.type = InputEvent::Type::Wheel;
      add(t, e);
    } else if (verb == "axis") {
      double x = 0, y = 0;
      if (!takeNumber(x) || !takeNumber(y)) return fail("expected two axis values");
      if (std::abs(x) > 1 || std::abs(y) > 1) return fail("axis values go from -1 to 1");
      e.axisX = static_cast<float>(x);
      e.axisY = static_cast<float>(y);
      e.type = InputEvent::Type::PadAxes;
      add(t, e);
    } else if (verb == "touch") {
      std::string phase;
      // The tokens are taken strictly left to right, phase, finger, x, y; whether the phase word
      // is a known one is judged only afterwards.
      if (!take(phase) || !takeWhole(e.finger) || !takePoint(e.position))
        return fail("expected 'touch down|move|up FINGER X Y'");
      if (e.finger < 1 || e.finger > 9) return fail("touch fingers are numbered 1 to 9 (0 is the primary pointer)");
      if (phase == "down")
        e.type = InputEvent::Type::TouchDown;
      else if (phase == "move")
        e.type = InputEvent::Type::TouchMove;
      else if (phase == "up")
        e.type = InputEvent::Type::TouchUp;
      else
        return fail("unknown touch phase '" + phase + "'");
      add(t, e);
    } else {
      return fail("unknown action '" + verb + "'");
    }
    // next counts the tokens used: "1 tap 5 6 7" stops at 4 of 5 and the message names '7'.
    if (next < tokens.size()) return fail("unexpected '" + tokens[next] + "' at the end of the line");
    script.actions_.insert(script.actions_.end(), parsed.begin(), parsed.end());
  }
  // Lines may be out of order, and the up of a tap at 1.00 belongs after a move at 1.02. The sort
  // must be stable so that actions with equal times keep their order in the script.
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& a, const Action& b) { return a.time < b.time; });
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot read " + path + ": there is no such file";
    return std::nullopt;
  }
  // This comes before the size is asked for and the file is opened, because a device or pipe has
  // no useful size and could block or never end.
  if (!std::filesystem::is_regular_file(status)) {
    error = "cannot read " + path + ": it is not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxScriptBytes) {
    error = "cannot read " + path + ": a script is at most " + std::to_string(kMaxScriptBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::string text(static_cast<size_t>(size), '\0');
  f.read(text.data(), static_cast<std::streamsize>(size));
  // Keeps only the bytes really read, in case the file shrank after it was measured; if it grew,
  // the extra is not read.
  text.resize(static_cast<size_t>(f.gcount()));
  return parse(text, error);
}

double InputScript::nextTime() const {
  return next_ < actions_.size() ? actions_[next_].time : std::numeric_limits<double>::infinity();
}

void InputScript::pushDue(double now) {
  // The tiny slack keeps an action from slipping a frame when the clock falls short of its time by
  // a rounding error. After a long frame several actions go out together, in time order.
  while (next_ < actions_.size() && actions_[next_].time <= now + 1e-9) {
    // The flip is done on a copy, so actions() keeps the positions as written. With a height of
    // 720, row 400 becomes 320.
    InputEvent e = actions_[next_].event;
    e.position.y = static_cast<float>(Screen::height()) - e.position.y;  // screenshot rows -> from the bottom
    Input::push(e);
    ++next_;
  }
}

}  // namespace engine
