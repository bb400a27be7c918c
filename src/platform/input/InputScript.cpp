// Parsing and playing input scripts.
#include "platform/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/render/Screen.h"

namespace engine {

namespace {
constexpr double kPressLength = 0.05;

bool readPoint(std::istringstream& in, Vec2& p) {
  return static_cast<bool>(in >> p.x >> p.y);
}
}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    double t;
    std::string verb;
    if (!(in >> t)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      return fail("expected a time in seconds");
    }
    if (t < 0) return fail("time must not be negative");
    if (!(in >> verb)) return fail("expected an action after the time");
    auto add = [&](double when, InputEvent e) { script.actions_.push_back({when, e}); };
    InputEvent e;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      if (!readPoint(in, e.position)) return fail("expected x and y pixels after '" + verb + "'");
      if (verb == "tap") {
        e.type = InputEvent::Type::PointerDown;
        add(t, e);
        e.type = InputEvent::Type::PointerUp;
        add(t + kPressLength, e);
        continue;
      }
      e.type = verb == "down"   ? InputEvent::Type::PointerDown
               : verb == "move" ? InputEvent::Type::PointerMove
                                : InputEvent::Type::PointerUp;
      add(t, e);
    } else if (verb == "key") {
      std::string a, b;
      in >> a;
      bool press = !(a == "down" || a == "up");
      std::string name = press ? a : (in >> b, b);
      e.key = keyFromName(name);
      if (e.key == Key::Count) return fail("unknown key '" + name + "'");
      if (press) {
        e.type = InputEvent::Type::KeyDown;
        add(t, e);
        e.type = InputEvent::Type::KeyUp;
        add(t + kPressLength, e);
      } else {
        e.type = a == "down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        add(t, e);
      }
    } else if (verb == "pad") {
      std::string a;
      in >> a;
      bool press = !(a == "down" || a == "up");
      if (!press && !(in >> e.button)) return fail("expected a pad button number");
      if (press) {
        try {
          e.button = std::stoi(a);
        } catch (...) {
          return fail("expected 'pad down N', 'pad up N' or 'pad N'");
        }
        e.type = InputEvent::Type::PadButtonDown;
        add(t, e);
        e.type = InputEvent::Type::PadButtonUp;
        add(t + kPressLength, e);
      } else {
        e.type = a == "down" ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
        add(t, e);
      }
    } else if (verb == "axis") {
      if (!(in >> e.axisX >> e.axisY)) return fail("expected two axis values");
      e.type = InputEvent::Type::PadAxes;
      add(t, e);
    } else if (verb == "touch") {
      std::string phase;
      if (!(in >> phase >> e.finger) || !readPoint(in, e.position))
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
    std::string extra;
    if (in >> extra) return fail("unexpected '" + extra + "' at the end of the line");
  }
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& a, const Action& b) { return a.time < b.time; });
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::ifstream f(path);
  if (!f) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parse(ss.str(), error);
}

double InputScript::nextTime() const {
  return next_ < actions_.size() ? actions_[next_].time : std::numeric_limits<double>::infinity();
}

void InputScript::pushDue(double now) {
  while (next_ < actions_.size() && actions_[next_].time <= now + 1e-9) {
    InputEvent e = actions_[next_].event;
    e.position.y = static_cast<float>(Screen::height()) - e.position.y;  // screenshot rows -> from the bottom
    Input::push(e);
    ++next_;
  }
}

}  // namespace engine
