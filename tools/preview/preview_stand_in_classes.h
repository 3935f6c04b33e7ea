// Window classes a dialog's template names that no program registered (its
// application's own controls), stood in for while the preview runs, so that
// the dialog can be made at all: each a plain window that keeps the size
// and font it is given and paints a labelled box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/classlib/resource_script.h>
#include <ampliform/os/os.h>

namespace ampliform::preview {

// The window classes of the dialog's controls that `known` does not know,
// each once (compared without case, as the system compares class names), in
// the order the controls name them first.
[[nodiscard]] std::vector<std::string> UnknownClasses(
    const vcl::TDialogTemplate& dialog, const std::function<bool(const std::string&)>& known);

// Whether the system (the backend in force) knows a window class of that
// name, for the program's instance.
[[nodiscard]] bool ClassIsRegistered(const std::string& className);

// The note listing the classes stood in for a dialog of a script.
[[nodiscard]] std::string StandInNote(const std::string& path, const std::string& dialog,
                                      const std::vector<std::string>& classes);

// Whether the window is of a class stood in for by StandInClasses.
[[nodiscard]] bool IsStandInWindow(HWND window);

// Registers a stand-in class of each name with the program's instance, and
// unregisters them when it goes (after every window of them is destroyed).
// Throws std::runtime_error naming the class the system refused.
class StandInClasses {
 public:
  explicit StandInClasses(std::vector<std::string> names);
  ~StandInClasses();
  StandInClasses(const StandInClasses&) = delete;
  StandInClasses& operator=(const StandInClasses&) = delete;

  [[nodiscard]] const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;  // those registered
};

}  // namespace ampliform::preview
