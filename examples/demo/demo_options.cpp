#include "demo_options.h"

#include <charconv>
#include <stdexcept>

namespace ampliform::demo {
namespace {

constexpr int kMaxSide = 10000;

// A whole number 1..kMaxSide spelled with digits only.
bool ParseSide(const std::string& text, int& out) {
  if (text.empty() || text.size() > 5) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && out >= 1 && out <= kMaxSide;
}

}  // namespace

ClientSize ParseClientSize(const std::string& text) {
  const auto x = text.find('x');
  ClientSize size{0, 0};
  if (x == std::string::npos || !ParseSide(text.substr(0, x), size.width) ||
      !ParseSide(text.substr(x + 1), size.height)) {
    throw std::invalid_argument("--client wants WIDTHxHEIGHT (1 to 10000 each), not '" + text +
                                "'");
  }
  return size;
}

DemoOptions ParseDemoOptions(const std::vector<std::string>& args, const std::string& defaultForm,
                             FormFile formFile) {
  DemoOptions options;
  bool formGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " wants a value");
      return args[++i];
    };
    if (a == "--screenshot") {
      options.screenshotPrefix = value();
      if (options.screenshotPrefix.empty()) {
        throw std::invalid_argument("--screenshot wants a non-empty prefix");
      }
    } else if (a == "--client") {
      options.clients.push_back(ParseClientSize(value()));
    } else if (!a.empty() && a[0] == '-') {
      throw std::invalid_argument("unknown option '" + a + "'");
    } else if (formFile == FormFile::Refused) {
      throw std::invalid_argument("takes options only, no form file or other argument: '" + a +
                                  "'");
    } else if (formGiven) {
      throw std::invalid_argument("only one form file, not also '" + a + "'");
    } else {
      options.formPath = a;
      formGiven = true;
    }
  }
  if (!formGiven && formFile == FormFile::Optional) options.formPath = defaultForm;
  if (options.screenshotPrefix.empty() != options.clients.empty()) {
    throw std::invalid_argument("--screenshot and --client go together");
  }
  return options;
}

}  // namespace ampliform::demo
