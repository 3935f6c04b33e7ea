// Evaluating #if expressions and folding statement constants.
#include "rc_expression.h"

#include <string_view>
#include <utility>
#include <vector>

namespace ampliform::vcl {

namespace {

// Computes integer constants from the tokens of a resource script, in two separate evaluators. For
// an #if, Items joins and converts the tokens and ConditionParser runs over the result in signed
// 64-bit arithmetic, giving a value or a message with the index of the token at fault. For a
// statement, ConstantFolder reads the tokens directly in unsigned 32-bit arithmetic and answers a
// failure with no value rather than a message. Both move an index forward through their input and
// cap recursion at kMaxNesting, which keeps deeply nested input from using up the stack.
constexpr int kMaxNesting = 256;

// An operator or operand of an #if: single-character symbols joined into
// C's two-character operators where nothing stands between them.
struct Item {
  enum class Kind { Number, Name, Operator, End };
  Kind kind = Kind::End;
  std::string op;
  std::int64_t number = 0;
  std::size_t token = 0;  // the index of its first token
  bool malformed = false;
};

// Adding 1 to the column works because the first token is a one-character symbol. A space between,
// as in < <, leaves two operators.
bool Adjacent(const RcToken& a, const RcToken& b) {
  return a.file == b.file && a.pos.line == b.pos.line && a.pos.column + 1 == b.pos.column;
}

// A number as written: 0x hex, leading 0 octal, else decimal; U and L suffixes.
std::optional<std::int64_t> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  int base = 10;
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  } else if (text.size() > 1 && text[0] == '0') {
    base = 8;
    i = 1;
  }
  // Unsigned, so a long number wraps instead of overflowing; 0xFFFFFFFFFFFFFFFF comes back as -1.
  std::uint64_t v = 0;
  // The leading 0 of an octal number is already a digit, so 0L is valid while 0x alone is not.
  bool digits = base == 8;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    // Leaves the rest to the suffix loop: in 08 the 8 is no octal digit and no suffix either, so
    // the number is refused.
    if (d < 0 || d >= base) break;
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    digits = true;
  }
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c != 'u' && c != 'U' && c != 'l' && c != 'L') return std::nullopt;
  }
  if (!digits) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

std::vector<Item> Items(std::span<const RcToken> tokens) {
  static constexpr std::string_view kPairs[] = {"<<", ">>", "<=", ">=", "==", "!=", "&&", "||"};
  std::vector<Item> items;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const RcToken& t = tokens[i];
    Item item;
    // Joining can make items fewer than tokens, so the index is kept for error positions.
    item.token = i;
    if (t.kind == RcToken::Kind::Number) {
      item.kind = Item::Kind::Number;
      const auto v = ParseNumber(t.text);
      item.malformed = !v;
      item.number = v.value_or(0);
    } else if (t.kind == RcToken::Kind::Identifier) {
      item.kind = Item::Kind::Name;
    } else if (t.kind == RcToken::Kind::Symbol) {
      item.kind = Item::Kind::Operator;
      item.op = t.text;
      if (i + 1 < tokens.size() && tokens[i + 1].kind == RcToken::Kind::Symbol &&
          Adjacent(t, tokens[i + 1])) {
        const std::string pair = t.text + tokens[i + 1].text;
        for (const std::string_view p : kPairs) {
          if (p == pair) {
            item.op = pair;
            // The second symbol is used up; <<= gives << and then =.
            ++i;
            break;
          }
        }
      }
    } else {
      item.kind = Item::Kind::Operator;  // a string: no operator, reported where it is
      item.op = "\"";
    }
    items.push_back(std::move(item));
  }
  // A sentinel, so that Peek has an item at the end of the line; its index is one past the last
  // token.
  Item end;
  end.token = tokens.size();
  items.push_back(end);
  return items;
}

// A recursive descent over the items, C's precedence; the first error stops it.
class ConditionParser {
 public:
  explicit ConditionParser(std::vector<Item> items) : items_(std::move(items)) {}

  RcConditionValue Run() {
    RcConditionValue result;
    result.value = Conditional();
    if (error_.empty() && Peek().kind != Item::Kind::End) Fail("Unexpected token in #if");
    result.message = error_;
    result.errorAt = errorAt_;
    if (!error_.empty()) result.value = 0;
    return result;
  }

 private:
  using Value = std::int64_t;
  // Sums, products and left shifts are done unsigned and converted back, as signed overflow is
  // undefined.
  static Value Wrap(std::uint64_t v) { return static_cast<Value>(v); }
  static std::uint64_t U(Value v) { return static_cast<std::uint64_t>(v); }

  [[nodiscard]] const Item& Peek() const { return items_[next_]; }
  [[nodiscard]] bool IsOp(std::string_view op) const {
    return Peek().kind == Item::Kind::Operator && Peek().op == op;
  }
  // Records the first error at the current item, so it has to be called before that item is taken.
  void Fail(const std::string& message) {
    if (!error_.empty()) return;
    error_ = message;
    errorAt_ = Peek().token;
  }
  [[nodiscard]] bool Failed() const { return !error_.empty(); }
  void Take() {
    // Stays on the End item, which keeps next_ in range however often it is called.
    if (next_ + 1 < items_.size()) ++next_;
  }

