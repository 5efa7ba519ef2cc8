// bench/kernel_bench.cpp: what the engine core costs per frame: component updates, idle
// components, routine resumes (timed, per-frame and condition waits), copying and destroying
// templates, and the common reads inside an update (a world position under parents, a component
// lookup, an engine module lookup).
//
// Each case builds its world before the timed loop and times whole frames of 1/60 s; one
// iteration is one frame. The per-item counters are printed as times ("per_update=2.1ns").
#include <cstdint>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::World;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kObjects = 10'000;
constexpr int kFrames = 1'000;
constexpr int kCopiesPerFrame = 1'000;

// A counter that prints as time per item: elapsed time over (perIteration * iterations).
benchmark::Counter TimePer(double perIteration) {
    return benchmark::Counter(perIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A counter that prints as time per item, for a total counted over the whole timed loop.
benchmark::Counter TimePerTotal(double total) {
    return benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The smallest honest update: adds the frame's scaled delta to a running total. The tag makes
// distinct types, so three on one object are three classes, as in the game.
template <int Tag>
class Accumulator : public Behaviour {
public:
    void Update() override { total += world().time().deltaTime; }
    float total = 0.0f;  ///< scaled seconds seen, for the optimiser not to drop the work
};

// Overrides no per-frame callback: it should sit on no frame list and cost nothing per frame.
template <int Tag>
class Idle : public Behaviour {
public:
    float value = 0.0f;  ///< unused state, as a real idle component has
};

// Runs the frames that bring a new world's components alive and started, outside timing.
void Settle(World& world) {
    world.RunFrame(kStep);
    world.RunFrame(kStep);
}

// --- 1. component updates ------------------------------------------------------------------------

// 10,000 objects with three updating components each.
void BM_ComponentUpdate(benchmark::State& state) {
    World world;
    std::vector<Accumulator<0>*> probes;
    probes.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        GameObject& go = world.CreateObject("Walker");
        probes.push_back(&go.AddComponent<Accumulator<0>>());
        go.AddComponent<Accumulator<1>>();
        go.AddComponent<Accumulator<2>>();
    }
    Settle(world);
    for (auto _ : state) world.RunFrame(kStep);
    float sum = 0.0f;
    for (const auto* p : probes) sum += p->total;
    benchmark::DoNotOptimize(sum);
    state.counters["per_update"] = TimePer(3.0 * kObjects);
}
BENCHMARK(BM_ComponentUpdate)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The same objects with one updating and two idle components: per_update charges the whole
// frame to the 10,000 updates, so any cost of the idle ones shows as a rise over
// BM_OneUpdatePerObject.
void BM_ComponentUpdateTwoIdle(benchmark::State& state) {
    World world;
    for (int i = 0; i < kObjects; ++i) {
        GameObject& go = world.CreateObject("Walker");
        go.AddComponent<Accumulator<0>>();
        go.AddComponent<Idle<0>>();
        go.AddComponent<Idle<1>>();
    }
    Settle(world);
    for (auto _ : state) world.RunFrame(kStep);
    state.counters["per_update"] = TimePer(kObjects);
}
BENCHMARK(BM_ComponentUpdateTwoIdle)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The baseline of the case above: one updating component per object and nothing else.
void BM_OneUpdatePerObject(benchmark::State& state) {
    World world;
    for (int i = 0; i < kObjects; ++i) world.CreateObject("Walker").AddComponent<Accumulator<0>>();
    Settle(world);
    for (auto _ : state) world.RunFrame(kStep);
    state.counters["per_update"] = TimePer(kObjects);
}
BENCHMARK(BM_OneUpdatePerObject)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Only idle components: the whole frame divided by the 30,000 of them.
void BM_IdleComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < kObjects; ++i) {
        GameObject& go = world.CreateObject("Crate");
        go.AddComponent<Idle<0>>();
        go.AddComponent<Idle<1>>();
        go.AddComponent<Idle<2>>();
    }
    Settle(world);
    for (auto _ : state) world.RunFrame(kStep);
    state.counters["per_idle"] = TimePer(3.0 * kObjects);
}
BENCHMARK(BM_IdleComponents)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// --- 2. routine resumes --------------------------------------------------------------------------

// One routine per object, counting its own resumes.
class Pacer : public Behaviour {
public:
    std::uint64_t resumes = 0;  ///< resumes after the first wait

