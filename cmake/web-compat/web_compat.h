// What Debian's emscripten 3.1.6 (libc++ 14) lacks of the C++ library that the desktop's GCC 12
// has, included ahead of every source of the web build: std::to_chars for floating-point numbers,
// in their shortest form that reads back as the same value (as the standard's does).
#pragma once
#ifdef __cplusplus
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {
namespace web_compat {
template <class F>
inline to_chars_result shortest(char* first, char* last, F value) {
  char buf[64];
  int n = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    if (static_cast<F>(std::strtod(buf, nullptr)) == value) break;
  }
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buf, static_cast<size_t>(n));
  return {first + n, errc{}};
}
}  // namespace web_compat
inline to_chars_result to_chars(char* first, char* last, double value) {
  return web_compat::shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return web_compat::shortest(first, last, value);
}
}  // namespace std
#endif
