// The one optional argument of a message sent by name.
#pragma once

#include <string>
#include <variant>

namespace engine {

class Value {
 public:
  Value() = default;
  Value(bool v) : v_(v) {}
  Value(int v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(static_cast<float>(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(v_); }
  // Numbers convert to each other; anything else reads as the zero value.
  float asFloat() const;
  int asInt() const;
  bool asBool() const;
  std::string asString() const;

 private:
  std::variant<std::monostate, bool, int, float, std::string> v_;
};

}  // namespace engine
