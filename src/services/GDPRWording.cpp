// Reading the downloaded consent wording.
#include "services/GDPRWording.h"

#include "platform/xml/XmlDocument.h"

namespace mahjong {

namespace {
// Turns the downloaded consent XML into texts that fit the panels. parse collects six elements by
// name as optional texts, missing names those that were absent, and fitted breaks a text into
// lines and limits their number. Lengths are counted in UTF-8 characters, not bytes, wherever a
// line width is compared. A field without a value means the element was not there, whereas an
// element holding only white space gives an empty text.
std::string trimmed(std::string_view s) {
  const char* space = " \t\r\n";
  const size_t b = s.find_first_not_of(space);
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(space);
  return std::string(s.substr(b, e - b + 1));
}

// The number of characters (not bytes) of UTF-8 text, so that accented words are not cut short.
size_t characters(std::string_view s) {
  size_t n = 0;
  // In UTF-8 every byte of a character after the first has the form 10xxxxxx, so bytes for which
  // `c & 0xC0` is 0x80 are skipped. "é" is C3 A9: C3 counts, A9 does not, giving 1.
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

std::optional<GDPRWording> GDPRWording::parse(std::string_view xml, std::string& error) {
  auto doc = engine::XmlDocument::parseUntrusted(xml, error);
  if (!doc) return std::nullopt;
  GDPRWording w;
  // An absent element leaves its field without a value, which is what missing looks for; it is not
  // an error of parse.
  auto take = [&](const char* name, std::optional<std::string>& field) {
    if (engine::XmlElement e = doc->firstElementByTagName(name)) field = trimmed(e.innerText());
  };
  take("titleText", w.titleText);
  take("text1", w.text1);
  take("text2", w.text2);
  take("yesText", w.yesText);
  take("noText", w.noText);
  take("enableCheck", w.enableCheck);
  return w;
}

std::vector<std::string> GDPRWording::missing() const {
  std::vector<std::string> out;
  const std::pair<const char*, const std::optional<std::string>*> all[] = {
      {"titleText", &titleText}, {"text1", &text1},   {"text2", &text2},
      {"yesText", &yesText},     {"noText", &noText}, {"enableCheck", &enableCheck}};
  // `*field` is the optional itself, so this tests presence: an element that came with an empty
  // text is not listed.
  for (const auto& [name, field] : all)
    if (!*field) out.emplace_back(name);
  return out;
}

std::string GDPRWording::fitted(std::string_view text, size_t columns, size_t maxLines) {
  std::vector<std::string> lines;
  bool cut = false;
  size_t from = 0;
  // Each paragraph (a line break of the sender) is broken into lines of whole words.
  while (from <= text.size() && !cut) {
    // For the last paragraph find returns npos, which min turns into the text's length; `from`
    // then becomes one past it and the outer loop ends.
    const size_t end = std::min(text.find('\n', from), text.size());
    std::string_view paragraph = text.substr(from, end - from);
    from = end + 1;
    std::string line;
    size_t i = 0;
    while (i < paragraph.size()) {
      while (i < paragraph.size() && (paragraph[i] == ' ' || paragraph[i] == '\t' || paragraph[i] == '\r')) ++i;
      size_t j = i;
      while (j < paragraph.size() && paragraph[j] != ' ' && paragraph[j] != '\t' && paragraph[j] != '\r') ++j;
      // Only white space was left in the paragraph, so there is no further word.
      if (j == i) break;
      std::string word(paragraph.substr(i, j - i));
      i = j;
      // The 1 is the joining space. With 16 columns, "Accept personal" has 15 characters; adding
      // "ads" would make 15 + 1 + 3 = 19, so "ads" starts a new line.
      if (!line.empty() && characters(line) + 1 + characters(word) > columns) {
        lines.push_back(line);
        line.clear();
      }
      // A word longer than a whole line is broken where the line ends.
      while (characters(word) > columns) {
        size_t bytes = 0, n = 0;
        // Takes whole characters: one first byte, then its continuation bytes. `columns` must be
        // at least 1, or nothing would be taken and the word would never get shorter. A
        // 40-character word at 16 columns gives pieces of 16 and 16, and the remaining 8 start the
        // next line.
        while (bytes < word.size() && n < columns) {
          ++bytes;
          while (bytes < word.size() && (static_cast<unsigned char>(word[bytes]) & 0xC0) == 0x80) ++bytes;
          ++n;
        }
        if (!line.empty()) lines.push_back(line), line.clear();
        lines.push_back(word.substr(0, bytes));
        word = word.substr(bytes);
      }
      line += (line.empty() ? "" : " ") + word;
    }
    // An empty paragraph adds an empty line, so blank lines between paragraphs are kept and count
    // towards maxLines.
    lines.push_back(line);
    // More lines than allowed already exist, so later paragraphs need not be read; the surplus is
    // dropped below.
    if (lines.size() > maxLines) cut = true;
  }
  if (lines.size() > maxLines) {
    lines.resize(maxLines);
    cut = true;
  }
  // Trailing empty lines say nothing.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string out;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k) out += '\n';
    out += lines[k];
  }
  if (cut) out += "...";
  return out;
}

}  // namespace mahjong
