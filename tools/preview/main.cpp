// ampliform-preview: runs a form file like an application would.
#include <iostream>
#include <string>
#include <vector>

#include "preview_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return ampliform::preview::RunPreview(args, std::cout, std::cerr);
}
