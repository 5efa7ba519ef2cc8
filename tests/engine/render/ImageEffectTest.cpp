// The cameras' image-effect hook: when it runs (once per drawn frame, for enabled effects on
// enabled cameras), what a Blit hands the camera's screen effect, and that switching the effect
// component off switches its pass off; and the material shaders known by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MaterialShaders.h"
#include "engine/render/Render.h"

namespace engine {
namespace {

// Counts its frames and draws through a material whose "_Frame" is that count.
class CountingEffect : public ImageEffect {
public:
    int frames = 0;
    std::string shader = "Counting";
    void OnRenderImage(Camera& camera) override {
        ++frames;
        Material material;
        material.shader = shader;
        material.SetFloat("_Frame", static_cast<float>(frames));
        material.SetTexture("_Overlay", "scratches");
        Blit(camera, material);
    }
    static void Describe(TypeBuilder<CountingEffect>& t) { t.Name("EngineTestCountingEffect").Base<ImageEffect>(); }
};
const Registration<CountingEffect> countingRegistration;

class ImageEffectTest : public ::testing::Test {
public:  // the table of cases below switches its parts on and off
    ImageEffectTest() {
        world.AddSubsystem<ImageEffects>();
        cameraObject = &world.CreateObject("camera");
        camera = &cameraObject->AddComponent<Camera>();
        effect = &cameraObject->AddComponent<CountingEffect>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(1.0f / 60.0f);
    }
    World world;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    CountingEffect* effect = nullptr;
};

TEST_F(ImageEffectTest, RunsOncePerFrameAndHandsItsMaterialToTheCamerasEffect) {
    camera->Effect("Counting").SetFloat("_Stale", 1.0f);
    Frames(3);
    EXPECT_EQ(effect->frames, 3);
    ASSERT_EQ(camera->effects.size(), 1u) << "the camera's effect of that shader is reused";
    const ScreenEffect& drawn = camera->effects[0];
    EXPECT_TRUE(drawn.enabled);
    EXPECT_EQ(drawn.GetFloat("_Frame"), 3.0f);
    EXPECT_EQ(drawn.GetTexture("_Overlay"), "scratches");
    EXPECT_FALSE(drawn.HasProperty("_Stale")) << "the material's properties replace the effect's";
}

TEST_F(ImageEffectTest, OnlyEnabledEffectsOnEnabledCamerasOfActiveObjectsRun) {
    const struct {
        const char* what;
        void (*change)(ImageEffectTest&, bool off);
    } cases[] = {
        {"the effect", [](ImageEffectTest& t, bool off) { t.effect->SetEnabled(!off); }},
        {"the camera", [](ImageEffectTest& t, bool off) { t.camera->SetEnabled(!off); }},
        {"the object", [](ImageEffectTest& t, bool off) { t.cameraObject->SetActive(!off); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = effect->frames;
        c.change(*this, true);
        Frames(2);
        EXPECT_EQ(effect->frames, before);
        c.change(*this, false);
        Frames(2);
        EXPECT_EQ(effect->frames, before + 2);
    }
}

TEST_F(ImageEffectTest, SwitchingTheComponentOffSwitchesItsPassOff) {
    Frames(1);
    effect->SetEnabled(false);
    ASSERT_NE(camera->FindEffect("Counting"), nullptr);
    EXPECT_FALSE(camera->FindEffect("Counting")->enabled);
    EXPECT_EQ(camera->FindEffect("Counting")->GetFloat("_Frame"), 1.0f) << "its last inputs stay";
    effect->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(camera->FindEffect("Counting")->enabled);
    // A camera that went first leaves nothing to switch off.
    world.Destroy(*camera);
    Frames(1);
    effect->SetEnabled(false);
}

TEST(MaterialShadersTest, AreSortedForTheLookUpAndFoundByTheirExactNames) {
    const auto shaders = MaterialShaders();
    EXPECT_TRUE(std::is_sorted(shaders.begin(), shaders.end()));
    for (std::string_view name : shaders) EXPECT_TRUE(HasMaterialShader(name)) << name;
    EXPECT_TRUE(HasMaterialShader("Transparent/Diffuse"));
    EXPECT_FALSE(HasMaterialShader("transparent/diffuse"));
    EXPECT_FALSE(HasMaterialShader(""));
}

}  // namespace
}  // namespace engine
