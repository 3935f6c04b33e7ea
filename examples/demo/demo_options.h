// The command line of ampliform-demo:
//   ampliform-demo [FORM.dfm] [--screenshot PREFIX --client WxH [--client WxH ...]]
#pragma once

#include <string>
#include <vector>

namespace ampliform::demo {

struct ClientSize {
  int width;
  int height;
};

struct DemoOptions {
  std::string formPath;          // the form file to show
  std::string screenshotPrefix;  // empty: run interactively
  std::vector<ClientSize> clients;
};

// Parses the arguments after the program name. Throws std::invalid_argument
// with a message for the user on anything it cannot take: an unknown option,
// a missing value, a size that is not WxH with both from 1 to 10000, a second
// form file, --client without --screenshot or the other way round.
DemoOptions ParseDemoOptions(const std::vector<std::string>& args, const std::string& defaultForm);

// "WxH" to a size; throws std::invalid_argument as above.
ClientSize ParseClientSize(const std::string& text);

}  // namespace ampliform::demo
