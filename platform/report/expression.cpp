/*
 * Parses a layout expression into a tree of nodes and evaluates that tree against a Names. The
 * parser has one method per level of precedence, each calling the next tighter one, from
 * disjunction() down to primary(), which starts again at the top inside brackets. Function names
 * and argument counts are settled while parsing; fields, variables and totals are looked up at
 * each evaluation, so one parsed Expr serves every row.
 */
#include "platform/report/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <compare>
#include <vector>

#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace report {

using text::Decimal;
using text::Failure;
using text::Fault;

// The kind decides which members count: value for a literal, name for lookups and calls, member
// for the field of a table, op for binary nodes, and args for the operands. Nodes are const once
// made, so copies of an Expr can share one tree.
struct Node {
  enum class Kind { literal, field, table_field, variable, computed, negate, logical_not, binary, call };
  Kind kind = Kind::literal;
  Datum value{};
  std::string name{}, member{}, op{};
  std::vector<std::shared_ptr<const Node>> args{};
};

namespace {

using NodePtr = std::shared_ptr<const Node>;

bool name_char(char c) {
  // Every byte from 0x80 up belongs to a name, so UTF-8 Hangul names pass whole without being
  // decoded. The cast matters where char is signed.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool is_keyword(std::string_view word, std::string_view keyword) {
  return word.size() == keyword.size() && !Caseless{}(word, keyword) && !Caseless{}(keyword, word);
}

/// Recursive descent over the source text; one parser per expression.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  NodePtr whole() {
    auto n = disjunction();
    skip_blanks();
    // Text left over is an error: "A B" parses A and then stops at B.
    if (pos_ < s_.size()) fail(fmt::format("'{}' 앞에서 식이 끝나야 합니다", s_.substr(pos_)));
    return n;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw Failure(Fault::bad_value, fmt::format("식 \"{}\": {}", s_, what));
  }
  void skip_blanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  // A failed take() moves past blanks only, so the caller can go on to try another token.
  bool take(std::string_view t) {
    skip_blanks();
    if (!s_.substr(pos_).starts_with(t)) return false;
    pos_ += t.size();
    return true;
  }
  bool take_word(std::string_view keyword) {
    skip_blanks();
    std::size_t end = pos_;
    while (end < s_.size() && name_char(s_[end])) ++end;
    // Compares the whole word, so a field named ORDER is not read as "or" followed by DER.
    if (!is_keyword(s_.substr(pos_, end - pos_), keyword)) return false;
    pos_ = end;
    return true;
  }
  // Does not skip blanks, so "$ X" fails: the name must follow its sign directly.
  std::string word() {
    std::size_t start = pos_;
    while (pos_ < s_.size() && name_char(s_[pos_])) ++pos_;
    if (pos_ == start) fail("이름이 빠졌습니다");
    return std::string(s_.substr(start, pos_ - start));
  }
  static NodePtr make(Node n) { return std::make_shared<const Node>(std::move(n)); }
  static NodePtr binary(std::string op, NodePtr a, NodePtr b) {
    return make({.kind = Node::Kind::binary, .op = std::move(op), .args = {std::move(a), std::move(b)}});
  }

  NodePtr disjunction() {
    // "and" is read one level down and binds tighter: a or b and c means a or (b and c).
    auto n = conjunction();
    while (take_word("or")) n = binary("or", n, conjunction());
    return n;
  }
  NodePtr conjunction() {
    auto n = negation();
    while (take_word("and")) n = binary("and", n, negation());
    return n;
  }
  NodePtr negation() {
    // "not" covers a whole comparison: not A = B means not (A = B).
    if (take_word("not")) return make({.kind = Node::Kind::logical_not, .args = {negation()}});
    return comparison();
  }
  NodePtr comparison() {
    auto n = additive();
    // Longer operators come first, or "<=" would be taken as "<" with a stray "=" behind it. Only
    // one comparison is read per level, so "a = b = c" is refused unless bracketed.
    for (std::string_view op : {"<=", ">=", "<>", "!=", "=", "<", ">"})
      if (take(op)) return binary(op == "!=" ? "<>" : std::string(op), n, additive());
    return n;
  }
  NodePtr additive() {
    auto n = unary();
    for (;;) {
      if (take("+")) {
        // Extends the tree to the left, so 10 - 3 - 2 is (10 - 3) - 2 = 5.
        n = binary("+", n, unary());
      } else if (take("-")) {
        n = binary("-", n, unary());
      } else {
        return n;
      }
    }
  }
  NodePtr unary() {
    if (take("-")) return make({.kind = Node::Kind::negate, .args = {unary()}});
    return primary();
  }
  NodePtr primary() {
    skip_blanks();
    if (pos_ >= s_.size()) fail("식이 중간에 끝났습니다");
    char c = s_[pos_];
    if (c == '(') {
      ++pos_;
      auto n = disjunction();
      if (!take(")")) fail("')'가 빠졌습니다");
      return n;
    }
    if (c == '"' || c == '\'') return quoted(c);
    // A leading digit always means a number here, so a plain field name cannot start with one.
    if ((c >= '0' && c <= '9') || c == '.') return number();
    if (c == '$') return ++pos_, make({.kind = Node::Kind::variable, .name = word()});
    if (c == '#') return ++pos_, make({.kind = Node::Kind::computed, .name = word()});
    if (!name_char(c)) fail(fmt::format("'{}'를 알 수 없습니다", c));
    std::string name = word();
    // take() skips blanks, so "trim (x)" is a call as well.
    if (take("(")) return call(std::move(name));
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      return make({.kind = Node::Kind::table_field, .name = name, .member = word()});
    }
    return make({.kind = Node::Kind::field, .name = std::move(name)});
  }
  NodePtr quoted(char quote) {
    // There is no escape sign: a text that holds one kind of quote has to be written in the other
    // kind.
    auto end = s_.find(quote, pos_ + 1);
    if (end == std::string_view::npos) fail("따옴표가 닫히지 않았습니다");
    std::string t(s_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = end + 1;
    return make({.kind = Node::Kind::literal, .value = t});
  }
  NodePtr number() {
    std::size_t start = pos_;
    while (pos_ < s_.size() && ((s_[pos_] >= '0' && s_[pos_] <= '9') || s_[pos_] == '.')) ++pos_;
    auto d = Decimal::parse(s_.substr(start, pos_ - start));
    if (!d) fail("숫자가 잘못되었습니다");
    return make({.kind = Node::Kind::literal, .value = *d});
  }
  NodePtr call(std::string name) {
    static constexpr struct {
      std::string_view name;
      std::size_t arity;
    } functions[] = {{"trim", 1}, {"mid", 3}, {"empty", 1}, {"iif", 3}, {"val", 1}};
    Node n{.kind = Node::Kind::call};
    if (!take(")")) {
      do n.args.push_back(disjunction());
      while (take(","));
      if (!take(")")) fail("')'가 빠졌습니다");
    }
    for (const auto& f : functions) {
      if (!is_keyword(name, f.name)) continue;
      // eval_call() indexes the arguments without checking and relies on this count.
      if (n.args.size() != f.arity) fail(fmt::format("{}()에는 값이 {}개 있어야 합니다", f.name, f.arity));
      // Stores the table's lower-case spelling, so TRIM(x) matches the exact comparisons in
      // eval_call().
      n.name = std::string(f.name);
      return make(std::move(n));
    }
    fail(fmt::format("함수 {}()가 없습니다", name));
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

bool truth(const Datum& d) { return !is_empty(d); }

// Blank text counts as 0; other text that is no number, dates and flags throw. `op` serves only
// the message.
Decimal number_of(const Datum& d, std::string_view op) {
  auto n = as_number(d);
  if (n) return *n;
  if (auto* s = std::get_if<std::string>(&d); s && text::trim(*s).empty()) return Decimal();
  throw Failure(Fault::bad_value, fmt::format("'{}'에 숫자가 아닌 값 \"{}\"", op, plain_text(d)));
}

std::string mid(const std::string& s, const Decimal& from, const Decimal& count) {
  // Counts characters, not bytes, so that a Hangul syllable is never split.
  std::vector<std::size_t> starts;
  // Bytes of the form 10xxxxxx continue a UTF-8 character; any other byte starts one.
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(s.size());
  auto chars = static_cast<std::int64_t>(starts.size() - 1);
  // `from` counts from 1. For mid("가나다", 2, 5) the starts are 0, 3, 6, 9, so a = 1 and b = 6 cut
  // to 3, which gives "나다". A `from` below 1 starts at the first character, and a negative count
  // gives an empty text.
  std::int64_t a = std::clamp<std::int64_t>(from.whole() - 1, 0, chars);
  std::int64_t b = std::clamp<std::int64_t>(a + count.whole(), a, chars);
  return s.substr(starts[a], starts[b] - starts[a]);
}

Datum eval_node(const Node& n, const Names& names);

Datum eval_call(const Node& n, const Names& names) {
  auto arg = [&](std::size_t i) { return eval_node(*n.args[i], names); };
  if (n.name == "trim") return std::string(text::trim(plain_text(arg(0))));
  if (n.name == "mid") return mid(plain_text(arg(0)), number_of(arg(1), "mid"), number_of(arg(2), "mid"));
  if (n.name == "empty") return is_empty(arg(0));
  // Evaluates only the chosen branch, so a missing name in the other one raises no error.
  if (n.name == "iif") return truth(arg(0)) ? arg(1) : arg(2);
  return as_number(arg(0)).value_or(Decimal());  // val
}

Datum eval_binary(const Node& n, const Names& names) {
  const std::string& op = n.op;
  Datum a = eval_node(*n.args[0], names);
  // The right side is left alone when the left side decides, so a test can guard a lookup behind
  // it.
  if (op == "and") return truth(a) && truth(eval_node(*n.args[1], names));
  if (op == "or") return truth(a) || truth(eval_node(*n.args[1], names));
  Datum b = eval_node(*n.args[1], names);
  if (op == "+") {
    auto x = as_number(a), y = as_number(b);
    // Texts that read as numbers add too: "1" + "2" is 3. A blank is no number here, so 5 + "" is
    // the text "5".
    if (x && y) return *x + *y;
    return plain_text(a) + plain_text(b);
  }
  if (op == "-") return number_of(a, op) - number_of(b, op);
  auto c = compare(a, b);
  if (op == "=") return std::is_eq(c);
  if (op == "<>") return std::is_neq(c);
  if (op == "<") return std::is_lt(c);
  if (op == "<=") return std::is_lteq(c);
  if (op == ">") return std::is_gt(c);
  return std::is_gteq(c);
}

Datum eval_node(const Node& n, const Names& names) {
  switch (n.kind) {
    case Node::Kind::literal:
      return n.value;
    case Node::Kind::field:
      return names.field(n.name);
    case Node::Kind::table_field:
      return names.table_field(n.name, n.member);
    case Node::Kind::variable:
      return names.variable(n.name);
    case Node::Kind::computed:
      return names.computed(n.name);
    case Node::Kind::negate:
      return -number_of(eval_node(*n.args[0], names), "-");
    case Node::Kind::logical_not:
      return !truth(eval_node(*n.args[0], names));
    case Node::Kind::binary:
      return eval_binary(n, names);
    case Node::Kind::call:
      return eval_call(n, names);
  }
  return std::string();
}

}  // namespace

Expr Expr::parse(std::string_view source) {
  Expr e;
  e.root_ = Parser(source).whole();
  e.source_ = std::string(source);
  return e;
}

// An Expr that was never parsed gives blank text.
Datum Expr::eval(const Names& names) const { return root_ ? eval_node(*root_, names) : Datum(std::string()); }

}  // namespace report
