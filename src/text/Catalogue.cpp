// Catalogue: a bounds-checked reader of gettext's .mo format (a header, two tables of
// length/offset pairs for the originals and the translations, and the strings they point at).
#include "text/Catalogue.h"

#include <fstream>

namespace mahjong {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kMaxBytes = 16u << 20;
constexpr std::uint32_t kMaxEntries = 65536;
// gettext joins a context and its msgid with EOT, and a msgid with its plural with NUL.
constexpr char kContextSeparator = '\x04';

std::uint32_t swap(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// Reads from bytes it does not own, so the views it returns last only as long as the caller's
// buffer. nullopt means a read would pass the end.
class MoReader {
 public:
  MoReader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
  std::optional<std::uint32_t> word(std::size_t at) const {
    // The first test keeps the subtraction from wrapping. In 28 bytes, offset 24 leaves 4 and is
    // read; offset 25 leaves 3 and is refused.
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    // Built byte by byte, the value does not depend on the machine's byte order; the unsigned
    // casts keep bytes from 0x80 up from spreading their sign.
    std::uint32_t v = static_cast<std::uint8_t>(bytes_[at]) | static_cast<std::uint8_t>(bytes_[at + 1]) << 8 |
                      static_cast<std::uint8_t>(bytes_[at + 2]) << 16 |
                      static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at + 3])) << 24;
    return swapped_ ? swap(v) : v;
  }
  // The string of table entry i (its length and offset at table + 8 i); the format stores a NUL
  // after each, which is not counted.
  std::optional<std::string_view> string(std::uint32_t table, std::uint32_t i) const {
    auto length = word(static_cast<std::size_t>(table) + 8u * i);
    auto offset = word(static_cast<std::size_t>(table) + 8u * i + 4);
    if (!length || !offset) return std::nullopt;
    // The extra 1 demands room for the closing NUL as well: length 5 at offset 100 needs at least
    // 106 bytes.
    if (*offset > bytes_.size() || bytes_.size() - *offset < static_cast<std::size_t>(*length) + 1) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

// Gives at least one part: an empty string makes one empty part, and a trailing NUL adds an empty
// one at the end.
std::vector<std::string> splitAtNul(std::string_view s) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find('\0', start);
    parts.emplace_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// A header field ("Plural-Forms: nplurals=2; plural=(n != 1);\n"), empty when absent.
std::string headerField(std::string_view header, std::string_view name) {
  std::size_t at = 0;
  while (at < header.size()) {
    std::size_t end = header.find('\n', at);
    std::string_view line = header.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // The colon must follow the name directly, so asking for Language does not stop at a
    // Language-Team line.
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return std::string(value);
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return {};
}

}  // namespace

std::optional<Catalogue> Catalogue::fromMo(std::string_view bytes, std::string* error) {
  auto fail = [&](std::string message) -> std::optional<Catalogue> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (bytes.size() > kMaxBytes) return fail("the catalogue is larger than 16 MiB");
  // The header is seven 32-bit words. Passing this test is what lets the words at 8, 12 and 16 be
  // dereferenced below without a check.
  if (bytes.size() < 28) return fail("not a compiled catalogue (too short)");
  auto magic = MoReader(bytes, false).word(0);
  if (magic != kMagic && magic != kMagicSwapped) return fail("not a compiled catalogue (no .mo signature)");
  MoReader reader(bytes, magic == kMagicSwapped);
  auto revision = reader.word(4);
  // The major revision is the upper half: 0x00010001 gives 1 and passes, 0x00020000 gives 2 and is
  // refused.
  if (!revision || (*revision >> 16) > 1) return fail("a catalogue of a newer format revision");
  std::uint32_t count = *reader.word(8);
  std::uint32_t originals = *reader.word(12);
  std::uint32_t translations = *reader.word(16);
  if (count > kMaxEntries) return fail("more than 65,536 entries");

  Catalogue catalogue;
  std::string header;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto original = reader.string(originals, i);
    auto translation = reader.string(translations, i);
    if (!original || !translation) return fail("entry " + std::to_string(i + 1) + " points outside the file");
    // The entry with an empty msgid carries the header. It is set aside until the loop ends, so it
    // need not come before the entries its plural rule applies to.
    if (original->empty()) {
      header = std::string(*translation);
      continue;
    }
    // Only entries with a context are the game's texts; the key is the context.
    std::size_t separator = original->find(kContextSeparator);
    if (separator == std::string_view::npos) continue;
    std::string key(original->substr(0, separator));
    std::string_view msgid = original->substr(separator + 1);
    Entry entry;
    // Plurality comes from the msgid, not from the count of translated forms, since a language
    // with a single plural form has just one string here.
    entry.plural = msgid.find('\0') != std::string_view::npos;
    entry.forms = splitAtNul(*translation);
    // When a context occurs twice, the later entry replaces the earlier.
    catalogue.entries_[std::move(key)] = std::move(entry);
  }
  if (std::string forms = headerField(header, "Plural-Forms"); !forms.empty()) {
    std::string why;
    auto rule = PluralRule::parse(forms, &why);
    if (!rule) return fail("its Plural-Forms: " + why);
    catalogue.plural_ = std::move(*rule);
  }
  catalogue.language_ = headerField(header, "Language");
  // This needs the plural rule settled above. With a two-form rule, a plural entry of one or three
  // forms refuses the whole catalogue.
  for (auto& [key, entry] : catalogue.entries_) {
    if (entry.plural && static_cast<int>(entry.forms.size()) != catalogue.plural_.formCount()) {
      return fail("\"" + key + "\" has " + std::to_string(entry.forms.size()) + " plural forms, the language has " +
                  std::to_string(catalogue.plural_.formCount()));
    }
  }
  return catalogue;
}

std::optional<Catalogue> Catalogue::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  std::string bytes;
  // One byte more than the limit is asked for, so a larger file arrives as kMaxBytes + 1 bytes and
  // fromMo refuses it, instead of parsing a cut-off beginning.
  bytes.resize(kMaxBytes + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  std::string why;
  auto catalogue = fromMo(bytes, &why);
  if (!catalogue && error) *error = path + ": " + why;
  return catalogue;
}

// For a plural entry this is the first form. The pointer leads into entries_, so it must not
// outlive the catalogue.
const std::string* Catalogue::find(std::string_view key) const {
  auto it = entries_.find(std::string(key));
  if (it == entries_.end() || it->second.forms.empty() || it->second.forms.front().empty()) return nullptr;
  return &it->second.forms.front();
}

const std::string* Catalogue::findPlural(std::string_view key, std::uint64_t n) const {
  auto it = entries_.find(std::string(key));
  if (it == entries_.end()) return nullptr;
  const Entry& entry = it->second;
  // A plain text uses form 0 whatever n is. An empty form gives null below, without trying another
  // form.
  std::size_t form = entry.plural ? static_cast<std::size_t>(plural_.formFor(n)) : 0;
  if (form >= entry.forms.size() || entry.forms[form].empty()) return nullptr;
  return &entry.forms[form];
}

std::vector<std::string> Catalogue::keys() const {
  std::vector<std::string> all;
  all.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) all.push_back(key);
  return all;
}

bool Catalogue::isPlural(std::string_view key) const {
  auto it = entries_.find(std::string(key));
  return it != entries_.end() && it->second.plural;
}

// Unlike find, this also returns a text whose forms are empty, which lets CatalogueCheck report
// them.
const std::vector<std::string>* Catalogue::forms(std::string_view key) const {
  auto it = entries_.find(std::string(key));
  return it == entries_.end() ? nullptr : &it->second.forms;
}

}  // namespace mahjong