  Value Conditional() {
    // The count is undone on both ways out, so it measures depth and not length.
    if (++nesting_ > kMaxNesting) {
      Fail("Expression nested too deeply in #if");
      --nesting_;
      return 0;
    }
    Value v = Binary(0);
    if (!Failed() && IsOp("?")) {
      Take();
      // Both branches are read whatever v is, since the parser has to get past their tokens; the
      // recursion makes a ? b : c ? d : e group to the right.
      const Value a = Conditional();
      if (!Failed() && !IsOp(":")) Fail("Expected ':' in #if");
      if (!Failed()) Take();
      const Value b = Conditional();
      v = v != 0 ? a : b;
    }
    --nesting_;
    return v;
  }

  // Binary operators by level, lowest first.
  static int Level(std::string_view op) {
    static constexpr std::pair<std::string_view, int> kLevels[] = {
        {"||", 0}, {"&&", 1}, {"|", 2}, {"^", 3},  {"&", 4},  {"==", 5},
        {"!=", 5}, {"<", 6},  {">", 6}, {"<=", 6}, {">=", 6}, {"<<", 7},
        {">>", 7}, {"+", 8},  {"-", 8}, {"*", 9},  {"/", 9},  {"%", 9},
    };
    for (const auto& [o, level] : kLevels) {
      if (o == op) return level;
    }
    // Matches no level, so ?, : and ) end the loop in Binary.
    return -1;
  }

  Value Binary(int level) {
    if (level > 9) return Unary();
    // Operands are read one level tighter, which makes equal operators group to the left: 8 - 3 -
    // 2 is 5 - 2 = 3. In 1 + 2 * 3, level 9 turns 2 * 3 into 6 before level 8 adds.
    Value v = Binary(level + 1);
    while (!Failed() && Peek().kind == Item::Kind::Operator && Level(Peek().op) == level) {
      const std::string op = Peek().op;
      // Noted before the operator is taken, so a division by zero points at the operator.
      const std::size_t at = Peek().token;
      Take();
      const Value r = Binary(level + 1);
      if (Failed()) return 0;
      v = Apply(op, v, r, at);
    }
    return v;
  }

  Value Apply(const std::string& op, Value a, Value b, std::size_t at) {
    if (op == "||") return (a != 0 || b != 0) ? 1 : 0;
    if (op == "&&") return (a != 0 && b != 0) ? 1 : 0;
    if (op == "|") return a | b;
    if (op == "^") return a ^ b;
    if (op == "&") return a & b;
    if (op == "==") return a == b ? 1 : 0;
    if (op == "!=") return a != b ? 1 : 0;
    if (op == "<") return a < b ? 1 : 0;
    if (op == ">") return a > b ? 1 : 0;
    if (op == "<=") return a <= b ? 1 : 0;
    if (op == ">=") return a >= b ? 1 : 0;
    // The count is cut to 0 to 63, as a wider shift is undefined: 1 << 65 gives 2.
    if (op == "<<") return Wrap(U(a) << (U(b) & 63));
    if (op == ">>") return a >> (U(b) & 63);
    if (op == "+") return Wrap(U(a) + U(b));
    if (op == "-") return Wrap(U(a) - U(b));
    if (op == "*") return Wrap(U(a) * U(b));
    // Just / and % get this far. The error is set by hand because Fail would point past the
    // divisor.
    if (b == 0) {
      if (error_.empty()) {
        error_ = "Division by zero in #if";
        errorAt_ = at;
      }
      return 0;
    }
    if (b == -1) return op == "/" ? Wrap(0 - U(a)) : 0;  // no overflow on the lowest value
    return op == "/" ? a / b : a % b;
  }

  Value Unary() {
    // Shares its counter with Conditional, so a run of signs counts as depth too, and a
    // parenthesis adds one in each method.
    if (++nesting_ > kMaxNesting) {
      Fail("Expression nested too deeply in #if");
      --nesting_;
      return 0;
    }
    Value v = 0;
    if (IsOp("!") || IsOp("~") || IsOp("-") || IsOp("+")) {
      const std::string op = Peek().op;
      Take();
      const Value r = Unary();
      if (op == "!") v = r == 0 ? 1 : 0;
      if (op == "~") v = ~r;
      if (op == "-") v = Wrap(0 - U(r));
      if (op == "+") v = r;
    } else {
      v = Primary();
    }
    --nesting_;
    return v;
  }

  Value Primary() {
    const Item& item = Peek();
    switch (item.kind) {
      case Item::Kind::Number:
        if (item.malformed) {
          Fail("Invalid number in #if");
          return 0;
        }
        Take();
        return item.number;
      case Item::Kind::Name:
        Take();
        return 0;  // a name no macro stands for
      case Item::Kind::End:
        Fail("Expected a value in #if but found the end of the line");
        return 0;
      case Item::Kind::Operator:
        break;
    }
    if (item.op == "(") {
      Take();
      const Value v = Conditional();
      if (!Failed() && !IsOp(")")) Fail("Expected ')' in #if");
      if (!Failed()) Take();
      return v;
    }
    Fail("Expected a value in #if but found '" +
         (item.op == "\"" ? std::string("a string") : item.op) + "'");
    return 0;
  }

