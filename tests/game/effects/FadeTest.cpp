// The material fade and the object that goes when its fade is over, on small objects built in
// code; and the cached lookup of see-through shaders.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "game/effects/DestroyOnFadeCompletion.h"
#include "game/effects/Fade.h"
#include "tests/support/GameTest.h"

namespace effects {
namespace {

// Counts the "FadeCompleted" messages its object receives, by frame.
class FadeListener : public engine::Behaviour {
public:
    // Holds the frame number of each message, so a test can check both when a fade ended and, by
    // the length, that it was reported once.
    std::vector<std::uint64_t> frames;
    void FadeCompleted() { frames.push_back(world().time().frameCount); }
    static void Describe(engine::TypeBuilder<FadeListener>& t) {
        t.Name("EffectsTestFadeListener").Op("FadeCompleted", &FadeListener::FadeCompleted);
    }
};
// A namespace-scope object, so it is constructed during static initialisation, before the tests
// that rely on the listener receiving "FadeCompleted" are run.
const engine::Registration<FadeListener> listenerRegistration;

// A test builds its object with Faded, adjusts the fade, activates the object and then steps the
// world with Frames. The listener and the renderer's materials show the outcome. The pointers do
// not own their components, which live on an object in the world.
class FadeTest : public game::test::GameTest {
protected:
    // A quarter of a second a frame adds up exactly, so the 4 s of the fade are 16 frames.
    static constexpr float kStep = 0.25f;

    engine::GameObject& Faded(std::vector<engine::Material> onRenderer) {
        engine::GameObject& object = world.CreateObject("ghost");
        // The object stays inactive while it is put together, so a test can still set waitTime,
        // materials or replaceShaders before SetActive(true) lets the fade begin with them.
        object.SetActive(false);
        object.AddComponent<engine::Renderer>().materials = std::move(onRenderer);
        listener = &object.AddComponent<FadeListener>();
        fade = &object.AddComponent<Fade>();
        return object;
    }
    static engine::Material Coloured(std::string shader) {
        engine::Material m;
        m.shader = std::move(shader);
        // Alpha starts at 1, and the three colour parts differ from each other, so a fade that
        // touched red or blue, or mixed them up, would show.
        m.color = {0.2f, 0.4f, 0.6f, 1.0f};
        return m;
    }
    float RendererAlpha(engine::GameObject& object, std::size_t i = 0) {
        return object.GetComponent<engine::Renderer>()->materials.at(i).color.a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }

