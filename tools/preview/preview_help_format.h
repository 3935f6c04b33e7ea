// The layout of the preview tool's --help, on top of CLI11's formatter: the
// usage line first, then the description, the option groups one blank line
// apart and the footer. Each option stands with its value name in a column
// of its own, its help text wrapped beside it and its default in brackets
// after the text.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ampliform::preview {

class HelpFormatter : public CLI::Formatter {
 public:
  // usage: what follows the program's name on the usage line.
  explicit HelpFormatter(std::string usage);

  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
  std::string make_description(const CLI::App* app) const override;
  std::string make_group(std::string group, bool isPositional,
                         std::vector<const CLI::Option*> options) const override;
  std::string make_option(const CLI::Option* option, bool isPositional) const override;
  std::string make_footer(const CLI::App* app) const override;

 private:
  std::string usage_;
};

// text cut at spaces into lines of at most width characters, each but the
// first preceded by indent spaces; a word longer than a line stands alone.
std::string WrapText(std::string_view text, std::size_t width, std::size_t indent = 0);

}  // namespace ampliform::preview
