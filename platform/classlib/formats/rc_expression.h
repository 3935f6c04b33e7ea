// The arithmetic of resource scripts as pure functions over tokens: the
// expression of an #if or #elif (C's: 64 bits, every C operator, with
// 'defined' already replaced by 1 or 0 and macros expanded), and a
// statement's constant (rc's: 32 bits wrapping, + - * / % | & ~ and
// parentheses), which a macro's value folds to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rc_lexer.h"

namespace ampliform::vcl {

struct RcConditionValue {
  std::int64_t value = 0;
  // When message is not empty, the expression is malformed at token
  // errorAt (tokens.size(): at its end).
  std::string message;
  std::size_t errorAt = 0;
};

// An #if's value. Numbers are decimal, 0x hexadecimal or 0 octal with the
// suffixes U and L; a name left after expansion is 0; operators are C's,
// two-character ones written without a blank between.
RcConditionValue EvaluateCondition(std::span<const RcToken> tokens);

// The value of tokens that are a statement's constant: a number, or an
// expression of numbers in parentheses; nullopt for anything else (a name,
// an operator outside parentheses, a division by zero), which is then read
// as written.
std::optional<std::uint32_t> FoldStatementConstant(std::span<const RcToken> tokens);

}  // namespace ampliform::vcl
