// Fitting a line of text into its room.
#include "platform/render/TextFit.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// The widths are proportional to the line height: one measure says the scale that fits.
float widthAt(TextMesh& mesh, const std::string& text, float lineHeight) {
  mesh.text = text;
  mesh.characterSize = lineHeight / 10;
  return mesh.measure().x;
}

size_t nextCharacter(const std::string& text, size_t at) {
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

char32_t codePointAt(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned lead = byte(at);
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) return ((lead & 0x1Fu) << 6) | (byte(at + 1) & 0x3Fu);
  if ((lead & 0xF0) == 0xE0) return ((lead & 0x0Fu) << 12) | ((byte(at + 1) & 0x3Fu) << 6) | (byte(at + 2) & 0x3Fu);
  return ((lead & 0x07u) << 18) | ((byte(at + 1) & 0x3Fu) << 12) | ((byte(at + 2) & 0x3Fu) << 6) |
         (byte(at + 3) & 0x3Fu);
}

bool isUnspacedScript(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) ||  // kana
         (c >= 0x3400 && c <= 0x9FFF) ||  // Han
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

bool breaksBetween(char32_t before, char32_t after) {
  static constexpr std::u32string_view kNoBreakBefore = U"、。，．！？：；）」』】〉》ーっゃゅょァィゥェォッャュョ…";
  static constexpr std::u32string_view kNoBreakAfter = U"（「『【〈《";
  if (!isUnspacedScript(before) && !isUnspacedScript(after)) return false;
  return kNoBreakBefore.find(after) == std::u32string_view::npos &&
         kNoBreakAfter.find(before) == std::u32string_view::npos;
}

// The two lines of `words`: between its two parts where a middle dot joins them ("7 moves · 8
// tiles"), else at the space nearest its middle, or between two Chinese or Japanese characters there; empty
// where no line may break.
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
  if (best != std::string::npos) return words.substr(0, best) + "\n" + words.substr(best + 1);
  // Chinese and Japanese write no spaces: a line may break between any two of their characters,
  // except before a closing mark or after an opening one.
  best = std::string::npos;
  size_t previous = std::string::npos;
  for (size_t i = 0; i < words.size(); i = nextCharacter(words, i)) {
    if (previous != std::string::npos && breaksBetween(codePointAt(words, previous), codePointAt(words, i)) &&
        (best == std::string::npos ||
         (i > middle ? i - middle : middle - i) < (best > middle ? best - middle : middle - best)))
      best = i;
    previous = i;
  }
  if (best == std::string::npos) return {};
  return words.substr(0, best) + "\n" + words.substr(best);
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
