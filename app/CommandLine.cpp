/*
 * Turns a list of argument strings into a CommandLine that holds either options to run, or a text
 * to print and a status to exit with. CLI11 checks the grammar and the options that shut each
 * other out. Values whose absence matters are bound to locals and copied into RunOptions only when
 * their option was given. Map, level, KEY=VALUE pairs and the video policy stay text through the
 * parse and are read afterwards by the strict helpers here. The first bad value ends the reading
 * through Bad, which hands back no options.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/TypeInfo.h"

namespace app {
namespace {

// Splits "KEY=VALUE" at the first '='; false when there is no '=' or no key.
bool SplitAssignment(const std::string& text, std::string& key, std::string& value) {
    // "A=b=c" gives the key "A" and the value "b=c", and "A=" gives an empty value. On false, key
    // and value are left as they were.
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

// A whole decimal number of 32 bits and nothing else.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no leading '+'. ptr shows where it stopped: for "12x"
    // that is before the x, so ptr != end and the text is refused. 2147483648 comes back in ec as
    // out of range.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// run keeps its default of false, so a caller that checks it first shows the message and exits
// with the status.
CommandLine Bad(std::string message) {
    CommandLine out;
    out.status = kBadArguments;
    out.message = std::move(message);
    return out;
}

}  // namespace

std::optional<engine::VideoPolicy> ParseVideoPolicy(std::string_view text) {
    if (text == "succeed") return engine::VideoPolicy::Succeed();
    if (text == "never") return engine::VideoPolicy::Never();
    constexpr std::string_view kAfter = "after:";
    // substr clamps its length, so a text shorter than the prefix is compared whole and refused
    // without throwing.
    if (text.substr(0, kAfter.size()) != kAfter) return std::nullopt;
    const std::string number(text.substr(kAfter.size()));
    if (number.empty()) return std::nullopt;
    std::size_t used = 0;
    double seconds = 0.0;
    try {
        // stod throws when the text starts with no number or the number does not fit a double;
        // both count as a bad value. It also stops quietly at the first character it cannot use
        // and accepts "inf" and "nan", which the check after it catches: "after:5s" uses 1 of 2
        // characters and is refused, "after:2.5" uses 3 of 3 and passes.
        seconds = std::stod(number, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != number.size() || !std::isfinite(seconds) || seconds < 0.0) return std::nullopt;
    return engine::VideoPolicy::After(seconds);
}

std::string UnbuiltListing() {
    const std::vector<std::string> names = engine::TypeRegistry::Unbuilt();
    std::string out;
    for (const std::string& name : names) out += name + "\n";
    out += fmt::format("{} operations and updates of the game are not built yet\n", names.size());
    return out;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    // A listing, not a run: it stands alone on the line.
    if (std::find(arguments.begin(), arguments.end(), "--list-unbuilt") != arguments.end()) {
        if (arguments.size() != 1) return Bad("--list-unbuilt takes no other option");
        CommandLine out;
        out.output = UnbuiltListing();
        return out;
    }
    CLI::App cli{"Runs a scene of the game headless with a fixed frame step (see docs/RUNNER.md).",
                 "game_run"};
    RunOptions options;
    double seconds = 0.0;
    long frames = 0;
    std::string store, script, videos, report;
    std::vector<std::string> sets, setTexts;
    std::string map, level;
    bool quiet = false;
    auto* sceneOption = cli.add_option("--scene", options.scene, "scene of the scene table to load");
    auto* secondsOption = cli.add_option("--seconds", seconds, "run time to simulate (default 10)");
    auto* framesOption = cli.add_option("--frames", frames, "number of frames to run");
    // Giving both is a parse error, so at most one of options.seconds and options.frames is set
    // below.
    secondsOption->excludes(framesOption);
    cli.add_option("--step", options.step, "fixed frame step in seconds (default 1/60)");
    cli.add_option("--seed", options.seed, "seed of every random draw (default 1)");
    auto* storeOption = cli.add_option("--store", store, "progress store file (default: fresh, in memory)");
    // A vector option would by default go on taking the arguments that follow it. Without extra
    // arguments each --set takes one pair, and repeating it adds to the vector in the order given.
    // --set-text and the two inspect options work the same way.
    cli.add_option("--set", sets, "write an integer key before the first frame: KEY=INT")
        ->allow_extra_args(false);
    cli.add_option("--set-text", setTexts, "write a text key before the first frame: KEY=TEXT")
        ->allow_extra_args(false);
    auto* mapOption = cli.add_option("--map", map, "UIStatic.intoMap before the first frame");
    auto* levelOption = cli.add_option("--level", level, "UIStatic.intoLevel before the first frame");
    auto* scriptOption = cli.add_option("--script", script, "JSON file of timed actions");
    auto* videosOption = cli.add_option("--host-videos", videos,
                                        "how the stand-in host answers rewarded videos: "
                                        "succeed (default), never, after:S");
    cli.add_option("--inspect", options.inspectTypes, "report the first component of this type")
        ->allow_extra_args(false);
    cli.add_option("--inspect-object", options.inspectObjects, "report the object at this path")
        ->allow_extra_args(false);
    auto* reportOption = cli.add_option("--report", report, "write the JSON report here (- for standard output)");
    cli.add_flag("--report-effects", options.reportEffects, "add every frame's camera screen effects to the report");
    cli.add_flag("--quiet", quiet, "print no transcript");
    auto* botOption = cli.add_flag("--bot", options.bot, "the bot plays (app/bot): screens, looking, walking, firing");
    cli.add_flag("--until-outcome", options.untilOutcome,
                 "with --bot: stop a second after the level's end screen shows (--seconds/--frames cap the run)");
    std::string record, replay;
    auto* recordOption = cli.add_option("--record", record, "write a recording of the run to this file");
    auto* replayOption = cli.add_option("--replay", replay,
                                        "play a recording back (its scene, seed, step, frames, store and input)");
    // A replay brings its own set-up; giving a part of it too would be ignored, so it is refused.
    for (CLI::Option* setUp : {sceneOption, secondsOption, framesOption, storeOption, mapOption, levelOption,
                               scriptOption, videosOption}) {
        replayOption->excludes(setUp);
    }
    for (const char* name : {"--step", "--seed", "--set", "--set-text"}) replayOption->excludes(cli.get_option(name));
    replayOption->excludes(botOption);  // a replay plays the bot's recorded input without it
    // Listed for --help only; it is read above, alone on the line.
    bool listUnbuilt = false;
    cli.add_flag("--list-unbuilt", listUnbuilt,
                 "list the operations and updates of the game that are not built yet, and exit");

    // CLI11 reads a C-style argument vector.
    std::vector<const char*> argv{"game_run"};
    // The pointers borrow from arguments, which outlives the parse. Slot 0 is the program's name,
    // which CLI11 skips, so two arguments make an argc of 3.
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would end as bad arguments.
        CommandLine out;
        out.output = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        return Bad(e.what());
    }

    // An option tests true when it was on the line. --replay excuses a missing --scene, so --scene
    // cannot simply be marked as required.
    if (!*sceneOption && !*replayOption) return Bad("--scene is required (or --replay FILE)");
    if (*recordOption) options.record = record;
    if (*replayOption) options.replay = replay;
    // With neither --seconds nor --frames both stay unset; copying the local's 0 regardless would
    // look like a request for a run of no length.
    if (*secondsOption) options.seconds = seconds;
    if (*framesOption) options.frames = frames;
    if (*storeOption) options.store = store;
    if (*scriptOption) options.script = script;
    if (*reportOption) options.report = report;
    // Whole numbers read here, like --set's: CLI11 would take an empty text for 0.
    if (*mapOption) {
        options.map = ParseInt(map);
        if (!options.map) return Bad(fmt::format("--map {}: expected a whole number", map));
    }
    if (*levelOption) {
        options.level = ParseInt(level);
        if (!options.level) return Bad(fmt::format("--level {}: expected a whole number", level));
    }
    if (*videosOption) {
        const auto policy = ParseVideoPolicy(videos);
        if (!policy) return Bad(fmt::format("--host-videos {}: expected succeed, never or after:S (S >= 0 seconds)", videos));
        options.videos = *policy;
    }
    for (const std::string& s : sets) {
        std::string key, value;
        std::optional<int> number;
        // "A=12" becomes the pair (A, 12). A missing '=', an empty key and a value that is no int
        // all leave number empty and share one message.
        if (SplitAssignment(s, key, value)) number = ParseInt(value);
        if (!number) return Bad(fmt::format("--set {}: expected KEY=INT (a 32-bit whole number)", s));
        options.setInts.emplace_back(key, *number);
    }
    for (const std::string& s : setTexts) {
        std::string key, value;
        // An empty text is accepted here, unlike an empty number for --set: "NAME=" passes with an
        // empty value.
        if (!SplitAssignment(s, key, value)) return Bad(fmt::format("--set-text {}: expected KEY=TEXT", s));
        options.setTexts.emplace_back(key, value);
    }
    options.transcript = !quiet;

    CommandLine out;
    out.options = std::move(options);
    // Set on this path alone; every earlier return leaves run false.
    out.run = true;
    return out;
}

}  // namespace app
