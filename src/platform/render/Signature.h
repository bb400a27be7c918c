// Signature: a running 64-bit mix of values, to tell cheaply whether something changed.
//
// A multiply-and-shift mix per value; not cryptographic. Two different states collide with a
// chance of about 2^-64, which is what "changed or not" between two frames can live with.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class Signature {
 public:
  Signature& add(uint64_t v) {
    h_ = (h_ ^ v) * 0x9e3779b97f4a7c15ull;
    h_ ^= h_ >> 29;
    return *this;
  }
  Signature& add(int v) { return add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  Signature& add(bool v) { return add(static_cast<uint64_t>(v ? 1 : 2)); }
  Signature& add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return add(static_cast<uint64_t>(bits));
  }
  Signature& add(const void* p) { return add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
  Signature& add(Vec2 v) { return add(v.x).add(v.y); }
  Signature& add(Color c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
  Signature& add(const Rect& r) { return add(r.x).add(r.y).add(r.width).add(r.height); }
  Signature& add(std::string_view s) {
    add(static_cast<uint64_t>(s.size()));
    for (size_t i = 0; i < s.size(); i += 8) {
      uint64_t w = 0;
      std::memcpy(&w, s.data() + i, s.size() - i < 8 ? s.size() - i : 8);
      add(w);
    }
    return *this;
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
