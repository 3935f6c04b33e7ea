// Turning a fuzz input into a command line of the preview tool that stays
// inside the fuzzer's scratch folder and inside a small budget.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "preview_options.h"
#include "preview_scratch.h"

namespace ampliform::fuzz {

// Bounds of one run. Every step snapshots the whole form, and --add-control
// makes a control (nesting frames as deep as it is repeated), so both are
// capped; sizes are not, as only a PNG picture costs in proportion to them
// and a run that asks for one stops at kMaxPictureSide (see PreviewWatch).
inline constexpr std::size_t kMaxArguments = 64;
inline constexpr int kMaxAddedControls = 16;
inline constexpr int kMaxPictureSide = 2048;

// The arguments: the input split on NUL bytes. A NUL at the very end closes
// the last argument rather than starting an empty one.
std::vector<std::string> SplitArguments(std::string_view input);

// Command lines confined to the scratch folder. Which options take a value,
// and which of them name a file, is read from the tool's --help, so that an
// option added to the tool is confined too.
class ScratchCommandLine {
 public:
  // Stops the fuzzer when --help lists none of the known output files, as
  // the reading of it would then have gone wrong.
  explicit ScratchCommandLine(const PreviewScratch& scratch);

  // Replaces, as the tool's parser reads the command line, every form
  // argument by one of the fixed forms (one of the fixed scripts when
  // --dialog is given) and every non-empty value of an option that names a
  // file (both "--opt VALUE" and "--opt=VALUE") by that option's own file in
  // the scratch folder.
  void Confine(std::vector<std::string>& args) const;

  // The names of the files a confined command line asks for, sorted.
  [[nodiscard]] std::vector<std::string> AskedFiles(const std::vector<std::string>& args) const;

  // Stops the fuzzer when the parsed command line reads a form or names a
  // file outside the scratch folder: the rewriting has missed a way to.
  void CheckConfined(const preview::Options& options) const;

 private:
  // The file an option's value is replaced by ("--save": saved.dfm).
  [[nodiscard]] static std::string FileOf(const std::string& option);
  // Calls visit(option, value) for each option that takes a value, with its
  // value as it stands in args; forms(argument) for each form argument.
  template <class ValueVisitor, class FormVisitor>
  void Walk(std::vector<std::string>& args, ValueVisitor&& visit, FormVisitor&& forms) const;

  const PreviewScratch& scratch_;
  std::set<std::string> withValue_;  // options that take a value
  std::set<std::string> withFile_;   // those whose value is a file
};

// The options of a command line that parses; nullopt for one the tool
// rejects (it then fails before it opens any file).
std::optional<preview::Options> ParseIfValid(const std::vector<std::string>& args);

// Whether the run stays in the budget and on the simulated desktop.
bool WithinBudget(const std::vector<std::string>& args,
                  const std::optional<preview::Options>& options);

}  // namespace ampliform::fuzz
