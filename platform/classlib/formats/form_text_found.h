// What a reader of a text form file found where it expected something else,
// in the words its messages use: "end of file", "end of line", "'object'",
// "integer 5", "number 1.5", "a string", "character #9", "';'". A long word
// or number is cut to its first 40 characters, followed by "...".
#pragma once

#include <string>
#include <string_view>

namespace ampliform::formats {

// rest is the text from the place the reader stands at to the end.
[[nodiscard]] std::string DescribeFound(std::string_view rest);

// text, quoted and cut as DescribeFound cuts it: "'12px'".
[[nodiscard]] std::string QuotedExcerpt(std::string_view text);

}  // namespace ampliform::formats
