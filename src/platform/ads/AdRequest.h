// AdRequest: what an ad load asks the network for, with key/value extras (consent, content
// rating), made with a builder as mobile ad SDKs make theirs.
//
//   AdRequest request = AdRequest::Builder().addExtra("max_ad_content_rating", "T").build();
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ads {

class AdRequest {
 public:
  using Extras = std::vector<std::pair<std::string, std::string>>;

  class Builder {
   public:
    // A later value for the same key replaces the earlier one.
    Builder& addExtra(std::string key, std::string value);
    AdRequest build() const;

   private:
    Extras extras_;
  };

  const Extras& extras() const { return extras_; }
  std::optional<std::string> extra(std::string_view key) const;
  // "key=value key=value", for logs.
  std::string describe() const;

 private:
  Extras extras_;
};

}  // namespace engine::ads
