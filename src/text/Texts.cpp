// Texts: the look-up chain and the placeholders.
#include "text/Texts.h"

#include <unordered_map>

namespace mahjong {

std::string Texts::language_ = "en";
std::optional<Catalogue> Texts::current_;
std::optional<Catalogue> Texts::english_;

namespace {

// A key no catalogue has is answered by itself; its string lives as long as the run (keys are few).
const std::string& missing(std::string_view key) {
  static std::unordered_map<std::string, std::string> keys;
  auto [it, added] = keys.try_emplace(std::string(key), std::string(key));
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
    if (!chosen) problems += (problems.empty() ? "" : "; ") + why;
  }
  bool ok = problems.empty();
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

const std::string& Texts::get(std::string_view key) {
  if (current_) {
    if (const std::string* text = current_->find(key)) return *text;
  }
  if (english_) {
    if (const std::string* text = english_->find(key)) return *text;
  }
  return missing(key);
}

std::string Texts::format(std::string_view key, const Arguments& arguments) {
  return fill(get(key), arguments);
}

std::string Texts::plural(std::string_view key, std::uint64_t n, Arguments arguments) {
  const std::string* pattern = current_ ? current_->findPlural(key, n) : nullptr;
  if (!pattern && english_) pattern = english_->findPlural(key, n);
  arguments.emplace_back("n", std::to_string(n));
  return fill(pattern ? *pattern : missing(key), arguments);
}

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
    out += c;
  }
  return out;
}

}  // namespace mahjong
