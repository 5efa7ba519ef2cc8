/*
 * Reads navigation.json into NavSettings and derives the cell size for the bake. LoadFile parses
 * the text and hands the document to Parse, which looks each key up in a table of readers; a
 * reader checks its value and stores it, or returns the end of an error message. Parse works on a
 * copy, so a document with any error changes nothing, and keys left out keep the values the caller
 * passed in.
 */
#include "engine/nav/NavSettings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Reader = std::function<std::optional<std::string>(const nlohmann::json&, NavSettings&)>;

// Makes the reader for one float field. The returned function outlives this call, so it captures
// the field pointer and the limits by value.
Reader FloatKey(float NavSettings::*field, float low, bool lowOpen, float high) {
    return [=](const nlohmann::json& v, NavSettings& s) -> std::optional<std::string> {
        if (!v.is_number()) return std::string("must be a number");
        const float f = v.get<float>();
        // lowOpen decides whether the lower limit itself is allowed: 0 is refused for agentRadius
        // but accepted for agentMaxClimb.
        if (f < low || (lowOpen && f == low) || f > high) {
            return fmt::format("must be {} {} and at most {}", lowOpen ? "above" : "at least", low,
                               high);
        }
        s.*field = f;
        return std::nullopt;
    };
}

Reader IntKey(int NavSettings::*field, int low) {
    return [=](const nlohmann::json& v, NavSettings& s) -> std::optional<std::string> {
        if (!v.is_number_integer()) return std::string("must be an integer");
        // Read in a wide type and compared before the cast, so 3000000000 is refused and not
        // wrapped into an int.
        const auto i = v.get<long long>();
        if (i < low || i > 1'000'000)
            return fmt::format("must be at least {} and at most 1000000", low);
        s.*field = static_cast<int>(i);
        return std::nullopt;
    };
}

Reader ExtentsKey(Vec3 NavSettings::*field) {
    return [=](const nlohmann::json& v, NavSettings& s) -> std::optional<std::string> {
        if (!v.is_array() || v.size() != 3) return std::string("must be three numbers");
        // Filled aside, so the field changes only once all three numbers have passed.
        Vec3 e{0.0f};
        for (int i = 0; i < 3; ++i) {
            const auto& c = v[static_cast<std::size_t>(i)];
            if (!c.is_number() || c.get<float>() <= 0.0f)
                return std::string("must be three positive numbers");
            e[i] = c.get<float>();
        }
        s.*field = e;
        return std::nullopt;
    };
}

// "agentTypes": {"Name": {"avoidance": "low"}, ...}, added to the types already known.
std::optional<std::string> ReadAgentTypes(const nlohmann::json& v, NavSettings& s) {
    if (!v.is_object()) return std::string("must be an object of agent types by name");
    for (const auto& [name, type] : v.items()) {
        if (name.empty()) return std::string("has a type with an empty name");
        if (!type.is_object())
            return fmt::format("\"{}\" must be an object such as {{\"avoidance\": \"low\"}}", name);
        // A type given as an empty object is valid and keeps the default preset.
        NavAgentType parsed;
        for (const auto& [key, value] : type.items()) {
            if (key != "avoidance") return fmt::format("\"{}\": unknown key \"{}\"", name, key);
            // A value that is not a string takes the same end marker as an unknown name, so one
            // check below reports both.
            const auto* preset = value.is_string()
                                     ? std::find(kNavAvoidanceNames.begin(),
                                                 kNavAvoidanceNames.end(), value.get<std::string>())
                                     : kNavAvoidanceNames.end();
            if (preset == kNavAvoidanceNames.end()) {
                return fmt::format("\"{}\": \"avoidance\" must be one of {}", name,
                                   fmt::join(kNavAvoidanceNames, ", "));
            }
            // The position in the name list becomes the enum value, so kNavAvoidanceNames must
            // stay in the order of NavAvoidance.
            parsed.avoidance = static_cast<NavAvoidance>(preset - kNavAvoidanceNames.begin());
        }
        // Replaces a known type of the same name whole. Types stored before a later one fails are
        // discarded with Parse's copy.
        s.agentTypes[name] = parsed;
    }
    return std::nullopt;
}

// Built once, on first use. A setting that has no entry here is rejected as an unknown key.
const std::map<std::string, Reader, std::less<>>& Readers() {
    constexpr float kBig = 1.0e4f;
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"agentRadius", FloatKey(&NavSettings::agentRadius, 0.0f, true, kBig)},
        {"agentHeight", FloatKey(&NavSettings::agentHeight, 0.0f, true, kBig)},
        {"agentMaxClimb", FloatKey(&NavSettings::agentMaxClimb, 0.0f, false, kBig)},
        {"agentMaxSlope", FloatKey(&NavSettings::agentMaxSlope, 0.0f, false, 90.0f)},
        {"cellSize", FloatKey(&NavSettings::cellSize, 0.0f, true, kBig)},
        {"cellHeight", FloatKey(&NavSettings::cellHeight, 0.0f, true, kBig)},
        {"minRegionArea", FloatKey(&NavSettings::minRegionArea, 0.0f, false, kBig)},
        {"maxEdgeLength", FloatKey(&NavSettings::maxEdgeLength, 0.0f, false, kBig)},
        {"maxAgents", IntKey(&NavSettings::maxAgents, 1)},
        {"maxSearchNodes", IntKey(&NavSettings::maxSearchNodes, 64)},
        {"placementExtents", ExtentsKey(&NavSettings::placementExtents)},
        {"destinationExtents", ExtentsKey(&NavSettings::destinationExtents)},
        {"agentTypes", ReadAgentTypes},
    };
    return readers;
}

}  // namespace

float NavSettings::bakeCellSize() const {
    // The tolerance keeps a radius that is already a whole number of cells (0.5 and 0.25) from
    // rounding up to one cell more.
    const float cells = std::max(std::ceil(agentRadius / cellSize - 1e-3f), 1.0f);
    return agentRadius / cells;
}

std::optional<std::string> NavSettings::Parse(const nlohmann::json& document, NavSettings& out) {
    if (!document.is_object()) return std::string("navigation.json must hold an object");
    // Starts from the caller's values, which makes a document an overlay: it only has to name what
    // it changes.
    NavSettings parsed = out;
    for (const auto& [key, value] : document.items()) {
        const auto reader = Readers().find(key);
        if (reader == Readers().end())
            return fmt::format("navigation.json: unknown key \"{}\"", key);
        if (auto error = reader->second(value, parsed)) {
            return fmt::format("navigation.json: \"{}\" {}", key, *error);
        }
    }
    out = parsed;
    return std::nullopt;
}

std::optional<std::string> NavSettings::LoadFile(const std::filesystem::path& file,
                                                 NavSettings& out) {
    std::error_code ec;
    // A missing file is no error: the settings stay as they are. The error code keeps the check
    // from throwing.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file);
    if (!in) return fmt::format("{}: cannot be read", file.string());
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) return fmt::format("{}: not valid JSON", file.string());
    if (auto error = Parse(document, out)) return fmt::format("{}: {}", file.string(), *error);
    return std::nullopt;
}

}  // namespace engine
