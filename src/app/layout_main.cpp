// mahjong-layout: the layout tool for content authors. Reads a board layout and prints JSON.
//
//   mahjong-layout info FILE                          size, layers and tiles per layer
//   mahjong-layout check FILE                         the game's own validation of the layout (the rules
//                                                     of every board, a player's added ones too)
//   mahjong-layout deal FILE [--board N] [--game G] [--difficulty D]
//                                                     the game's first deal of the board
//   mahjong-layout stats FILE [--runs N] [--board N]  how often seeded deals give up, and how fast
//   mahjong-layout stats FILE --random N [--budget-ms M]
//                                                     how many of N random placements of the faces
//                                                     are clearable, lost and unknown, and how fast
//   mahjong-layout solve FILE [--board N] [--game G] [--position P | --random-deal N] [--budget-ms M]
//                                                     whether the deal (or the position in file P, or
//                                                     the N-th random placement) can be cleared, and
//                                                     one way to do it
//   mahjong-layout --help                             this usage
//
// The tool runs the game's board model (the validation and the deal the game uses, with the
// game's draws for a game number) and starts no engine. Errors are printed as {"error": "..."} (with the
// layer, row and column where they were found) and the tool exits with 1; a mistake on the
// command line exits with 2.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/BoardSolver.h"
#include "board/RandomFaces.h"
#include "board/SavedPosition.h"
#include "content/HeadlessBoard.h"

using mahjong::BoardLayout;
using mahjong::BoardLayoutError;
using mahjong::BoardModel;
using mahjong::TileId;
using mahjong::content::HeadlessBoard;

