// tests/soak/Soak.h: a long run of survival, played by the bot as a player would play it for
// hours: level 1 of a map in survival, the level's video offer declined, the level played, and on
// its won or lost screen the next level or a retry, again and again; a level played for eight
// minutes without an outcome (a survival wave killed to the last NPC short of the level's
// target) is restarted from the pause menu, as a player would. Every simulated minute it samples the
// process's resident size, the heap in use, the NPCs alive and the objects of the world, so that
// a leak or a count that keeps growing shows in the figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace app::soak {

/// What one soak plays.
struct SoakOptions {
    std::string scene = "House";  ///< the map played (a play scene of the scene table)
    int map = 0;                  ///< its number in the map table
    std::uint64_t seed = 1;       ///< seeds every random draw
    long frames = 216000;         ///< frames of 1/60 s to run (216,000: an hour)
};

/// The figures of one simulated minute, taken at its end.
struct SoakSample {
    int minute = 0;            ///< minutes simulated so far (1 = after the first one)
    double rssMiB = 0.0;       ///< resident size of the process, MiB
    double heapMiB = 0.0;      ///< heap in use (the allocator's own count), MiB
    int npcs = 0;              ///< NPCs alive on active objects
    std::size_t objects = 0;   ///< objects of the world (scene and templates)
    int rounds = 0;            ///< levels begun so far (1 = the first)
    std::size_t logLines = 0;  ///< lines the log keeps
};

/// What a soak found.
struct SoakResult {
    std::vector<SoakSample> samples;   ///< one a simulated minute
    std::vector<std::string> errors;   ///< the log's error lines, and what stopped the run
    long frames = 0;                   ///< frames run
};

/// Plays the soak; `onSample` (when given) sees each minute's figures as they are taken.
SoakResult RunSoak(const SoakOptions& options, const std::function<void(const SoakSample&)>& onSample = {});

/// The most NPCs a survival level may hold at once: the level's own (watchmen, the guard, the
/// hunters: 12 at most on the maps today) and the two spawners' 3 each, with room for maps that
/// place more.
inline constexpr int kMaxNpcs = 24;
/// How far the world's objects may exceed their count after the first minute at any later
/// sample (marks, shells, pickups and ragdolls come and go; a pool that never gives back does not).
inline constexpr double kMaxObjectGrowth = 1.5;

/// The limits a soak must keep, with the figures that break them; empty when it kept them all:
/// no error, the resident size at the end within 10 % of the size after the first minute, at
/// most `maxNpcs` NPCs at any sample, and never more than `maxObjectGrowth` times the objects
/// after the first minute.
std::vector<std::string> SoakProblems(const SoakResult& result, int maxNpcs, double maxObjectGrowth);

}  // namespace app::soak
