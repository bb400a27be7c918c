// Ad requests and their builder.
#include "platform/ads/AdRequest.h"

namespace engine::ads {

// Extras live in a vector of pairs, so they keep the order of first insertion and a lookup scans
// them. The builder overwrites a repeated key in place, and build() copies the list, so one
// builder can make several independent requests.
AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
  for (auto& [k, v] : extras_)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  extras_.emplace_back(std::move(key), std::move(value));
  return *this;
}

AdRequest AdRequest::Builder::build() const {
  AdRequest r;
  r.extras_ = extras_;
  return r;
}

std::optional<std::string> AdRequest::extra(std::string_view key) const {
  for (const auto& [k, v] : extras_)
    if (k == key) return v;
  return std::nullopt;
}

// Adding a=1, b=2 and then a=3 gives "a=3 b=2".
std::string AdRequest::describe() const {
  std::string out;
  for (const auto& [k, v] : extras_) {
    if (!out.empty()) out += ' ';
    out += k + "=" + v;
  }
  return out;
}

}  // namespace engine::ads
