// The command line of the demo programs:
//   ampliform-demo [FORM.dfm] [--screenshot PREFIX --client WxH [--client WxH ...]]
//   ampliform-dialog-demo [--screenshot PREFIX --client WxH [--client WxH ...]]
#pragma once

#include <string>
#include <vector>

namespace ampliform::demo {

struct ClientSize {
  int width;
  int height;
};

struct DemoOptions {
  std::string formPath;          // the form file to show (empty when none is taken)
  std::string screenshotPrefix;  // empty: run interactively
  std::vector<ClientSize> clients;
};

// Whether the program takes a form file as its one positional argument; a
// program that shows a window of its own takes none.
enum class FormFile { Optional, Refused };

// Parses the arguments after the program name; without a form file given,
// formPath is defaultForm (FormFile::Optional) or empty (FormFile::Refused).
// Throws std::invalid_argument with a message for the user on anything it
// cannot take: an unknown option, a missing value, a size that is not WxH
// with both from 1 to 10000, a second form file, any positional argument
// when form files are refused, --client without --screenshot or the other
// way round.
DemoOptions ParseDemoOptions(const std::vector<std::string>& args, const std::string& defaultForm,
                             FormFile formFile = FormFile::Optional);

// "WxH" to a size; throws std::invalid_argument as above.
ClientSize ParseClientSize(const std::string& text);

}  // namespace ampliform::demo
