// GDPRWording: the consent question's wording as the makers' server sends it, read as outside
// input.
//
//   <anything><titleText> Your privacy </titleText><text1>...</text1> ... <enableCheck>yes</enableCheck></anything>
//
// Any well-formed document; the root's name and the nesting do not matter. The first element of
// each name gives its text (all text inside it), trimmed of the white space around it. A document
// that declares a DTD is refused, so no entity of the sender is ever expanded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct GDPRWording {
  std::optional<std::string> titleText, text1, text2, yesText, noText, enableCheck;

  // The wording, or nothing with `error` set when the document is not well-formed or has a DTD.
  static std::optional<GDPRWording> parse(std::string_view xml, std::string& error);
  // The element names the document lacks, in the order above.
  std::vector<std::string> missing() const;

  // A text made fit for a panel: lines broken at spaces to at most `columns` characters, at most
  // `maxLines` lines (the last one ending in "..." when something was cut).
  static std::string fitted(std::string_view text, size_t columns, size_t maxLines);
};

}  // namespace mahjong
