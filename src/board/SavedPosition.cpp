// Positions and steps as text, read back with every field checked against the board.
#include "board/SavedPosition.h"

#include <algorithm>
#include <charconv>

namespace mahjong {

namespace {

// Positions and steps are turned into one-line texts and parsed back field by field, with a reason
// returned for the first thing that does not fit. Saved faces are numbers into the text's own face
// list, so read must succeed before readStep: it fills faces_, which maps those numbers to the
// board's ids. Results are built aside and handed over at the end, so a refused text leaves the
// caller's data alone. Splitting keeps empty pieces and gives at least one, which is why the first
// field can be read unchecked.
std::vector<std::string_view> split(std::string_view text, char by) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(by, from);
    out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

// The whole text must be the number: "12x", an empty text and a value too large for long long all
// fail.
bool number(std::string_view text, long long& out) {
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// A tile in play and in its cells has flags 2 + 4 = 6, a matched one out of them 1; picture 3 of
// face 12 in play is "3.12.6".
std::string state(const TileState& s) {
  const int flags = (s.matched ? 1 : 0) | (s.inCells ? 2 : 0) | (s.inPlay ? 4 : 0);
  return std::to_string(s.picture) + "." + std::to_string(s.face) + "." + std::to_string(flags);
}

// "key=value" of a field, or nothing when the field has another key.
std::optional<std::string_view> field(std::string_view text, std::string_view key) {
  // The length test comes first so that the character after the key exists. "tiles=" gives an
  // empty value, not nothing.
  if (text.size() <= key.size() || text.substr(0, key.size()) != key || text[key.size()] != '=') return std::nullopt;
  return text.substr(key.size() + 1);
}

}  // namespace

std::string SavedPosition::write(const BoardModel& model) {
  std::string out = "mahjong-position " + std::to_string(kFormat) + " tiles=" + std::to_string(model.tileCount());
  out += " faces=";
  for (int f = 0; f < model.faceCount(); ++f) out += (f ? "," : "") + model.faceValue(static_cast<FaceId>(f));
  out += " states=";
  // The first state shares a field with "states=", so 144 tiles make 4 + 144 fields and 147
  // spaces, the counts read checks.
  for (TileId t = 0; t < model.tileCount(); ++t) out += (t ? " " : "") + state(model.state(t));
  return out;
}

std::string SavedPosition::writeStep(const MoveHistory::Step& step) {
  std::string out = step.kind == MoveHistory::Kind::Match ? "match" : "shuffle";
  // A change reads tile:before:after, such as "5:0.2.6:0.2.1" for tile 5 matched.
  for (const MoveHistory::Change& c : step.changes)
    out += " " + std::to_string(c.tile) + ":" + state(c.before) + ":" + state(c.after);
  return out;
}

// Writes to `out` only once all three numbers have passed, so a bad state leaves it as it was.
std::optional<std::string> SavedPosition::readState(std::string_view text, TileState& out) const {
  const auto parts = split(text, '.');
  long long picture = 0, face = 0, flags = 0;
  // The part count is tested first, since the later tests index the parts.
  if (parts.size() != 3 || !number(parts[0], picture) || !number(parts[1], face) || !number(parts[2], flags) ||
      picture < 0 || picture > 1000000 || flags < 0 || flags > 7)
    return "the tile state \"" + std::string(text) + "\" is not picture.face.flags";
  if (face < 0 || face >= static_cast<long long>(faces_.size()))
    return "the tile state \"" + std::string(text) + "\" names a face past the list";
  out.picture = static_cast<int32_t>(picture);
  // The saved number is a place in the text's face list, which may differ from the board's own id
  // for that face.
  out.face = faces_[static_cast<size_t>(face)];
  out.matched = flags & 1;
  out.inCells = flags & 2;
  out.inPlay = flags & 4;
  return std::nullopt;
}

std::optional<std::string> SavedPosition::read(std::string_view text, BoardModel& model) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  // The fields are counted before they are listed: a text of any length costs no more than the
  // board's own size.
  const auto spaces = static_cast<size_t>(std::count(text.begin(), text.end(), ' '));
  // Three spaces guarantee the four fields read by index below; 17 is the length of the opening
  // word with its space.
  if (spaces < 3 || text.substr(0, 17) != "mahjong-position ") return std::string("not a saved position");
  // Only an upper bound: a text with too few states passes here and is refused once its fields are
  // counted.
  if (spaces > 3 + static_cast<size_t>(model.tileCount()))
    return "the position gives " + std::to_string(spaces - 3) + " states and the board has " +
           std::to_string(model.tileCount()) + " tiles";
  const auto fields = split(text, ' ');
  long long format = 0;
  if (!number(fields[1], format) || format != kFormat)
    return "a saved position of format " + std::string(fields[1]) + "; this game reads format " +
           std::to_string(kFormat);
  long long tiles = 0;
  const auto count = field(fields[2], "tiles");
  if (!count || !number(*count, tiles)) return std::string("the tile count is missing");
  if (tiles != model.tileCount())
    return "the position has " + std::to_string(tiles) + " tiles and the board " + std::to_string(model.tileCount());
  const auto faceList = field(fields[3], "faces");
  if (!faceList) return std::string("the face list is missing");
  // Zero tiles must be refused before the fifth field is looked at, because such a text may have
  // only four.
  if (fields.size() != 4 + static_cast<size_t>(tiles) || tiles == 0 || !field(fields[4], "states"))
    return "the position does not give one state for each of its " + std::to_string(tiles) + " tiles";
  // Commas are counted before the list is split, so an overlong list is refused without storing
  // its values.
  const auto values = static_cast<size_t>(std::count(faceList->begin(), faceList->end(), ',')) + 1;
  if (values > kMaxFaces)
    return "the face list has " + std::to_string(values) + " values; a board has at most " + std::to_string(kMaxFaces);
  // Faces and states go onto a copy, so a failure at any tile leaves `model` unchanged.
  BoardModel changed = model;
  std::vector<FaceId> faces;
  for (std::string_view value : split(*faceList, ',')) faces.push_back(changed.faceId(value));
  // A separate reader holds the new face list while states are parsed; on failure this object
  // keeps the list of its last successful read.
  SavedPosition reader;
  reader.faces_ = faces;
  BoardPosition position = changed.position();
  for (long long t = 0; t < tiles; ++t) {
    std::string_view s = fields[4 + static_cast<size_t>(t)];
    // The key was checked with the field count above, so the value is there to take.
    if (t == 0) s = *field(s, "states");
    if (auto e = reader.readState(s, position.tiles[static_cast<size_t>(t)]))
      return "tile " + std::to_string(t) + ": " + *e;
  }
  changed.setPosition(std::move(position));
  model = std::move(changed);
  faces_ = std::move(faces);
  return std::nullopt;
}

// Needs the face list of an earlier successful read. It checks the form of a step only; whether a
// tile comes twice or the step fits the position is for SavedGame::checkHistory.
std::optional<std::string> SavedPosition::readStep(std::string_view text, const BoardModel& model,
                                                   MoveHistory::Step& out) const {
  // Each change follows one space, so counting spaces bounds the changes before anything is split:
  // a match of two tiles has two.
  if (static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) > static_cast<size_t>(model.tileCount()))
    return std::string("a step that changes more tiles than the board has");
  const auto fields = split(text, ' ');
  MoveHistory::Step step;
  if (fields[0] == "match") {
    step.kind = MoveHistory::Kind::Match;
  } else if (fields[0] == "shuffle") {
    step.kind = MoveHistory::Kind::Shuffle;
  } else {
    return "a step of an unknown kind \"" + std::string(fields[0]) + "\"";
  }
  if (fields.size() < 2) return std::string("a step that changes no tile");
  for (size_t k = 1; k < fields.size(); ++k) {
    const auto parts = split(fields[k], ':');
    long long tile = 0;
    // The range is tested on the long long, before the narrowing to TileId could alter the value.
    if (parts.size() != 3 || !number(parts[0], tile) || tile < 0 || tile >= model.tileCount())
      return "the change \"" + std::string(fields[k]) + "\" is not tile:before:after of a tile of the board";
    MoveHistory::Change c;
    c.tile = static_cast<TileId>(tile);
    if (auto e = readState(parts[1], c.before)) return e;
    if (auto e = readState(parts[2], c.after)) return e;
    step.changes.push_back(c);
  }
  out = std::move(step);
  return std::nullopt;
}

}  // namespace mahjong
