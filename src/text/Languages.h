// Languages: the languages the game ships, by their BCP 47 codes, and the choice of one from what
// the device prefers. A device names its languages in many shapes ("en_US", "zh-TW", "zh-Hant-HK",
// "pt", "de-CH"); each is matched to the closest shipped language: Chinese by its script (written
// or implied by the region), Portuguese to Brazil's, any other by its first part.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class Languages {
 public:
  struct Language {
    std::string code;        // "pt-BR": the file locale/pt-BR.mo, the --language value, the saved setting
    std::string nativeName;  // "Português (Brasil)": how the options list it, in its own language
  };

  // English first, then the others in the order the options list them.
  static const std::vector<Language>& shipped();
  static constexpr std::string_view kEnglish = "en";

  // The shipped code a --language value or a saved setting names, case and '_' forgiven
  // ("PT_br" -> "pt-BR"); empty when it names none.
  static std::optional<std::string> exact(std::string_view code);
  // The closest shipped language to one a device prefers, empty when there is none.
  static std::optional<std::string> closest(std::string_view deviceLanguage);
  // The first of a device's preferred languages (most preferred first) that one is close to; else English.
  static std::string choose(const std::vector<std::string>& preferred);
  // "en, zh-Hans, ...": for the message that refuses an unknown code.
  static std::string list();
};

}  // namespace mahjong
