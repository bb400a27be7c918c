// PluralRule: a small recursive-descent reader of gettext's plural expressions (C's precedence:
// ?:, ||, &&, == !=, < <= > >=, + -, * / %, unary !, parentheses, n and decimal numbers).
#include "text/PluralRule.h"

#include <cctype>
#include <utility>
#include <vector>

namespace mahjong {

// Turns a plural expression into a tree of nodes once, then walks that tree for each number asked
// about. parse peels off the nplurals part and hands the rest to ExpressionReader, whose methods
// call one another from the loosest binding operator to the tightest and build nodes through make.
// formFor runs evaluate on the tree and turns the answer into a form index. A null NodePtr means
// fail has recorded an error, an empty optional means the expression has no value, and both travel
// straight up. A finished tree is not changed again, so copies of a rule share it.
struct PluralRule::Node {
  enum class Op {
    Number,
    N,
    Not,
    Mul,
    Div,
    Mod,
    Add,
    Sub,
    Less,
    LessEq,
    Greater,
    GreaterEq,
    Eq,
    NotEq,
    And,
    Or,
    Choose
  };
  Op op = Op::Number;
  std::uint64_t value = 0;
  // The operands in written order: a alone for Not, a and b for the two-sided operators, and test,
  // yes, no for Choose. Number and N leave all three null, so evaluate must not follow them there.
  std::shared_ptr<const Node> a, b, c;
};

namespace {

using Node = PluralRule::Node;
using Op = Node::Op;
using NodePtr = std::shared_ptr<const Node>;

// A pair of parentheses costs two levels, one in conditional and one on the way down to primary,
// so 31 nested pairs are read and a 32nd is refused. A '!' costs one level, and so does each
// further ?: in an else part.
constexpr int kMaxDepth = 64;
constexpr int kMaxNodes = 256;

class ExpressionReader {
 public:
  explicit ExpressionReader(std::string_view text) : text_(text) {}

  // Reads the whole text as one expression, and a reader serves for one call only, since pos_ and
  // error_ are not reset. Text left over after a complete expression is a fault too: "n $" gives
  // "unexpected '$' at character 3". The position counts from 1 within the expression, not within
  // the whole Plural-Forms line.
  NodePtr read(std::string* error) {
    NodePtr root = conditional(0);
    skipSpace();
    if (root && pos_ < text_.size()) fail("unexpected '" + std::string(1, text_[pos_]) + "'");
    if (!error_.empty()) {
      if (error) *error = error_ + " at character " + std::to_string(pos_ + 1);
      return nullptr;
    }
    return root;
  }

 private:
  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  // Consumes the token only if it comes next after any spaces, otherwise just the spaces are gone.
  // pos_ never passes the end of the text, which substr needs, since it throws beyond it.
  bool take(std::string_view token) {
    skipSpace();
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }
  bool peek(std::string_view token) {
    skipSpace();
    return text_.substr(pos_, token.size()) == token;
  }
  // Keeps the first message, the one nearest the cause. It returns null so that a reading method
  // can fail in one statement, and since callers stop on null, pos_ stays where the trouble was
  // found.
  NodePtr fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return nullptr;
  }
  // Evaluation recurses through the tree, so a long chain ("n+n+n+...") is as deep as it is long:
  // the node count is bounded as well as the nesting.
  NodePtr make(Op op, NodePtr a = nullptr, NodePtr b = nullptr, NodePtr c = nullptr) {
    if (++nodes_ > kMaxNodes) return fail("the expression is too long");
    auto node = std::make_shared<Node>();
    node->op = op;
    node->a = std::move(a);
    node->b = std::move(b);
    node->c = std::move(c);
    return node;
  }

