// Catalogue: the texts of one language, read from a compiled gettext catalogue (a .mo file, as
// msgfmt writes it from the translators' .po file). Every text the player sees is looked up by a
// key, which the .po files carry as each entry's context (msgctxt "hud.shuffle"), so the English
// wording (the msgid) can change without breaking a translation's link to its text, and
// translators still see the English beside their own.
//
// A catalogue is a plain value. A file that is not a catalogue, or whose tables point outside it,
// is refused whole with the reason; a key it lacks is answered by the fallback the caller chains
// (English), and in the end by the key itself, so a missing text shows as its key, never as a
// crash or an empty button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/PluralRule.h"

namespace mahjong {

class Catalogue {
 public:
  // Reads a .mo file's bytes. At most 16 MiB and 65,536 entries.
  static std::optional<Catalogue> fromMo(std::string_view bytes, std::string* error = nullptr);
  // Reads a .mo file from disk.
  static std::optional<Catalogue> load(const std::string& path, std::string* error = nullptr);

  // The text of a key, or null when the catalogue has none (or an empty one: msgfmt keeps
  // untranslated entries out, but a hand-made file may not).
  const std::string* find(std::string_view key) const;
  // The form of a plural text for n, by this language's rule; null as for find.
  const std::string* findPlural(std::string_view key, std::uint64_t n) const;

  // Every key the catalogue holds (the check that each language has every English text).
  std::vector<std::string> keys() const;
  // Whether a key's entry has plural forms.
  bool isPlural(std::string_view key) const;
  // Every form of a key's text (one for a plain text), null when the catalogue has none.
  const std::vector<std::string>* forms(std::string_view key) const;
  // The header's Language field ("pt_BR"), empty when absent.
  const std::string& language() const { return language_; }
  const PluralRule& pluralRule() const { return plural_; }

 private:
  struct Entry {
    std::vector<std::string> forms;  // one for a plain text, one per plural form otherwise
    bool plural = false;
  };
  std::unordered_map<std::string, Entry> entries_;
  PluralRule plural_;
  std::string language_;
};

}  // namespace mahjong
