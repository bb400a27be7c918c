// PluralRule: which plural form of a text a number takes in one language, read from the
// "Plural-Forms" line that every gettext catalogue carries ("nplurals=3; plural=(n%10==1 &&
// n%100!=11 ? 0 : ...);"). The rule is a C expression over n; translators' tools check it, and
// we evaluate it as written, so a language's rule lives in its own file and not in our code.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

class PluralRule {
 public:
  // English's rule: one form for 1, another for everything else.
  PluralRule();
  ~PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;
  PluralRule(const PluralRule&);
  PluralRule& operator=(const PluralRule&);

  // Reads a Plural-Forms value; on a fault, the reason (the rule stays unusable: nothing is
  // guessed). Expressions nest at most 64 deep.
  static std::optional<PluralRule> parse(std::string_view pluralForms, std::string* error = nullptr);

  int formCount() const { return formCount_; }
  // The index of the form for n, always within 0 .. formCount() - 1 (a rule that answers outside
  // that range, or divides by zero, gets the last form rather than an out-of-range read).
  int formFor(std::uint64_t n) const;

  struct Node;

 private:
  int formCount_ = 2;
  std::shared_ptr<const Node> root_;
};

}  // namespace mahjong
