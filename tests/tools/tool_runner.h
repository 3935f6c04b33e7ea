// Runs the preview tool in-process and reads its JSON report.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "preview_run.h"

namespace ampliform::testing_support {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  ToolRun run;
  run.status = preview::RunPreview(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline std::string Example(const std::string& name) {
  return std::string(AMPLIFORM_EXAMPLES_DIR) + "/" + name;
}

// The "states" of a successful --json run (an empty array after a failure,
// which the expectations then report).
inline nlohmann::json States(const ToolRun& run) {
  EXPECT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  if (run.status != preview::kExitOk) return nlohmann::json::array();
  return nlohmann::json::parse(run.out).at("states");
}

// The control of that name (and frame) in one state; null when absent.
inline nlohmann::json ControlNamed(const nlohmann::json& state, const std::string& name,
                                   const nlohmann::json& frame = nullptr) {
  for (const auto& c : state.at("controls")) {
    if (c.at("name") == name && c.at("frame") == frame) return c;
  }
  return nullptr;
}

// left, top, width, height of a control or of the form.
inline std::vector<int> Bounds(const nlohmann::json& o) {
  if (o.is_null()) return {};
  return {o.at("left").get<int>(), o.at("top").get<int>(), o.at("width").get<int>(),
          o.at("height").get<int>()};
}

}  // namespace ampliform::testing_support