    engine::World world;
    FadeListener* listener = nullptr;
    Fade* fade = nullptr;
};

TEST_F(FadeTest, FadesTheRenderersMaterialsAndReportsOnTheFirstFrameThatFourSecondsHavePassed) {
    engine::GameObject& ghost = Faded({Coloured("Diffuse"), Coloured("Mobile/Diffuse")});
    ghost.SetActive(true);
    Frames(1);  // the fade starts: alpha 1 on its first frame
    EXPECT_FLOAT_EQ(RendererAlpha(ghost), 1.0f);
    // The fade was given no materials of its own, so it takes over the renderer's; the ASSERT
    // guards the indexing that follows.
    ASSERT_EQ(fade->materials.size(), 2u) << "the renderer's materials become the fade's";
    EXPECT_EQ(fade->materials[0].shader, "Transparent/Diffuse");
    EXPECT_EQ(fade->materials[1].shader, "Transparent/Diffuse") << "a mobile shader's variant is the plain one's";
    EXPECT_EQ(ghost.GetComponent<engine::Renderer>()->materials[1].shader, "Transparent/Diffuse");

    Frames(8);  // 2 s in
    // The first frame counts as 0 s, so after nine frames 8 * 0.25 = 2 s have passed and alpha is
    // 1 - 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(RendererAlpha(ghost), 0.5f);
    EXPECT_FLOAT_EQ(RendererAlpha(ghost, 1), 0.5f);
    const engine::Color colour = ghost.GetComponent<engine::Renderer>()->materials[0].color;
    EXPECT_FLOAT_EQ(colour.r, 0.2f) << "red, green and blue stay";
    EXPECT_FLOAT_EQ(colour.b, 0.6f);

    Frames(7);  // frame 16: 3.75 s
    // Fifteen steps after the first frame: 15 * 0.25 = 3.75 s, and 1 - 3.75 / 4 = 0.0625.
    EXPECT_FLOAT_EQ(RendererAlpha(ghost), 0.0625f);
    EXPECT_TRUE(listener->frames.empty());
    Frames(1);  // frame 17: 4 s have passed
    // Frame 17 is the first with 16 * 0.25 = 4 s behind it. On that frame the fade reports but
    // writes no alpha, so the material ends at 0.0625 and not at 0.
    EXPECT_EQ(listener->frames, std::vector<std::uint64_t>{17});
    EXPECT_FLOAT_EQ(RendererAlpha(ghost), 0.0625f) << "the last step written is the one before the end";
    Frames(10);
    EXPECT_EQ(listener->frames.size(), 1u) << "a fade runs once";
}

TEST_F(FadeTest, WaitsItsDelayFirstAndKeepsShadersWhenToldTo) {
    engine::GameObject& ghost = Faded({Coloured("Diffuse")});
    // One second is four frames at this step, which moves the report from frame 17 to frame 21.
    // The 24 frames run below leave three to spare after it.
    fade->waitTime = 1.0f;
    fade->replaceShaders = false;
    ghost.SetActive(true);
    Frames(4);
    EXPECT_EQ(ghost.GetComponent<engine::Renderer>()->materials[0].shader, "Diffuse");
    Frames(4 + 16);
    EXPECT_EQ(listener->frames, std::vector<std::uint64_t>{21}) << "1 s of wait, then 4 s of fade";
}

TEST_F(FadeTest, MaterialsSetOnTheFadeAreFadedAndTheRendererLeftAlone) {
    engine::GameObject& ghost = Faded({Coloured("Diffuse")});
    fade->materials = {Coloured("Standard")};
    // With both colour properties on one material, the test can tell which of them the fade picks.
    fade->materials[0].SetColor("_TintColor", {1.0f, 1.0f, 1.0f, 1.0f});
    ghost.SetActive(true);
    Frames(9);
    // Nine frames are 2 s into the fade, hence half alpha, while the renderer's own material keeps
    // its alpha of 1.
    EXPECT_FLOAT_EQ(fade->materials[0].color.a, 0.5f) << "\"_Color\" comes first";
    EXPECT_FLOAT_EQ(fade->materials[0].GetColor("_TintColor").a, 1.0f);
    EXPECT_FLOAT_EQ(RendererAlpha(ghost), 1.0f);
}

TEST_F(FadeTest, AnObjectThatGoesOnCompletionIsDestroyedThen) {
    engine::GameObject& ghost = Faded({Coloured("Diffuse")});
    ghost.AddComponent<DestroyOnFadeCompletion>();
    // A Ref reads as null once its object is destroyed; the plain reference ghost must not be used
    // after that point.
    engine::Ref<engine::GameObject> ref(&ghost);
    ghost.SetActive(true);
    Frames(16);
    // Sixteen frames are 3.75 s, one step short of the end, so the object must still exist; the
    // next frame completes the fade and removes it.
    EXPECT_NE(ref.get(), nullptr);
    Frames(1);
    EXPECT_EQ(ref.get(), nullptr);
}

// The see-through variant of each shader, and what the cache keeps of it.
TEST(FadeReplacement, LooksEachShaderUpOnceAndRemembersAMissingVariant) {
    // This test has no fixture, and the cache it inspects is a static map that outlives a test, so
    // the clean start is asked for by hand before the first look-up.
    game::test::FreshStart();
    struct Case {
        const char* shader;
        std::optional<std::string> replacement;
    };
    // Two inputs can share one answer: "Diffuse" and "Mobile/Diffuse" both lead to
    // "Transparent/Diffuse", yet each is cached under the name that was asked for. The empty name
    // is a valid key too and gives none.
    const Case cases[] = {
        {"Diffuse", "Transparent/Diffuse"},
        {"Mobile/Diffuse", "Transparent/Diffuse"},
        {"VertexLit", "Transparent/VertexLit"},
        {"Transparent/Diffuse", std::nullopt},  // already see-through: kept
        {"Unlit/Color", std::nullopt},          // no see-through variant
        {"Mobile/Transparent/Diffuse", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        EXPECT_EQ(Fade::GetReplacementFor(c.shader), c.replacement);
        const auto cached = Fade::replacementShaders.find(c.shader);
        // An entry must exist even where the answer is none. Presence in the map means the name
        // was looked up, and the optional inside says whether a variant was found.
        ASSERT_NE(cached, Fade::replacementShaders.end());
        EXPECT_EQ(cached->second, c.replacement) << "a missing variant is cached as none";
    }
    // A cached answer wins over a fresh look-up.
    Fade::replacementShaders["Diffuse"] = "Transparent/Specular";
    EXPECT_EQ(Fade::GetReplacementFor("Diffuse"), std::optional<std::string>("Transparent/Specular"));
}

}  // namespace
}  // namespace effects
