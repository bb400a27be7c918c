// Conversions of message arguments.
#include "platform/core/Value.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

// Each conversion probes the variant for its own type first and then for the types it can convert,
// so at most one probe succeeds. Text is not parsed: a string holding "12" reads as 0 here, just
// like an empty value.
float Value::asFloat() const {
  if (auto* f = std::get_if<float>(&v_)) return *f;
  if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&v_)) return *b ? 1.0f : 0.0f;
  return 0.0f;
}

// Floats round to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Value::asInt() const {
  if (auto* i = std::get_if<int>(&v_)) return *i;
  if (auto* f = std::get_if<float>(&v_)) return static_cast<int>(std::lround(*f));
  if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  return 0;
}

// Tests the float itself without rounding, so 0.4 is true although asInt gives 0 for it.
bool Value::asBool() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* i = std::get_if<int>(&v_)) return *i != 0;
  if (auto* f = std::get_if<float>(&v_)) return *f != 0.0f;
  return false;
}

std::string Value::asString() const {
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  if (empty()) return {};
  std::string out;
  if (auto* b = std::get_if<bool>(&v_)) detail::appendLogValue(out, *b);
  if (auto* i = std::get_if<int>(&v_)) out = std::to_string(*i);
  if (auto* f = std::get_if<float>(&v_)) detail::appendLogValue(out, *f);
  return out;
}

}  // namespace engine