namespace {

constexpr long long kMaxGameNumber = 999999999;  // the game's own limit

const char* const kUsage =
    "usage: mahjong-layout info FILE\n"
    "       mahjong-layout check FILE\n"
    "       mahjong-layout deal FILE [--board N] [--game G] [--difficulty D]\n"
    "       mahjong-layout stats FILE [--runs N] [--board N]\n"
    "       mahjong-layout stats FILE --random N [--board N] [--budget-ms M]\n"
    "       mahjong-layout solve FILE [--board N] [--game G] [--position P | --random-deal N] [--budget-ms M]\n"
    "       mahjong-layout --help\n"
    "\n"
    "info   the layout's size, layers and tiles per layer\n"
    "check  the game's validation: {\"ok\":true}, or the first fault with its layer, row and column\n"
    "deal   the game's deal of board N (default: NN of a built-in board's file NN-name.xml, else 3)\n"
    "       for game number G (1 to 999999999, default 1; --seed is the same, from 0): its pairs\n"
    "       in order (a full solution) and every tile's face, as\n"
    "       `mahjong --board N --game G` deals it; D is relaxed, standard (default) or hard, as\n"
    "       `mahjong --difficulty D` (solve takes it too)\n"
    "stats  N seeded deals (default 1000): how many give up, failed attempts, time per deal;\n"
    "       with --random N: the solver on random placements 1 to N (as solve --random-deal):\n"
    "       how many are clearable, lost and unknown (M ms each, default 1000), the share lost\n"
    "       with its 95 % confidence interval, and the time per answer\n"
    "solve  whether the tiles in play can all be cleared: \"clearable\" with one way (the pairs in\n"
    "       order), \"lost\", or \"unknown\" when the search ran out of its budget (M ms, default\n"
    "       10000); of the deal of game G, of the saved position in file P (the text the game\n"
    "       keeps under \"savedGame.position\"), or of the N-th random placement of the deal's\n"
    "       faces over its tiles (from 1; not dealt backwards, so it may be lost)\n"
    "\n"
    "Output is JSON on standard output (layers, rows and columns counted from 1, as in the\n"
    "messages); a fault in the layout exits with 1, a mistake on the\n"
    "command line with 2.\n";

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

// Layers, rows and columns count from 1 in the JSON, as in the messages.
int fail(const BoardLayoutError& e) {
  std::string json = "{\"error\":" + quoted(e.message);
  if (e.layer >= 0) json += ",\"layer\":" + std::to_string(e.layer + 1);
  if (e.row >= 0) json += ",\"row\":" + std::to_string(e.row + 1);
  if (e.column >= 0) json += ",\"column\":" + std::to_string(e.column + 1);
  std::cout << json << "}\n";
  return 1;
}

// Standard output gets only the JSON, so a program reading it can still parse it; the usage text
// goes to standard error.
int usage(const std::string& message) {
  std::cout << "{\"error\":" << quoted(message) << "}\n";
  std::cerr << kUsage;
  return 2;
}

std::string tileJson(const BoardModel& model, TileId t) {
  const auto& p = model.place(t);
  // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string at -O3.
  std::string out(1, '[');
  out.append(std::to_string(p.layer + 1)).append(",");
  out.append(std::to_string(p.row + 1)).append(",");
  out.append(std::to_string(p.column + 1)).append("]");
  return out;
}

struct Args {
  std::string command, file;
  int board = 0;  // 0: not given (the file's name tells, see boardOf)
  uint64_t seed = 1;
  int runs = 1000;
  std::string position;  // a file with a saved position
  long long budgetMs = 10000;
  bool budgetGiven = false;
  mahjong::Difficulty difficulty = mahjong::Difficulty::Standard;
  uint64_t randomDeal = 0;   // solve: the random placement, 0 for none
  long long randomRuns = 0;  // stats: random placements to solve, 0 for seeded deals
};

// stoll throws on text without a number and on overflow, and both become nullopt. It also stops
// quietly at the first character it can't use, so `used` is compared with the length: "12x" uses 2
// of 3 characters and is refused.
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

// The board number the game gives the file: a built-in board's file is named "NN-name.xml" and
// is board NN (boards 1 and 2 deal gently); any other layout deals as a board from 3 on does.
int boardOf(const Args& args) {
  if (args.board > 0) return args.board;
  const std::string name = std::filesystem::path(args.file).filename().string();
  if (name.size() > 7 && std::isdigit(static_cast<unsigned char>(name[0])) &&
      std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == '-' && name.ends_with(".xml")) {
    const int n = (name[0] - '0') * 10 + (name[1] - '0');
    if (n >= 1) return n;
  }
  return 3;
}

int info(const BoardLayout& layout) {
  if (auto e = layout.validate()) return fail(*e);
  std::string perLayer;
  for (int l = 0; l < layout.layerCount(); ++l) {
    if (l) perLayer.append(",");
    perLayer.append(std::to_string(layout.tileCount(l)));
  }
  std::cout << "{\"width\":" << layout.width << ",\"height\":" << layout.height << ",\"layers\":" << layout.layerCount()
            << ",\"tiles\":" << layout.tileCount() << ",\"tilesPerLayer\":[" << perLayer << "]}\n";
  return 0;
}

int check(const BoardLayout& layout) {
  if (auto e = layout.validate()) return fail(*e);
  std::cout << "{\"ok\":true}\n";
  return 0;
}

int deal(const std::string& xml, const Args& args) {
  HeadlessBoard::Options o;
  o.board = boardOf(args);
  o.seed = args.seed;
  o.difficulty = args.difficulty;
  HeadlessBoard run(xml, o);
  const HeadlessBoard::Outcome outcome = run.run();
  if (outcome == HeadlessBoard::Outcome::Failed) return fail(*run.error());
  const BoardModel& model = run.model();
  std::string json = "{\"result\":\"";
  json += outcome == HeadlessBoard::Outcome::Dealt ? "dealt" : "gave-up";
  json += "\",\"failedAttempts\":" + std::to_string(run.failedAttempts()) + ",\"pairs\":[";
  bool first = true;
  for (const auto& [a, b] : run.pairs()) {
    json += (first ? "" : ",") + std::string("[") + tileJson(model, a) + "," + tileJson(model, b) + "]";
    first = false;
  }
  json += "],\"faces\":[";
  for (TileId t = 0; t < model.tileCount(); ++t) {
    const auto& s = model.state(t);
    json += (t ? "," : "") + std::string("{\"tile\":") + tileJson(model, t) +
            ",\"value\":" + quoted(model.faceValue(s.face)) + ",\"frame\":" + std::to_string(s.picture) + "}";
  }
  std::cout << json << "]}\n";
  return 0;
}

// The solver over random placements 1 to N of the faces of the board's deal.
int randomStats(const std::string& xml, const Args& args) {
  HeadlessBoard::Options o;
  o.board = boardOf(args);
  HeadlessBoard run(xml, o);
  const HeadlessBoard::Outcome outcome = run.run();
  if (outcome == HeadlessBoard::Outcome::Failed) return fail(*run.error());
  if (outcome != HeadlessBoard::Outcome::Dealt) return fail({"the deal gave up, so there are no faces to place"});
  mahjong::BoardSolver::Budget budget;
  budget.time = std::chrono::milliseconds(args.budgetGiven ? args.budgetMs : 1000);
  budget.positions = 1'000'000'000;
  long long clearable = 0, lost = 0, unknown = 0, positions = 0;
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(args.randomRuns));
  for (long long r = 1; r <= args.randomRuns; ++r) {
    BoardModel model = run.model();
    mahjong::RandomFaces::place(model, static_cast<uint64_t>(r));
    const auto result = mahjong::BoardSolver::solve(model, budget);
    ms.push_back(result.milliseconds);
    positions += result.positions;
    switch (result.verdict) {
      case mahjong::BoardSolver::Verdict::Clearable:
        ++clearable;
        break;
      case mahjong::BoardSolver::Verdict::Lost:
        ++lost;
        break;
      case mahjong::BoardSolver::Verdict::Unknown:
        ++unknown;
        break;
    }
  }
  const double n = static_cast<double>(args.randomRuns);
  // The share lost among all placements, with a Wilson score interval at 95 %.
  const double p = static_cast<double>(lost) / n, z = 1.959964;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  double total = 0;
  for (double m : ms) total += m;
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const auto quantile = [&sorted](double q) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())))];
  };
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"random\":%lld,\"budgetMs\":%lld,\"clearable\":%lld,\"lost\":%lld,\"unknown\":%lld,"
                "\"lostShare\":%.5f,\"lostShare95\":[%.5f,%.5f],\"decidedShare\":%.5f,\"msMean\":%.3f,"
                "\"msMedian\":%.3f,\"ms99\":%.3f,\"ms999\":%.3f,\"msMax\":%.3f,\"meanPositions\":%.0f}\n",
                args.randomRuns, static_cast<long long>(budget.time.count()), clearable, lost, unknown, p,
                std::max(0.0, centre - half), std::min(1.0, centre + half), static_cast<double>(clearable + lost) / n,
                total / n, quantile(0.5), quantile(0.99), quantile(0.999), sorted.back(),
                static_cast<double>(positions) / n);
  std::cout << buf;
  return 0;
}

