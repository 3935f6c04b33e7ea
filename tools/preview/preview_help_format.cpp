// The preview tool's --help layout.
#include "preview_help_format.h"

#include <utility>

namespace ampliform::preview {
namespace {

// The help fits a terminal of 80 columns. The texts begin at column 31:
// most options and their values fit before it, and the texts keep 49
// columns.
constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kTextColumn = 31;

}  // namespace

std::string WrapText(std::string_view text, std::size_t width, std::size_t indent) {
  std::string wrapped;
  std::size_t lineLength = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (lineLength == 0) {
      // The first word of a line, however long.
    } else if (lineLength + 1 + word.size() <= width) {
      wrapped += ' ';
      ++lineLength;
    } else {
      wrapped += '\n';
      wrapped.append(indent, ' ');
      lineLength = 0;
    }
    wrapped += word;
    lineLength += word.size();
    at = end;
  }
  return wrapped;
}

HelpFormatter::HelpFormatter(std::string usage) : usage_(std::move(usage)) {
  column_width(kTextColumn);
}

// CLI11 puts the description before the usage line; the usage line comes
// first here, as in most tools' help.
std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
  return make_usage(app, name) + "\n" + make_description(app) + "\n" + make_groups(app, mode) +
         "\n" + make_footer(app);
}

std::string HelpFormatter::make_usage(const CLI::App* /*app*/, std::string name) const {
  return get_label("Usage") + ": " + name + " " + usage_ + "\n";
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
  return WrapText(app->get_description(), kLineWidth) + "\n";
}

// CLI11 opens each group with a blank line and adds another between groups;
// one blank line between them is enough.
std::string HelpFormatter::make_group(std::string group, bool isPositional,
                                      std::vector<const CLI::Option*> options) const {
  std::string text = group + ":\n";
  for (const CLI::Option* option : options) text += make_option(option, isPositional);
  return text;
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
  std::string head = "  " + make_option_name(option, isPositional);
  if (!option->get_option_text().empty()) head += " " + option->get_option_text();
  std::string text = option->get_description();
  if (!option->get_default_str().empty()) text += " [" + option->get_default_str() + "]";
  // A head that reaches the text's column puts the text on the next line.
  if (head.size() >= get_column_width()) {
    head += '\n';
    head.append(get_column_width(), ' ');
  } else {
    head.append(get_column_width() - head.size(), ' ');
  }
  return head + WrapText(text, kLineWidth - get_column_width(), get_column_width()) + "\n";
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
  const std::string& footer = app->get_footer();
  return footer.empty() ? std::string() : WrapText(footer, kLineWidth) + "\n";
}

}  // namespace ampliform::preview
