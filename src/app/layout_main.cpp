// mahjong-layout: the layout tool for content authors. Reads a board layout and prints JSON.
//
//   mahjong-layout info FILE                          size, layers and tiles per layer
//   mahjong-layout check FILE                         the rules of a board a player may add (the debug
//                                                     check, an even count, at most 400 tiles) and a
//                                                     full construction
//   mahjong-layout deal FILE [--board N] [--seed S]   the game's first deal of the board
//   mahjong-layout stats FILE [--runs N] [--board N]  how often seeded deals give up, and how fast
//
// Errors are printed as {"error": "..."} (with the layer and row where they were found) and the
// tool exits with 1; a mistake on the command line exits with 2.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardScreenController.h"
#include "content/BoardsLoader.h"
#include "content/HeadlessBoard.h"
#include "platform/core/Log.h"
#include "tiles/TileController.h"

using mahjong::BoardLayout;
using mahjong::BoardLayoutError;
using mahjong::content::HeadlessBoard;

namespace {

const char* const kUsage =
    "usage: mahjong-layout info FILE\n"
    "       mahjong-layout check FILE\n"
    "       mahjong-layout deal FILE [--board N] [--seed S]\n"
    "       mahjong-layout stats FILE [--runs N] [--board N]\n";

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char ch : s) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  return out + "\"";
}

int fail(const BoardLayoutError& e) {
  std::string json = "{\"error\":" + quoted(e.message);
  if (e.layer >= 0) json += ",\"layer\":" + std::to_string(e.layer);
  if (e.row >= 0) json += ",\"row\":" + std::to_string(e.row);
  std::cout << json << "}\n";
  return 1;
}

int usage(const std::string& message) {
  std::cout << "{\"error\":" << quoted(message) << "}\n";
  std::cerr << kUsage;
  return 2;
}

std::string tileJson(const mahjong::TileController* t) {
  // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string at -O3.
  std::string out(1, '[');
  out.append(std::to_string(t->getLayerIndex())).append(",");
  out.append(std::to_string(t->getAnchorRow())).append(",");
  out.append(std::to_string(t->getAnchorColumn())).append("]");
  return out;
}

struct Args {
  std::string command, file;
  int board = 3;
  uint64_t seed = 1;
  int runs = 1000;
};

std::optional<long long> number(const std::string& text) {
  try {
    size_t used = 0;
    long long v = std::stoll(text, &used);
    if (used != text.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

int info(const BoardLayout& layout) {
  for (int l = 0; l < layout.layerCount(); ++l)
    if (auto e = layout.checkLayerRows(l)) return fail(*e);
  std::string perLayer;
  for (int l = 0; l < layout.layerCount(); ++l) {
    if (l) perLayer.append(",");
    perLayer.append(std::to_string(layout.tileCount(l)));
  }
  std::cout << "{\"width\":" << layout.width << ",\"height\":" << layout.height << ",\"layers\":" << layout.layerCount()
            << ",\"tiles\":" << layout.tileCount() << ",\"tilesPerLayer\":[" << perLayer << "]}\n";
  return 0;
}

int check(const std::string& xml) {
  // The game's own rule for a board a player adds, then a full construction.
  if (auto e = mahjong::content::BoardsLoader::layoutFault(xml)) return fail(*e);
  HeadlessBoard::Options o;
  o.debugCheck = true;
  HeadlessBoard run(xml, o);
  run.run();
  if (auto e = run.board().constructionError()) return fail(*e);
  std::cout << "{\"ok\":true}\n";
  return 0;
}

int deal(const std::string& xml, const Args& args) {
  HeadlessBoard::Options o;
  o.board = args.board;
  o.seed = args.seed;
  HeadlessBoard run(xml, o);
  run.run();
  const auto& board = run.board();
  if (auto e = board.constructionError()) return fail(*e);
  if (run.outcome() == HeadlessBoard::Outcome::Unfinished) return fail({"the deal did not finish"});
  std::string json = "{\"result\":\"";
  json += run.outcome() == HeadlessBoard::Outcome::Dealt ? "dealt" : "gave-up";
  json += "\",\"failedAttempts\":" + std::to_string(board.numberOfFailedReshuffleAttempts()) + ",\"pairs\":[";
  bool first = true;
  for (const auto& p : board.pairs()) {
    if (!p.tile1 || !p.tile2) continue;
    json += (first ? "" : ",") + std::string("[") + tileJson(p.tile1.get()) + "," + tileJson(p.tile2.get()) + "]";
    first = false;
  }
  json += "],\"faces\":[";
  first = true;
  for (const auto& t : board.allTiles()) {
    if (!t) continue;
    json += (first ? "" : ",") + std::string("{\"tile\":") + tileJson(t.get()) +
            ",\"value\":" + quoted(t->getFaceValue()) + ",\"frame\":" + std::to_string(t->getFaceValueFrameNumber()) +
            "}";
    first = false;
  }
  std::cout << json << "]}\n";
  return 0;
}

int stats(const std::string& xml, const Args& args) {
  int gaveUp = 0;
  long long failed = 0;
  double totalMs = 0;
  for (int r = 0; r < args.runs; ++r) {
    HeadlessBoard::Options o;
    o.board = args.board;
    o.seed = static_cast<uint64_t>(r) + 1;
    const auto start = std::chrono::steady_clock::now();
    HeadlessBoard run(xml, o);
    run.run();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (auto e = run.board().constructionError()) return fail(*e);
    if (run.outcome() == HeadlessBoard::Outcome::GaveUp) ++gaveUp;
    failed += run.board().numberOfFailedReshuffleAttempts();
  }
  char buf[256];
  std::snprintf(buf, sizeof buf, "{\"runs\":%d,\"gaveUp\":%d,\"meanFailedAttempts\":%.4f,\"msPerDeal\":%.3f}\n",
                args.runs, gaveUp, args.runs ? static_cast<double>(failed) / args.runs : 0.0,
                args.runs ? totalMs / args.runs : 0.0);
  std::cout << buf;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::setStandardError(false);
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() < 2) return usage("a command and a layout file are needed");
  Args args;
  args.command = a[0];
  args.file = a[1];
  for (size_t i = 2; i < a.size(); ++i) {
    const std::string& flag = a[i];
    if (i + 1 >= a.size()) return usage(flag + " needs a value");
    auto v = number(a[++i]);
    if (flag == "--board" && v && *v >= 1 && *v <= 100000) {
      args.board = static_cast<int>(*v);
    } else if (flag == "--seed" && v && *v >= 0) {
      args.seed = static_cast<uint64_t>(*v);
    } else if (flag == "--runs" && v && *v >= 1 && *v <= 10000000) {
      args.runs = static_cast<int>(*v);
    } else {
      return usage("unknown option or bad value: " + flag + " " + a[i]);
    }
  }
  if (args.command != "info" && args.command != "check" && args.command != "deal" && args.command != "stats")
    return usage("unknown command: " + args.command);

  std::ifstream in(args.file, std::ios::binary);
  if (!in) return fail({"cannot read " + args.file});
  std::ostringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();

  BoardLayoutError error;
  auto layout = BoardLayout::parse(xml, error);
  if (!layout) return fail(error);
  if (args.command == "info") return info(*layout);
  if (args.command == "check") return check(xml);
  if (args.command == "deal") return deal(xml, args);
  return stats(xml, args);
}
