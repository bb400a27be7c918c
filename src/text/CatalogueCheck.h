// CatalogueCheck: what keeps a language's catalogue from showing the player a wrong text. Each
// text English has must be there (msgfmt leaves untranslated entries out, so a forgotten one
// would show in English), plural where English's is, with the same {name} placeholders in every
// form (a misspelt one would show as written, a dropped one would lose its value); and no text
// English no longer has (a key renamed in the code leaves its old translation unused).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/Catalogue.h"

namespace mahjong {

class CatalogueCheck {
 public:
  // The problems of `language` against `english`, one line each ("es: bar.counts.moves: ..."),
  // none when it may ship.
  static std::vector<std::string> compare(const Catalogue& english, const Catalogue& language, std::string_view name);
  // The names of a text's placeholders ("{n} of {board}" -> n, board); "{{" is a brace, not one.
  static std::set<std::string> placeholders(std::string_view text);
};

}  // namespace mahjong