  // The else part calls conditional again, which makes ?: group to the right: "n==1 ? 0 : n==2 ? 1
  // : 2" is read as "n==1 ? 0 : (n==2 ? 1 : 2)".
  NodePtr conditional(int depth) {
    if (depth > kMaxDepth) return fail("the expression nests too deeply");
    NodePtr test = logicalOr(depth + 1);
    if (!test || !take("?")) return test;
    NodePtr yes = conditional(depth + 1);
    if (!yes) return nullptr;
    if (!take(":")) return fail("'?' without ':'");
    NodePtr no = conditional(depth + 1);
    if (!no) return nullptr;
    return make(Op::Choose, test, yes, no);
  }
  // This and the two-sided levels below share one pattern: read an operand of the next tighter
  // level, then fold each further operator onto the left. Equal operators therefore group to the
  // left, so "10-3-2" is (10-3)-2 = 5 and not 9.
  NodePtr logicalOr(int depth) {
    NodePtr left = logicalAnd(depth);
    while (left && take("||")) {
      NodePtr right = logicalAnd(depth);
      if (!right) return nullptr;
      left = make(Op::Or, left, right);
    }
    return left;
  }
  NodePtr logicalAnd(int depth) {
    NodePtr left = equality(depth);
    while (left && take("&&")) {
      NodePtr right = equality(depth);
      if (!right) return nullptr;
      left = make(Op::And, left, right);
    }
    return left;
  }
  NodePtr equality(int depth) {
    NodePtr left = relation(depth);
    while (left) {
      Op op;
      if (take("=="))
        op = Op::Eq;
      else if (take("!="))
        op = Op::NotEq;
      else
        break;
      NodePtr right = relation(depth);
      if (!right) return nullptr;
      left = make(op, left, right);
    }
    return left;
  }
  NodePtr relation(int depth) {
    NodePtr left = additive(depth);
    while (left) {
      Op op;
      // The two-character operators must be tried first. If "<" were taken from "n<=1", the "=1"
      // left behind could not be read as an operand.
      if (take("<="))
        op = Op::LessEq;
      else if (take(">="))
        op = Op::GreaterEq;
      else if (take("<"))
        op = Op::Less;
      else if (take(">"))
        op = Op::Greater;
      else
        break;
      NodePtr right = additive(depth);
      if (!right) return nullptr;
      left = make(op, left, right);
    }
    return left;
  }
  NodePtr additive(int depth) {
    NodePtr left = multiplicative(depth);
    while (left) {
      Op op;
      if (take("+"))
        op = Op::Add;
      else if (take("-"))
        op = Op::Sub;
      else
        break;
      NodePtr right = multiplicative(depth);
      if (!right) return nullptr;
      left = make(op, left, right);
    }
    return left;
  }
  NodePtr multiplicative(int depth) {
    NodePtr left = unary(depth);
    while (left) {
      Op op;
      if (take("*"))
        op = Op::Mul;
      else if (take("/"))
        op = Op::Div;
      else if (take("%"))
        op = Op::Mod;
      else
        break;
      NodePtr right = unary(depth);
      if (!right) return nullptr;
      left = make(op, left, right);
    }
    return left;
  }
  NodePtr unary(int depth) {
    // Checked here as well as in conditional, because a run of '!' recurses through unary alone.
    if (depth > kMaxDepth) return fail("the expression nests too deeply");
    // A "!=" where an operand should start is not split into '!' and '=', so the error names the
    // '!' itself.
    if (!peek("!=") && take("!")) {
      NodePtr operand = unary(depth + 1);
      return operand ? make(Op::Not, operand) : nullptr;
    }
    return primary(depth);
  }
  NodePtr primary(int depth) {
    skipSpace();
    if (take("(")) {
      NodePtr inner = conditional(depth + 1);
      if (!inner) return nullptr;
      if (!take(")")) return fail("'(' without ')'");
      return inner;
    }
    // Just one letter is taken, so "nn" reads as n and then fails on the second letter.
    if (pos_ < text_.size() && text_[pos_] == 'n') {
      ++pos_;
      return make(Op::N);
    }
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      std::uint64_t value = 0;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        // Tested before the multiplication, so the largest value that can come out is
        // 10,000,000,009, far inside 64 bits.
        if (value > 1'000'000'000) return fail("a number too large");
        value = value * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
      }
      NodePtr node = make(Op::Number);
      // The node was created non-const and nobody else holds it yet, so writing through the cast
      // is allowed. It is null when the node limit was reached.
      if (node) std::const_pointer_cast<Node>(node)->value = value;
      return node;
    }
    return pos_ < text_.size() ? fail("unexpected '" + std::string(1, text_[pos_]) + "'")
                               : fail("the expression ends too early");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
  int nodes_ = 0;
};

// Division by zero has no value in C; the rule is then broken, and the caller takes the last form.
std::optional<std::uint64_t> evaluate(const Node& node, std::uint64_t n) {
  // Evaluates both operands, and one without a value leaves the result without one. The operators
  // that may have to skip an operand, or test it first, do not use this helper.
  auto both = [&](auto f) -> std::optional<std::uint64_t> {
    auto a = evaluate(*node.a, n);
    auto b = evaluate(*node.b, n);
    if (!a || !b) return std::nullopt;
    return f(*a, *b);
  };
  switch (node.op) {
    case Op::Number:
      return node.value;
    case Op::N:
      return n;
    case Op::Not: {
      auto a = evaluate(*node.a, n);
      if (!a) return std::nullopt;
      return *a == 0 ? 1 : 0;
    }
    case Op::Mul:
      return both([](auto a, auto b) { return a * b; });
    case Op::Div: {
      auto b = evaluate(*node.b, n);
      // The divisor is looked at first, so a zero ends the work before the dividend is evaluated.
      if (!b || *b == 0) return std::nullopt;
      auto a = evaluate(*node.a, n);
      if (!a) return std::nullopt;
      return *a / *b;
    }
    case Op::Mod: {
      auto b = evaluate(*node.b, n);
      if (!b || *b == 0) return std::nullopt;
      auto a = evaluate(*node.a, n);
      if (!a) return std::nullopt;
      return *a % *b;
    }
    case Op::Add:
      return both([](auto a, auto b) { return a + b; });
    case Op::Sub:
      // Unsigned arithmetic wraps: 0 - 1 is the largest 64-bit number, which formFor then answers
      // with the last form.
      return both([](auto a, auto b) { return a - b; });
    case Op::Less:
      return both([](auto a, auto b) -> std::uint64_t { return a < b; });
    case Op::LessEq:
      return both([](auto a, auto b) -> std::uint64_t { return a <= b; });
    case Op::Greater:
      return both([](auto a, auto b) -> std::uint64_t { return a > b; });
    case Op::GreaterEq:
      return both([](auto a, auto b) -> std::uint64_t { return a >= b; });
    case Op::Eq:
      return both([](auto a, auto b) -> std::uint64_t { return a == b; });
    case Op::NotEq:
      return both([](auto a, auto b) -> std::uint64_t { return a != b; });
    case Op::And: {
      auto a = evaluate(*node.a, n);
      if (!a) return std::nullopt;
      // The right side is skipped as in C, so "n != 0 && 10 % n == 0" is 0 for n = 0 instead of
      // having no value.
      if (*a == 0) return 0;
      auto b = evaluate(*node.b, n);
      if (!b) return std::nullopt;
      return *b != 0 ? 1 : 0;
    }
    case Op::Or: {
      auto a = evaluate(*node.a, n);
      if (!a) return std::nullopt;
      if (*a != 0) return 1;
      auto b = evaluate(*node.b, n);
      if (!b) return std::nullopt;
      return *b != 0 ? 1 : 0;
    }
    case Op::Choose: {
      auto test = evaluate(*node.a, n);
      if (!test) return std::nullopt;
      // Only the branch taken is evaluated, so a division by zero in the other one does no harm.
      return evaluate(*test != 0 ? *node.b : *node.c, n);
    }
  }
  return std::nullopt;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

// "n != 1" is 0 for 1 and 1 for any other number, matching the default formCount_ of 2. The tree
// is built on first use and shared by all default rules.
PluralRule::PluralRule() {
  static const NodePtr english = [] {
    std::string ignored;
    return ExpressionReader("n != 1").read(&ignored);
  }();
  root_ = english;
}
PluralRule::~PluralRule() = default;
// Moving takes the tree out of the source, so a moved-from rule must be assigned again before
// formFor is called on it.
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;
PluralRule::PluralRule(const PluralRule&) = default;
PluralRule& PluralRule::operator=(const PluralRule&) = default;

// Works on views into the caller's text and keeps none of them: the nodes hold only numbers and
// operators. Whether the expression stays below nplurals is not checked here, since formFor
// handles that for each number.
std::optional<PluralRule> PluralRule::parse(std::string_view pluralForms, std::string* error) {
  auto setError = [&](std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  // "nplurals=N; plural=EXPR;" with the parts in this order, as msgfmt requires.
  std::string_view rest = trim(pluralForms);
  if (rest.substr(0, 8) != "nplurals") return setError("the rule does not start with nplurals");
  rest = trim(rest.substr(8));
  if (rest.empty() || rest.front() != '=') return setError("nplurals without '='");
  rest = trim(rest.substr(1));
  int count = 0;
  std::size_t digits = 0;
  // Three digits at most, which keeps count from overflowing and is still enough to see that it is
  // above 6.
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])) && digits < 3) {
    count = count * 10 + (rest[digits] - '0');
    ++digits;
  }
  if (digits == 0 || count < 1 || count > 6) return setError("nplurals must be a number from 1 to 6");
  rest = trim(rest.substr(digits));
  if (rest.empty() || rest.front() != ';') return setError("no ';' after nplurals");
  rest = trim(rest.substr(1));
  if (rest.substr(0, 6) != "plural") return setError("no plural= after nplurals");
  rest = trim(rest.substr(6));
  if (rest.empty() || rest.front() != '=') return setError("plural without '='");
  rest = trim(rest.substr(1));
  // The final ';' is optional. Only one is removed, so a second reaches the reader and is refused
  // there.
  if (!rest.empty() && rest.back() == ';') rest.remove_suffix(1);

  std::string expressionError;
  NodePtr root = ExpressionReader(rest).read(&expressionError);
  if (!root) return setError("the plural expression: " + expressionError);
  // The English default is only a start: count and tree are both replaced, as they belong
  // together.
  PluralRule rule;
  rule.formCount_ = count;
  rule.root_ = std::move(root);
  return rule;
}

int PluralRule::formFor(std::uint64_t n) const {
  auto form = evaluate(*root_, n);
  // With "nplurals=2; plural=n", n = 5 evaluates to 5, which is outside 0..1, so the answer is
  // form 1. The comparison is made in 64 bits, before the cast to int could cut a large value
  // down.
  if (!form || *form >= static_cast<std::uint64_t>(formCount_)) return formCount_ - 1;
  return static_cast<int>(*form);
}

}  // namespace mahjong
