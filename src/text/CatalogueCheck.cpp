// CatalogueCheck: a language's catalogue against English's.
#include "text/CatalogueCheck.h"

namespace mahjong {

std::set<std::string> CatalogueCheck::placeholders(std::string_view text) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips both braces of an escaped pair, so {{n}} names nothing while {{{n} names n.
    if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    if (text[i] != '{') continue;
    const std::size_t end = text.find('}', i);
    // An unclosed brace ends the scan; the names found before it are kept.
    if (end == std::string_view::npos) break;
    names.emplace(text.substr(i + 1, end - i - 1));
    i = end;
  }
  return names;
}

namespace {

std::string listed(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "{" : ", {") + n + "}";
  return out.empty() ? "none" : out;
}

}  // namespace

std::vector<std::string> CatalogueCheck::compare(const Catalogue& english, const Catalogue& language,
                                                 std::string_view name) {
  std::vector<std::string> problems;
  const std::string prefix = std::string(name) + ": ";
  for (const std::string& key : english.keys()) {
    const std::vector<std::string>* source = english.forms(key);
    const std::vector<std::string>* forms = language.forms(key);
    // The rest must be skipped here, as forms may be null. A single empty form does not count as
    // missing; it is caught in the loop over the forms.
    if (!forms || forms->empty()) {
      problems.push_back(prefix + key + ": no translation");
      continue;
    }
    if (english.isPlural(key) != language.isPlural(key)) {
      problems.push_back(prefix + key +
                         (english.isPlural(key) ? ": English has plural forms, the translation one text"
                                                : ": plural forms where English has one text"));
      continue;
    }
    if (language.isPlural(key) && static_cast<int>(forms->size()) != language.pluralRule().formCount())
      problems.push_back(prefix + key + ": " + std::to_string(forms->size()) + " forms where the language has " +
                         std::to_string(language.pluralRule().formCount()));
    // The names from all the English forms are pooled: with "One tile" and "{n} tiles", wanted is
    // n, and each translated form must have it, the singular included.
    std::set<std::string> wanted;
    for (const std::string& form : *source)
      for (const std::string& p : placeholders(form)) wanted.insert(p);
    for (std::size_t i = 0; i < forms->size(); ++i) {
      // Every form shows the number, even the one for 1: in many languages that form also
      // serves 21, 31, ...
      const std::set<std::string> got = placeholders((*forms)[i]);
      // Sets are compared, so the order and repeats of a placeholder do not matter. The form's
      // index is shown just when there are several, as in [1].
      if (got != wanted)
        problems.push_back(prefix + key + (forms->size() > 1 ? "[" + std::to_string(i) + "]" : "") + ": placeholders " +
                           listed(got) + " where English has " + listed(wanted));
      if ((*forms)[i].empty()) problems.push_back(prefix + key + ": an empty form");
    }
  }
  // The first pass walks English's keys and cannot see extra ones, so the language's own keys are
  // checked in turn.
  for (const std::string& key : language.keys())
    if (!english.forms(key)) problems.push_back(prefix + key + ": a text English no longer has");
  return problems;
}

}  // namespace mahjong
