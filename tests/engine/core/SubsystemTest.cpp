// Finding a world's engine modules by type: the first one of that type or derived from it, in
// the order they were added, in that world only, also when asked before the module was added.
#include "CoreFixture.h"

namespace engine::test {
namespace {

class Sound : public Subsystem {
public:
    std::string_view name() const override { return "sound"; }
};
class LoudSound final : public Sound {
public:
    std::string_view name() const override { return "loud sound"; }
};
class Pad final : public Subsystem {
public:
    std::string_view name() const override { return "pad"; }
};
// A module that is two things at once, as the mixer is a module and a mix source.
class Mixing {
public:
    virtual ~Mixing() = default;
};
class Mixer final : public Subsystem, public Mixing {
public:
    std::string_view name() const override { return "mixer"; }
};

TEST_F(CoreTest, ModulesAreFoundByTypeInTheirOwnWorld) {
    EXPECT_EQ(world.GetSubsystem<Sound>(), nullptr);
    EXPECT_EQ(world.GetSubsystem<Pad>(), nullptr);
    Pad& pad = world.AddSubsystem<Pad>();
    EXPECT_EQ(world.GetSubsystem<Pad>(), &pad) << "found once added, though missed before";
    EXPECT_EQ(world.GetSubsystem<Sound>(), nullptr);

    LoudSound& loud = world.AddSubsystem<LoudSound>();
    Sound& plain = world.AddSubsystem<Sound>();
    EXPECT_EQ(world.GetSubsystem<Sound>(), &loud) << "the first added that is a Sound";
    EXPECT_EQ(world.GetSubsystem<LoudSound>(), &loud);
    EXPECT_EQ(world.GetSubsystem<Subsystem>(), &pad);
    EXPECT_NE(&plain, nullptr);

    Mixer& mixer = world.AddSubsystem<Mixer>();
    EXPECT_EQ(world.GetSubsystem<Mixing>(), static_cast<Mixing*>(&mixer));
    EXPECT_EQ(world.GetSubsystem<Mixer>(), &mixer);

    // A second world has its own modules, and the first keeps its answers.
    World other;
    EXPECT_EQ(other.GetSubsystem<Pad>(), nullptr);
    Pad& otherPad = other.AddSubsystem<Pad>();
    EXPECT_EQ(other.GetSubsystem<Pad>(), &otherPad);
    EXPECT_EQ(world.GetSubsystem<Pad>(), &pad);
    EXPECT_EQ(other.GetSubsystem<Sound>(), nullptr);
}

}  // namespace
}  // namespace engine::test
