// Languages: the shipped list and BCP 47 matching.
#include "text/Languages.h"

#include <algorithm>
#include <cctype>

namespace mahjong {

namespace {

// Brings the spellings of a tag to one form for comparison, so pt_BR becomes pt-br. The unsigned
// char cast is needed because tolower is undefined for most negative values.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::replace(out.begin(), out.end(), '_', '-');
  return out;
}

// Returns at least one part, even for an empty tag, so closest may call front() unchecked.
// zh_Hant_TW gives zh, hant, tw.
std::vector<std::string> subtags(std::string_view tag) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : lower(tag)) {
    // "en_US.UTF-8" and "de_DE@euro" are POSIX locale names: the charset and modifier say nothing of
    // the language.
    if (c == '.' || c == '@') break;
    if (c == '-') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

}  // namespace

const std::vector<Languages::Language>& Languages::shipped() {
  static const std::vector<Language> all = {
      {"en", "English"},
      {"zh-Hans", "简体中文"},
      {"zh-Hant", "繁體中文"},
      {"ja", "日本語"},
      {"ko", "한국어"},
      {"es", "Español"},
      {"pt-BR", "Português (Brasil)"},
      {"fr", "Français"},
      {"de", "Deutsch"},
      {"it", "Italiano"},
      {"ru", "Русский"},
      {"pl", "Polski"},
      {"nl", "Nederlands"},
      {"tr", "Türkçe"},
  };
  return all;
}

// Case and the choice of underscore or hyphen are ignored, and the shipped spelling comes back:
// PT_br gives pt-BR.
std::optional<std::string> Languages::exact(std::string_view code) {
  std::string wanted = lower(code);
  for (const Language& language : shipped()) {
    if (lower(language.code) == wanted) return language.code;
  }
  return std::nullopt;
}

std::optional<std::string> Languages::closest(std::string_view deviceLanguage) {
  if (auto same = exact(deviceLanguage)) return same;
  std::vector<std::string> parts = subtags(deviceLanguage);
  const std::string& primary = parts.front();
  if (primary.empty()) return std::nullopt;
  // Two shipped codes share the primary zh, so script or region decides. The first subtag
  // recognised wins: zh-Hans-HK gives zh-Hans, and so does a bare zh.
  if (primary == "zh") {
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return "zh-Hant";
      if (parts[i] == "hans" || parts[i] == "cn" || parts[i] == "sg" || parts[i] == "my") return "zh-Hans";
    }
    return "zh-Hans";
  }
  // Other tags fall back to the first shipped code with the same primary: pt-PT gives pt-BR, and
  // de_AT@euro gives de.
  for (const Language& language : shipped()) {
    if (subtags(language.code).front() == primary) return language.code;
  }
  return std::nullopt;
}

// The order of preference outranks the closeness of the match: for sv, fr-CA, en the answer is fr,
// since sv matches nothing and fr-CA matches by its primary.
std::string Languages::choose(const std::vector<std::string>& preferred) {
  for (const std::string& language : preferred) {
    if (auto found = closest(language)) return *found;
  }
  return std::string(kEnglish);
}

std::string Languages::list() {
  std::string out;
  for (const Language& language : shipped()) {
    if (!out.empty()) out += ", ";
    out += language.code;
  }
  return out;
}

}  // namespace mahjong
