// A content folder written into a temporary directory, and runs of the runner against it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace app::test {

using Json = nlohmann::json;

/// The laboratory scene: probes, a host receiver and a canvas with a title and two buttons, each
/// in a place of its own.
inline const char* kLabScene = R"({"objects": [
  {"name": "Sleeping", "active": false, "components": [{"type": "RunnerProbe"}]},
  {"name": "Disabled", "components": [{"type": "RunnerProbe", "fields": {"disableOnAwake": true}}]},
  {"name": "Probe", "position": [1, 2, 3],
   "components": [{"type": "RunnerProbe", "fields": {"label": "Canvas/Title:Text", "word": "探针"}},
                  {"type": "TextMesh", "fields": {"text": "三维"}},
                  {"type": "ScreenText", "fields": {"text": "屏幕"}}]},
  {"name": "AndroidObj", "components": [{"type": "RunnerReceiver"}]},
  {"name": "Canvas", "children": [
    {"name": "Title", "position": [0, 200, 0], "components": [{"type": "Text", "fields": {"text": "标题"}}]},
    {"name": "Play", "position": [-200, 0, 0], "components": [{"type": "Button", "fields": {"onClick": [
        {"target": "Probe", "call": "RunnerProbe.Add", "arg": 5}]}}]},
    {"name": "Locked", "position": [200, 0, 0], "components": [{"type": "Button", "fields": {"interactable": false, "onClick": [
        {"target": "Probe", "call": "RunnerProbe.Add", "arg": 100}]}}]}]}
]})";

class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("runner-test-" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "scenes");
        Write("scenes.json", R"({"scenes": [{"name": "Lab", "file": "scenes/Lab.json"},
                                            {"name": "Other", "file": "scenes/Other.json"}]})");
        Write("scenes/Lab.json", kLabScene);
        Write("scenes/Other.json", R"({"objects": [{"name": "Elsewhere"}]})");
    }
    ~RunnerTest() override { std::filesystem::remove_all(root_); }

    /// Writes a file under the temporary directory and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    /// Options for a quiet run of the laboratory for a number of seconds.
    RunOptions Lab(double seconds = 1.0) {
        RunOptions options;
        options.scene = "Lab";
        options.seconds = seconds;
        options.contentRoot = root_;
        return options;
    }
    /// Options with a script (JSON text) written to a file.
    RunOptions LabScript(const std::string& script, double seconds = 1.0) {
        RunOptions options = Lab(seconds);
        options.script = Write("script.json", script);
        return options;
    }
    /// Runs and parses the report (an empty object when there is none).
    Json Report(const RunOptions& options) {
        last_ = RunHeadless(options);
        if (last_.report.empty()) return Json::object();
        return Json::parse(last_.report);
    }
    /// Reads a command line (after the program name) and runs it as game_run does, quietly and
    /// against the test's content folder.
    RunResult RunArgs(std::vector<std::string> arguments) {
        arguments.push_back("--quiet");
        const CommandLine line = ParseCommandLine(arguments);
        if (!line.run) return RunResult{line.status, line.message, {}};
        RunOptions options = line.options;
        options.contentRoot = root_;
        return RunHeadless(options);
    }
    /// The fields of the probe on the object at a path, from a report asked to inspect it.
    static Json ProbeOf(const Json& report, const std::string& path) {
        return report["objects"][path]["components"]["RunnerProbe"];
    }
    /// The texts of the report's log lines.
    static std::vector<std::string> LogTexts(const Json& report) {
        std::vector<std::string> texts;
        for (const Json& line : report["log"]) texts.push_back(line["text"].get<std::string>());
        return texts;
    }

    std::filesystem::path root_;
    RunResult last_;
};

}  // namespace app::test