int stats(const std::string& xml, const Args& args) {
  if (args.randomRuns > 0) return randomStats(xml, args);
  int gaveUp = 0;
  long long failed = 0;
  double totalMs = 0;
  for (int r = 0; r < args.runs; ++r) {
    HeadlessBoard::Options o;
    o.board = boardOf(args);
    o.seed = static_cast<uint64_t>(r) + 1;
    const auto start = std::chrono::steady_clock::now();
    HeadlessBoard run(xml, o);
    const HeadlessBoard::Outcome outcome = run.run();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (outcome == HeadlessBoard::Outcome::Failed) return fail(*run.error());
    if (outcome == HeadlessBoard::Outcome::GaveUp) ++gaveUp;
    failed += run.failedAttempts();
  }
  char buf[256];
  std::snprintf(buf, sizeof buf, "{\"runs\":%d,\"gaveUp\":%d,\"meanFailedAttempts\":%.4f,\"msPerDeal\":%.3f}\n",
                args.runs, gaveUp, args.runs ? static_cast<double>(failed) / args.runs : 0.0,
                args.runs ? totalMs / args.runs : 0.0);
  std::cout << buf;
  return 0;
}

int solve(const std::string& xml, const Args& args) {
  HeadlessBoard::Options o;
  o.board = boardOf(args);
  o.seed = args.seed;
  o.difficulty = args.difficulty;
  HeadlessBoard run(xml, o);
  const HeadlessBoard::Outcome outcome = run.run();
  if (outcome == HeadlessBoard::Outcome::Failed) return fail(*run.error());
  BoardModel model = run.model();
  if (!args.position.empty()) {
    std::ifstream in(args.position, std::ios::binary);
    if (!in) return fail({"cannot read " + args.position});
    std::ostringstream text;
    text << in.rdbuf();
    mahjong::SavedPosition reader;
    if (auto e = reader.read(text.str(), model)) return fail({args.position + ": " + *e});
  } else if (outcome != HeadlessBoard::Outcome::Dealt) {
    return fail({"the deal gave up, so there is no position to solve"});
  } else if (args.randomDeal > 0) {
    mahjong::RandomFaces::place(model, args.randomDeal);
  }
  mahjong::BoardSolver::Budget budget;
  budget.time = std::chrono::milliseconds(args.budgetMs);
  budget.positions = 1'000'000'000;
  const auto r = mahjong::BoardSolver::solve(model, budget);
  char head[160];
  std::snprintf(head, sizeof head, "{\"result\":\"%s\",\"tilesInPlay\":%d,\"positions\":%lld,\"ms\":%.1f,\"way\":[",
                mahjong::BoardSolver::verdictName(r.verdict), model.inPlayCount(), r.positions, r.milliseconds);
  std::string json = head;
  bool first = true;
  for (const auto& [a, b] : r.solution) {
    json += (first ? "" : ",") + std::string("[") + tileJson(model, a) + "," + tileJson(model, b) + "]";
    first = false;
  }
  std::cout << json << "]}\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  for (const std::string& arg : a)
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  if (a.size() < 2) return usage("a command and a layout file are needed");
  Args args;
  args.command = a[0];
  args.file = a[1];
  for (size_t i = 2; i < a.size(); ++i) {
    const std::string& flag = a[i];
    if (i + 1 >= a.size()) return usage(flag + " needs a value");
    if (flag == "--position") {
      args.position = a[++i];
      continue;
    }
    if (flag == "--difficulty") {
      const auto d = mahjong::DealDifficulty::parse(a[++i]);
      if (!d) return usage("--difficulty needs relaxed, standard or hard, not '" + a[i] + "'");
      args.difficulty = *d;
      continue;
    }
    auto v = number(a[++i]);
    if (flag == "--budget-ms" && v && *v >= 1 && *v <= 3600000) {
      args.budgetMs = *v;
      args.budgetGiven = true;
    } else if (flag == "--random-deal" && v && *v >= 1) {
      args.randomDeal = static_cast<uint64_t>(*v);
    } else if (flag == "--random" && v && *v >= 1 && *v <= 10000000) {
      args.randomRuns = *v;
    } else if (flag == "--board" && v && *v >= 1 && *v <= 100000) {
      args.board = static_cast<int>(*v);
    } else if (flag == "--game" && !(v && *v >= 1 && *v <= kMaxGameNumber)) {
      // As the game's own --game: game 0 is no game.
      return usage("--game needs a game number from 1 to " + std::to_string(kMaxGameNumber) + ", not '" + a[i] + "'");
    } else if ((flag == "--seed" || flag == "--game") && v && *v >= 0) {
      args.seed = static_cast<uint64_t>(*v);
    } else if (flag == "--runs" && v && *v >= 1 && *v <= 10000000) {
      args.runs = static_cast<int>(*v);
    } else {
      return usage("unknown option or bad value: " + flag + " " + a[i]);
    }
  }
  if (args.command != "info" && args.command != "check" && args.command != "deal" && args.command != "stats" &&
      args.command != "solve")
    return usage("unknown command: " + args.command);
  if (args.randomDeal > 0 && (args.command != "solve" || !args.position.empty()))
    return usage("--random-deal is for solve, without --position");
  if (args.randomRuns > 0 && args.command != "stats") return usage("--random is for stats");

  std::error_code ec;
  if (std::filesystem::is_directory(args.file, ec))
    return fail({args.file + " is a folder, not a layout file: name one of its .xml files"});
  std::ifstream in(args.file, std::ios::binary);
  if (!in) return fail({"cannot read " + args.file});
  std::ostringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();

  BoardLayoutError error;
  auto layout = BoardLayout::parse(xml, error);
  if (!layout) return fail(error);
  // Every command holds the layout to what the game holds an added board to.
  if (auto e = layout->checkDealable()) return fail(*e);
  if (args.command == "info") return info(*layout);
  if (args.command == "check") return check(*layout);
  if (args.command == "deal") return deal(xml, args);
  if (args.command == "solve") return solve(xml, args);
  return stats(xml, args);
}