    /// Wakes every frame.
    Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame();
            ++resumes;
        }
    }
    /// Wakes after seeded random waits of 0.05..0.5 scaled seconds (3..30 frames at 60 Hz).
    Routine RandomWaits() {
        for (;;) {
            co_await engine::WaitSeconds(world().random().Range(0.05f, 0.5f));
            ++resumes;
        }
    }
};

enum class PacerKind { EveryFrame, RandomWaits };

// 10,000 routines resuming as they wake; per_resume is the whole frame over the resumes, so
// the cost of checking routines that stay asleep is charged to the ones that wake.
void BM_RoutineResume(benchmark::State& state) {
    const auto kind = static_cast<PacerKind>(state.range(0));
    World world;
    std::vector<Pacer*> pacers;
    pacers.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        Pacer& p = world.CreateObject("Ghost").AddComponent<Pacer>();
        p.StartRoutine(kind == PacerKind::EveryFrame ? p.EveryFrame() : p.RandomWaits());
        pacers.push_back(&p);
    }
    // Long enough for the random waits to spread out.
    for (int i = 0; i < 60; ++i) world.RunFrame(kStep);
    for (Pacer* p : pacers) p->resumes = 0;
    for (auto _ : state) world.RunFrame(kStep);
    std::uint64_t resumes = 0;
    for (const Pacer* p : pacers) resumes += p->resumes;
    if (resumes == 0) return state.SkipWithError("no routine resumed");
    state.counters["per_resume"] = TimePerTotal(static_cast<double>(resumes));
    state.counters["resumes_per_frame"] =
        benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoutineResume)
    ->ArgName("random_waits")
    ->Arg(static_cast<int>(PacerKind::EveryFrame))
    ->Arg(static_cast<int>(PacerKind::RandomWaits))
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

// Waits on a condition that holds every range(0)-th check, as a door waiting for its key does.
class Sentry : public Behaviour {
public:
    std::uint64_t resumes = 0;  ///< resumes after the first wait
    std::uint64_t checks = 0;   ///< condition checks
    int every = 1;              ///< the condition holds every this many checks
    bool alarmed = false;       ///< the state the WaitWhile half watches

    /// Waits until the condition holds, then while its opposite holds, forever.
    Routine Watch() {
        for (;;) {
            co_await engine::WaitUntil([this] { return Holds(); });
            ++resumes;
            co_await engine::WaitWhile([this] { return !Holds(); });
            ++resumes;
        }
    }

private:
    bool Holds() { return ++checks % static_cast<std::uint64_t>(every) == 0; }
};

// 10,000 routines waiting on conditions; per_check is the whole frame over the condition
// checks, per_resume over the resumes.
void BM_RoutineConditionWaits(benchmark::State& state) {
    World world;
    std::vector<Sentry*> sentries;
    sentries.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        Sentry& s = world.CreateObject("Guard").AddComponent<Sentry>();
        s.every = static_cast<int>(state.range(0));
        s.StartRoutine(s.Watch());
        sentries.push_back(&s);
    }
    Settle(world);
    for (Sentry* s : sentries) s->resumes = s->checks = 0;
    for (auto _ : state) world.RunFrame(kStep);
    std::uint64_t resumes = 0;
    std::uint64_t checks = 0;
    for (const Sentry* s : sentries) {
        resumes += s->resumes;
        checks += s->checks;
    }
    if (resumes == 0) return state.SkipWithError("no routine resumed");
    state.counters["per_check"] = TimePerTotal(static_cast<double>(checks));
    state.counters["per_resume"] = TimePerTotal(static_cast<double>(resumes));
}
BENCHMARK(BM_RoutineConditionWaits)
    ->ArgName("holds_every")
    ->Arg(1)
    ->Arg(8)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

// --- 3. copy and destroy churn -------------------------------------------------------------------

// The casing a shot ejects: a mover and a link to its glint child, copied with the remap.
class Casing : public Behaviour {
public:
    engine::Ref<GameObject> glint;  ///< the child that flashes; points into each copy
    float spin = 0.0f;              ///< degrees turned so far
    void Update() override { spin += 720.0f * world().time().deltaTime; }
    static void Describe(engine::TypeBuilder<Casing>& t) {
        t.Name("Casing").Field("glint", &Casing::glint).Field("spin", &Casing::spin);
    }
};

