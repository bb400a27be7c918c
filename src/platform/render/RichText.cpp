// Splitting rich text into styled runs.
#include "platform/render/RichText.h"

#include <charconv>

namespace engine {

namespace {
// One level of styling. Each open tag stores a complete Style, copied from the level below with
// one field changed, so closing a tag needs no undo: the level beneath already holds the right
// values.
struct Style {
  bool bold = false;
  bool hasColor = false;
  Color color;
  int size = 0;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes `out` only on success. Alpha stays 1 when the value has just six digits.
bool parseColor(std::string_view v, Color& out) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  float ch[4] = {1, 1, 1, 1};
  // Each step reads one pair of digits: "#ffcc00" gives k = 0, 2, 4, and its "cc" becomes 204 /
  // 255 = 0.8 in ch[1].
  for (size_t k = 0; k + 1 < v.size(); k += 2) {
    int hi = hexDigit(v[k + 1]), lo = hexDigit(v[k + 2]);
    if (hi < 0 || lo < 0) return false;
    ch[k / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// The style stack is small and fixed, so parsing never allocates beyond the runs themselves.
constexpr int kMaxDepth = 16;
struct Stack {
  Style styles[kMaxDepth];
  char kinds[kMaxDepth];  // 'b', 'c' or 's'
  int depth = 0;
  Style top() const { return depth ? styles[depth - 1] : Style{}; }
  bool push(char kind, Style s) {
    if (depth == kMaxDepth) return false;
    styles[depth] = s;
    kinds[depth++] = kind;
    return true;
  }
  // Closes the innermost open tag of this kind (and anything opened inside it).
  bool pop(char kind) {
    // In "<b><size=24>x</b>" the search passes 's' and stops at 'b' with i = 0, so the size ends
    // too, and a later </size> finds nothing to close.
    for (int i = depth - 1; i >= 0; --i)
      if (kinds[i] == kind) {
        depth = i;
        return true;
      }
    return false;
  }
};

// Reads the tag starting at text[i] == '<'; on success applies it and returns its length.
size_t applyTag(std::string_view text, size_t i, Stack& stack) {
  size_t close = text.find('>', i);
  if (close == std::string_view::npos) return 0;
  std::string_view tag = text.substr(i + 1, close - i - 1);
  size_t len = close - i + 1;
  Style s = stack.top();
  if (tag == "b") {
    s.bold = true;
    return stack.push('b', s) ? len : 0;
  }
  if (tag == "/b") return stack.pop('b') ? len : 0;
  if (tag == "/color") return stack.pop('c') ? len : 0;
  if (tag == "/size") return stack.pop('s') ? len : 0;
  if (tag.starts_with("color=")) {
    std::string_view v = tag.substr(6);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!parseColor(v, s.color)) return 0;
    s.hasColor = true;
    return stack.push('c', s) ? len : 0;
  }
  if (tag.starts_with("size=")) {
    std::string_view v = tag.substr(5);
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value has to be a positive number: "24px" leaves `end` short of the end and is
    // refused.
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return 0;
    s.size = n;
    return stack.push('s', s) ? len : 0;
  }
  return 0;
}
}  // namespace

void parseRichText(std::string_view text, bool rich, std::vector<TextRun>& out) {
  out.clear();
  Stack stack;
  size_t runStart = 0;
  Style runStyle;
  // Emits the pending text in runStyle; adjacent tags leave nothing pending and add no run.
  auto flush = [&](size_t end) {
    if (end > runStart) {
      out.push_back({text.substr(runStart, end - runStart), runStyle.bold, runStyle.hasColor, runStyle.color,
                     runStyle.size, false});
    }
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      flush(i);
      TextRun br;
      br.lineBreak = true;
      br.size = runStyle.size;
      out.push_back(br);
      runStart = ++i;
      continue;
    }
    if (rich && text[i] == '<') {
      Stack trial = stack;
      if (size_t len = applyTag(text, i, trial)) {
        // The text before the tag has to go out before runStyle changes, or it would take on the
        // new tag's style.
        flush(i);
        stack = trial;
        runStyle = stack.top();
        i += len;
        runStart = i;
        continue;
      }
    }
    // A refused '<' also lands here and stays in the current run as ordinary text.
    ++i;
  }
  flush(text.size());
}

// The caller must ensure i < s.size(), as the first byte is read unchecked.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the lead byte's payload bits: E2 80 A6 has extra = 2, mask 0x0F, and builds 0x2, 0x80,
  // then 0x2026.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + static_cast<size_t>(k) >= s.size() || (byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) {
      // Skips one byte only, so a valid character right after a cut-off sequence is still decoded.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace engine
