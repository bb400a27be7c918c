// Fitting a line of text into its room.
#include "platform/render/TextFit.h"

#include <algorithm>

namespace engine {

namespace {

// The widths are proportional to the line height: one measure says the scale that fits.
float widthAt(TextMesh& mesh, const std::string& text, float lineHeight) {
  mesh.text = text;
  mesh.characterSize = lineHeight / 10;
  return mesh.measure().x;
}

// The two lines of `words`: between its two parts where a middle dot joins them ("7 moves · 8
// tiles"), else at the space nearest its middle; empty without a space.
std::string brokenInTwo(const std::string& words) {
  const std::string dot = " \u00b7 ";
  if (const size_t at = words.find(dot); at != std::string::npos && words.find(dot, at + 1) == std::string::npos)
    return words.substr(0, at) + "\n" + words.substr(at + dot.size());
  size_t best = std::string::npos;
  const size_t middle = words.size() / 2;
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i] == ' ' && (best == std::string::npos ||
                            (i > middle ? i - middle : middle - i) < (best > middle ? best - middle : middle - best)))
      best = i;
  if (best == std::string::npos) return {};
  return words.substr(0, best) + "\n" + words.substr(best + 1);
}

}  // namespace

bool fitText(TextMesh& mesh, const std::string& words, const TextFitRule& rule) {
  const float least = rule.lineHeight * rule.leastScale;
  // Kept a hair inside the room, so that rounding never puts the last glyph on its edge.
  const float room = rule.width * 0.995f;
  const float whole = widthAt(mesh, words, rule.lineHeight);
  if (whole <= room) return true;
  if (whole > 0 && rule.lineHeight * room / whole >= least) {
    widthAt(mesh, words, rule.lineHeight * room / whole);
    return true;
  }
  if (rule.height > 0 && words.find('\n') == std::string::npos) {
    const std::string two = brokenInTwo(words);
    const float twoHeight = std::min(rule.lineHeight, rule.height / (2 * std::max(0.5f, mesh.lineSpacing)));
    if (!two.empty() && twoHeight >= least) {
      const float w = widthAt(mesh, two, twoHeight);
      if (w <= room) return true;
      if (w > 0 && twoHeight * room / w >= least) {
        widthAt(mesh, two, twoHeight * room / w);
        return true;
      }
    }
  }
  // At the least size, the words that fit, whole, before an ellipsis: a word is never cut.
  const std::string ellipsis = "\xE2\x80\xA6";
  for (size_t space = words.rfind(' '); space != std::string::npos && space > 0; space = words.rfind(' ', space - 1)) {
    std::string cut = words.substr(0, space);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',' || cut.back() == ';' || cut.back() == ':'))
      cut.pop_back();
    if (!cut.empty() && widthAt(mesh, cut + ellipsis, least) <= room) {
      widthAt(mesh, cut + ellipsis, least);
      return false;
    }
  }
  // Not even the first word fits: smaller than the least size, whole, on the one line or the two
  // lines that leave it larger.
  float best = whole > 0 ? rule.lineHeight * room / whole : rule.lineHeight;
  std::string text = words;
  if (rule.height > 0 && words.find('\n') == std::string::npos) {
    const std::string two = brokenInTwo(words);
    const float twoHeight = std::min(rule.lineHeight, rule.height / (2 * std::max(0.5f, mesh.lineSpacing)));
    const float w = two.empty() ? 0 : widthAt(mesh, two, twoHeight);
    if (w > 0 && std::min(twoHeight, twoHeight * room / w) > best) {
      best = std::min(twoHeight, twoHeight * room / w);
      text = two;
    }
  }
  widthAt(mesh, text, best);
  return false;
}

float measureText(TextMesh& mesh, const std::string& words, float lineHeight) {
  std::string text = mesh.text;
  const float size = mesh.characterSize;
  const float w = widthAt(mesh, words, lineHeight);
  mesh.text = std::move(text);
  mesh.characterSize = size;
  return w;
}

}  // namespace engine