  std::vector<Item> items_;
  std::size_t next_ = 0;
  int nesting_ = 0;
  std::string error_;
  std::size_t errorAt_ = 0;
};

// rc's statement arithmetic over numbers only, for folding.
class ConstantFolder {
 public:
  explicit ConstantFolder(std::span<const RcToken> tokens) : tokens_(tokens) {}

  std::optional<std::uint32_t> Run() {
    if (tokens_.size() == 1) {
      if (tokens_[0].kind != RcToken::Kind::Number) return std::nullopt;
      return tokens_[0].number;
    }
    // One group in parentheses, so that the value stands for the tokens
    // whatever is around them.
    if (tokens_.empty() || !IsSymbol(0, '(')) return std::nullopt;
    int depth = 0;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      if (IsSymbol(i, '(')) ++depth;
      // The first parenthesis must close at the last token: in (1)+(2) it closes earlier, so
      // nothing is folded.
      if (IsSymbol(i, ')') && --depth == 0 && i + 1 != tokens_.size()) return std::nullopt;
    }
    const std::uint32_t v = Or();
    if (failed_ || next_ != tokens_.size()) return std::nullopt;
    return v;
  }

 private:
  [[nodiscard]] bool IsSymbol(std::size_t i, char c) const {
    return i < tokens_.size() && tokens_[i].kind == RcToken::Kind::Symbol &&
           tokens_[i].text.size() == 1 && tokens_[i].text[0] == c;
  }
  [[nodiscard]] bool Is(char c) const { return IsSymbol(next_, c); }

  std::uint32_t Or() {
    // Operands come from the next tighter method: | binds loosest, then &, then + and -, then *, /
    // and %.
    std::uint32_t v = And();
    while (!failed_ && Is('|')) ++next_, v |= And();
    return v;
  }
  std::uint32_t And() {
    std::uint32_t v = Add();
    while (!failed_ && Is('&')) ++next_, v &= Add();
    return v;
  }
  std::uint32_t Add() {
    std::uint32_t v = Mul();
    while (!failed_ && (Is('+') || Is('-'))) {
      const bool plus = Is('+');
      ++next_;
      const std::uint32_t r = Mul();
      // Wraps modulo 2^32: 3 - 5 is 0xFFFFFFFE.
      v = plus ? v + r : v - r;
    }
    return v;
  }
  std::uint32_t Mul() {
    std::uint32_t v = Unary();
    while (!failed_ && (Is('*') || Is('/') || Is('%'))) {
      const char op = tokens_[next_].text[0];
      ++next_;
      const std::uint32_t r = Unary();
      if (op == '*') {
        v *= r;
        continue;
      }
      if (r == 0) {
        failed_ = true;  // read as written, so that the error is where it is
        return 0;
      }
      // Signed, as the statement reader divides.
      const auto a = static_cast<std::int64_t>(static_cast<std::int32_t>(v));
      // 64 bits leave room for the lowest value divided by -1. For 0xFFFFFFF9 / 2, a is -7 and the
      // quotient -3 goes back as 0xFFFFFFFD.
      const auto b = static_cast<std::int64_t>(static_cast<std::int32_t>(r));
      v = static_cast<std::uint32_t>(op == '/' ? a / b : a % b);
    }
    return v;
  }
  std::uint32_t Unary() {
    if (++depth_ > kMaxNesting) failed_ = true;
    std::uint32_t v = 0;
    // Nothing is read once the limit is passed, yet the count below is still undone.
    if (failed_) {
    } else if (Is('-')) {
      ++next_;
      v = 0u - Unary();
    } else if (Is('+')) {
      ++next_;
      v = Unary();
    } else if (Is('~')) {
      ++next_;
      v = ~Unary();
    } else if (next_ < tokens_.size() && tokens_[next_].kind == RcToken::Kind::Number) {
      v = tokens_[next_++].number;
    } else if (Is('(')) {
      ++next_;
      v = Or();
      if (!Is(')')) failed_ = true;
      // May step past the end when ) is missing; IsSymbol checks the bound and failed_ stops Run
      // from giving a value.
      ++next_;
    } else {
      // Names, strings and other symbols end here, so such an expression stays unfolded.
      failed_ = true;
    }
    --depth_;
    return v;
  }

  std::span<const RcToken> tokens_;
  std::size_t next_ = 0;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace

RcConditionValue EvaluateCondition(std::span<const RcToken> tokens) {
  return ConditionParser(Items(tokens)).Run();
}

std::optional<std::uint32_t> FoldStatementConstant(std::span<const RcToken> tokens) {
  return ConstantFolder(tokens).Run();
}

}  // namespace ampliform::vcl
