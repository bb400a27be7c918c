// Texts: the look-up chain and the placeholders.
#include "text/Texts.h"

#include <map>
#include <set>

namespace mahjong {

// Holds the chosen language's catalogue and the English one, and answers look-ups from them in
// that order. use replaces all three fields together, so language() agrees with the catalogues in
// place. Both get and plural end in missing, which records the key, while find does not, so
// callers with a fallback of their own use find. The texts found are patterns, and fill puts the
// values into them.
std::string Texts::language_ = "en";
std::optional<Catalogue> Texts::current_;
std::optional<Catalogue> Texts::english_;

namespace {

// A key no catalogue has is answered by itself; its string lives as long as the run (keys are few).
std::map<std::string, std::string>& missingTable() {
  // A std::map does not move its entries when others are added, so get can hand out references
  // into it. Forgetting missed keys clears only the other set and leaves those references valid.
  static std::map<std::string, std::string> keys;
  return keys;
}
// The keys missed since the check last asked to forget them.
std::set<std::string>& missedKeys() {
  static std::set<std::string> keys;
  return keys;
}
const std::string& missing(std::string_view key) {
  auto [it, added] = missingTable().try_emplace(std::string(key), std::string(key));
  missedKeys().insert(it->first);
  return it->second;
}

}  // namespace

bool Texts::use(const std::string& localeDir, const std::string& code, std::string* error) {
  std::string why;
  auto english = Catalogue::load(localeDir + "/en.mo", &why);
  std::string problems = english ? "" : why;
  std::optional<Catalogue> chosen;
  if (code != "en") {
    chosen = Catalogue::load(localeDir + "/" + code + ".mo", &why);
    // Both loads are tried before anything is reported, so one message can carry two reasons,
    // joined by "; ".
    if (!chosen) problems += (problems.empty() ? "" : "; ") + why;
  }
  bool ok = problems.empty();
  // When the chosen catalogue failed, the language is recorded as "en", to match the texts that
  // will be shown. For "en" itself current_ stays empty and english_ answers alone.
  use(chosen || code == "en" ? code : std::string("en"), std::move(chosen), std::move(english));
  if (!ok && error) *error = problems;
  return ok;
}

void Texts::use(std::string code, std::optional<Catalogue> language, std::optional<Catalogue> english) {
  language_ = std::move(code);
  current_ = std::move(language);
  english_ = std::move(english);
}

void Texts::reset() {
  use("en", std::nullopt, std::nullopt);
}

std::vector<std::string> Texts::missingKeys() {
  std::vector<std::string> keys;
  for (const std::string& key : missedKeys()) keys.push_back(key);
  return keys;
}

void Texts::forgetMissingKeys() {
  missedKeys().clear();
}

// The pointer comes from a catalogue that use and reset replace, so do not keep it across a change
// of language.
const std::string* Texts::find(std::string_view key) {
  if (current_) {
    if (const std::string* text = current_->find(key)) return text;
  }
  if (english_) {
    if (const std::string* text = english_->find(key)) return text;
  }
  return nullptr;
}

const std::string& Texts::get(std::string_view key) {
  if (const std::string* text = find(key)) return *text;
  return missing(key);
}

namespace {

std::string twoDigits(long long v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::string Texts::clock(long long seconds) {
  // 205 seconds give m = 3 and sec = 25, and 3725 give h = 1, m = 2 and sec = 5. Each part is
  // offered plain and with two digits, so the pattern chooses between {m} and {mm}.
  const long long s = seconds > 0 ? seconds : 0;
  const long long h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
  const Arguments parts = {{"h", std::to_string(h)}, {"hh", twoDigits(h)},       {"m", std::to_string(m)},
                           {"mm", twoDigits(m)},     {"s", std::to_string(sec)}, {"ss", twoDigits(sec)}};
  if (const std::string* pattern = find(s >= 3600 ? "format.clock_hours" : "format.clock"))
    return fill(*pattern, parts);
  // No catalogue at all: the clock is still readable.
  return (s >= 3600 ? twoDigits(h) + ":" : std::string()) + twoDigits(m) + ":" + twoDigits(sec);
}

std::string Texts::number(long long n) {
  const std::string* group = find("format.group");
  // Negating the smallest long long would overflow. Adding 1 first and giving it back as unsigned
  // yields its true size, 9223372036854775808.
  std::string digits = std::to_string(n < 0 ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n));
  std::string out;
  // Four-digit numbers stay whole ("1234"), as most languages print them.
  const bool grouped = group && digits.size() > 4;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where a multiple of three digits remains: for "12345" that is at i = 2,
    // with three left, giving "12", the separator and "345".
    if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += *group;
    out += digits[i];
  }
  return (n < 0 ? "-" : "") + out;
}

std::string Texts::list(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Two items are joined by "list.last" alone, and a single item looks up neither key.
    if (i > 0) out += i + 1 == items.size() ? get("list.last") : get("list.separator");
    out += items[i];
  }
  return out;
}

std::string Texts::format(std::string_view key, const Arguments& arguments) {
  return fill(get(key), arguments);
}

std::string Texts::plural(std::string_view key, std::uint64_t n, Arguments arguments) {
  const std::string* pattern = current_ ? current_->findPlural(key, n) : nullptr;
  if (!pattern && english_) pattern = english_->findPlural(key, n);
  // Added after the caller's arguments, and fill takes the first match, so a caller may pass its
  // own "n", such as a number with separators.
  arguments.emplace_back("n", std::to_string(n));
  return fill(pattern ? *pattern : missing(key), arguments);
}

// Values are copied in without being scanned again, so braces inside them stay as they are.
// "{{n}}" comes out as "{n}", since both doubled braces are reduced to one.
std::string Texts::fill(std::string_view pattern, const Arguments& arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      std::size_t end = pattern.find('}', i);
      if (end != std::string_view::npos) {
        std::string_view name = pattern.substr(i + 1, end - i - 1);
        bool found = false;
        for (const auto& [argument, value] : arguments) {
          if (argument == name) {
            out += value;
            found = true;
            break;
          }
        }
        if (found) {
          i = end;
          continue;
        }
      }
    }
    // A placeholder with no argument or no closing brace falls through to here and is kept as
    // written, so it shows on screen instead of vanishing.
    out += c;
  }
  return out;
}

}  // namespace mahjong