// Instantiates 1,000 copies of a three-component, two-object template per frame and destroys
// each in the same frame, among a standing population of range(0) updating objects (the
// destruction pass walks the frame lists, so the population matters).
void BM_InstantiateDestroy(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("Walker").AddComponent<Accumulator<0>>();
    GameObject& casing = world.CreateTemplate("Casing");
    GameObject& glint = world.CreateObject("Glint", &casing.transform());
    glint.AddComponent<Idle<0>>();
    casing.AddComponent<Casing>().glint = glint;
    casing.AddComponent<Idle<1>>();
    Settle(world);
    for (auto _ : state) {
        for (int i = 0; i < kCopiesPerFrame; ++i) world.Destroy(world.Instantiate(casing));
        world.RunFrame(kStep);
    }
    state.counters["per_copy_destroy"] = TimePer(kCopiesPerFrame);
}
BENCHMARK(BM_InstantiateDestroy)
    ->ArgName("standing")
    ->Arg(0)
    ->Arg(kObjects)
    ->Unit(benchmark::kMicrosecond);

// --- reads inside an update ----------------------------------------------------------------------

// Reads its world position every frame, as a light following a swinging lamp does.
class PositionReader : public Behaviour {
public:
    float sum = 0.0f;  ///< x of every position read
    void Update() override { sum += transform().position().x; }
};

// 1,000 leaves, each under a chain of range(0) ancestors, reading their world position.
void BM_WorldPositionUnderParents(benchmark::State& state) {
    constexpr int kChains = 1'000;
    World world;
    for (int i = 0; i < kChains; ++i) {
        engine::Transform* parent = nullptr;
        for (int d = 0; d < state.range(0); ++d) {
            GameObject& link = world.CreateObject("Link", parent);
            link.transform().SetLocalPosition(engine::Vec3(0.1f, 0.2f, 0.3f));
            parent = &link.transform();
        }
        world.CreateObject("Lamp", parent).AddComponent<PositionReader>();
    }
    Settle(world);
    for (auto _ : state) world.RunFrame(kStep);
    state.counters["per_read"] = TimePer(kChains);
}
BENCHMARK(BM_WorldPositionUnderParents)
    ->ArgName("depth")
    ->Arg(0)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

// Looks up the last of four components on its object every frame, as scripts that do not cache
// their lookups do.
class Looker : public Behaviour {
public:
    int found = 0;  ///< lookups that succeeded
    void Update() override { found += gameObject().GetComponent<Idle<2>>() != nullptr ? 1 : 0; }
};

// 10,000 objects each making one GetComponent call per frame past three other components.
void BM_GetComponent(benchmark::State& state) {
    World world;
    for (int i = 0; i < kObjects; ++i) {
        GameObject& go = world.CreateObject("Door");
        go.AddComponent<Looker>();
        go.AddComponent<Idle<0>>();
        go.AddComponent<Idle<1>>();
        go.AddComponent<Idle<2>>();
    }
    Settle(world);
    for (auto _ : state) world.RunFrame(kStep);
    state.counters["per_update_and_lookup"] = TimePer(kObjects);
}
BENCHMARK(BM_GetComponent)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// One lookup of a non-final component type past three others, without a frame around it.
void BM_GetComponentPastThree(benchmark::State& state) {
    World world;
    GameObject& go = world.CreateObject("Door");
    go.AddComponent<Idle<0>>();
    go.AddComponent<Idle<1>>();
    go.AddComponent<Accumulator<0>>();
    go.AddComponent<Idle<2>>();
    for (auto _ : state) benchmark::DoNotOptimize(go.GetComponent<Idle<2>>());
}
BENCHMARK(BM_GetComponentPastThree);

// Engine modules as game code sees them: each has its own type.
template <int Tag>
class Module : public engine::Subsystem {
public:
    std::string_view name() const override { return "module"; }
};

// One lookup of the last of four engine modules (input, physics and navigation are looked up
// like this on every call that needs them).
void BM_GetSubsystem(benchmark::State& state) {
    World world;
    world.AddSubsystem<Module<0>>();
    world.AddSubsystem<Module<1>>();
    world.AddSubsystem<Module<2>>();
    world.AddSubsystem<Module<3>>();
    for (auto _ : state) benchmark::DoNotOptimize(world.GetSubsystem<Module<3>>());
}
BENCHMARK(BM_GetSubsystem);

}  // namespace

BENCHMARK_MAIN();
