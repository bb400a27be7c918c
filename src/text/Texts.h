// Texts: the player's language for this run, and the look-up every screen uses. The language's
// catalogue answers first, English's second, and a key no catalogue has shows as the key itself
// (the catalogue check of the tests keeps that from ever shipping).
//
// Placeholders are named in braces, "{n} moves", "Game {number}", so a translation may put them
// in its own order; "{{" is a literal brace.
//
// The language is class-wide state, like the settings: a phone keeps it across scenes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/Catalogue.h"

namespace mahjong {

class Texts {
 public:
  using Arguments = std::vector<std::pair<std::string_view, std::string>>;

  // Uses the catalogues in localeDir (<code>.mo) for the shipped language code: English is always
  // loaded as the fallback. A catalogue that cannot be read leaves that language out, with the
  // reason in *error, and the game speaks English.
  static bool use(const std::string& localeDir, const std::string& code, std::string* error = nullptr);
  // Catalogues given directly (tests).
  static void use(std::string code, std::optional<Catalogue> language, std::optional<Catalogue> english);
  // Back to no catalogue at all: every look-up answers its key.
  static void reset();

  static const std::string& language() { return language_; }

  // The text of a key.
  static const std::string& get(std::string_view key);
  // The text of a key, or null when no catalogue has it (a board added by a player has a name of
  // its own and no entry).
  static const std::string* find(std::string_view key);
  // The text with its placeholders filled.
  static std::string format(std::string_view key, const Arguments& arguments);
  // The plural form for n, with "{n}" and the other placeholders filled.
  static std::string plural(std::string_view key, std::uint64_t n, Arguments arguments = {});

  // A time of play as the language writes a clock ("format.clock", "format.clock_hours"):
  // "03:25", "01:02:05". A negative time shows as zero.
  static std::string clock(long long seconds);
  // A whole number with the language's thousands separator ("format.group"): "12,345".
  static std::string number(long long n);
  // Items joined the language's way ("list.separator", "list.last"): "a, b and c".
  static std::string list(const std::vector<std::string>& items);

  // Every key looked up that no catalogue had, since forgetMissingKeys: the catalogue check
  // builds the screens and fails on any.
  static std::vector<std::string> missingKeys();
  static void forgetMissingKeys();

  // Fills "{name}" placeholders of a pattern (exposed for the catalogue check).
  static std::string fill(std::string_view pattern, const Arguments& arguments);

 private:
  static std::string language_;
  static std::optional<Catalogue> current_;
  static std::optional<Catalogue> english_;
};

}  // namespace mahjong
