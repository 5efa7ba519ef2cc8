// The player template of the game's content, as every play scene builds it: the references
// between the player, its view, its head-up objects and its screens, and a survival death in
// the built scene that ends on the lost screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/LevelLoadFade.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/Menugraphicspause.h"
#include "game/progress/ProgressKeys.h"
#include "tests/support/GameTest.h"

namespace progress {
namespace {

// Loads real play scenes into a world and checks what the content built there, once per scene name
// given as the parameter. Load reads the content, registers its scenes with the world, checks the
// requested one and only then opens it. One test inspects the player's references straight after
// loading without running a frame itself; the other stores the survival mode first, then runs
// frames and damages the player. Both end by requiring that the engine logged no problem.
class PlayerTemplateTest : public game::test::GameTest,
                           public ::testing::WithParamInterface<std::string> {
protected:
    /// Loads a play scene of the game's content; false (with the reason) when it cannot.
    ::testing::AssertionResult Load(const std::string& scene) {
        // Each step returns at its first error, so the test's message names the step that failed.
        // Registration has to come before LoadSceneNow, which opens the scene by name.
        if (auto error = content.Load()) return ::testing::AssertionFailure() << error->Describe();
        content.RegisterScenes(world);
        if (auto error = content.CheckScene(scene)) return ::testing::AssertionFailure() << error->Describe();
        if (!world.LoadSceneNow(scene)) return ::testing::AssertionFailure() << "cannot load " << scene;
        return ::testing::AssertionSuccess();
    }

    // GoogleTest builds a new fixture for each test and parameter, so every scene starts in its
    // own world with its own content.
    engine::World world;
    engine::io::Content content{engine::io::Content::DefaultRoot()};
};

TEST_P(PlayerTemplateTest, EveryPlaySceneHasTheWholePlayer) {
    ASSERT_TRUE(Load(GetParam()));
    engine::GameObject* playerObject = world.Find("Player");
    // ASSERT guards the pointers that are dereferenced further down; EXPECT is used where a null
    // or wrong one can be reported while the remaining checks still run.
    ASSERT_NE(playerObject, nullptr);
    EXPECT_EQ(playerObject->tag(), "Player");
    auto* player = playerObject->GetComponent<FPSPlayer>();
    ASSERT_NE(player, nullptr);

    EXPECT_EQ(player->InputComponent.get(), playerObject->GetComponent<player::InputControl>());
    EXPECT_NE(player->FPSWalkerComponent.get(), nullptr);
    EXPECT_NE(player->IronsightsComponent.get(), nullptr);
    EXPECT_NE(player->MouseLookComponent.get(), nullptr);
    EXPECT_NE(player->otherfx.get(), nullptr);
    for (const engine::AudioClip* clip : {player->painLittle, player->painBig, player->painDrown, player->die,
                                          player->dieDrown, player->enterBulletTimeFx, player->exitBulletTimeFx}) {
        EXPECT_NE(clip, nullptr) << "every sound of the player is declared";
    }

    // The view: the main camera, whose camera control names the player.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* control = camera->gameObject().GetComponent<player::CameraControl>();
    ASSERT_NE(control, nullptr);
    // These compare identity, not mere presence: a camera wired to some other player object would
    // fail here.
    EXPECT_EQ(control->playerObj.get(), playerObject);
    EXPECT_EQ(control->FPSPlayerComponent.get(), player);
    EXPECT_NE(control->weaponObj.get(), nullptr);
    EXPECT_NE(camera->gameObject().GetComponent<player::SmoothMouseLook>(), nullptr);
    EXPECT_NE(camera->gameObject().GetComponent<engine::AudioListener>(), nullptr);

    // Screens and counters start hidden; the Brolda counter's first child is its text.
    ASSERT_NE(player->pausemenu.get(), nullptr);
    EXPECT_NE(player->pausemenu->GetComponent<Menugraphicspause>(), nullptr);
    EXPECT_FALSE(player->pausemenu->activeSelf());
    ASSERT_NE(player->lose.get(), nullptr);
    EXPECT_FALSE(player->lose->activeSelf());
    ASSERT_NE(player->broldas.get(), nullptr);
    // The text is found by position, so a child placed ahead of it in the template breaks this
    // check.
    EXPECT_EQ(engine::TextOf(player->broldas->transform().children().front()->gameObject()), "x0");
    for (const auto* brolda : {&player->Brolda0, &player->Brolda1, &player->Brolda2, &player->Brolda3,
                               &player->Brolda4}) {
        // The list holds addresses of the reference fields: brolda->get() asks the field itself,
        // (*brolda)-> goes through it to the object, hence the null check first.
        ASSERT_NE(brolda->get(), nullptr);
        EXPECT_FALSE((*brolda)->activeSelf());
    }
    ASSERT_NE(player->lifeplayerbar.get(), nullptr);
    EXPECT_NE(player->lifeplayerbar->transform().children().front()->gameObject().GetComponent<engine::Image>(),
              nullptr);
    ASSERT_NE(player->HealthText.get(), nullptr);
    ASSERT_NE(player->levelLoadFadeObj.get(), nullptr);
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

TEST_P(PlayerTemplateTest, ASurvivalDeathEndsOnTheLostScreen) {
    // Stored before loading, because the player chooses its set-up by mode when the level starts.
    engine::Prefs::SetInt(keys::SurvivalMode, 1);
    ASSERT_TRUE(Load(GetParam()));
    world.RunFrame(1.0f / 60.0f);
    auto* player = world.Find("Player")->GetComponent<FPSPlayer>();
    EXPECT_TRUE(player->lifeplayerbar->activeSelf());
    player->ApplyDamage(30.0f);
    // No frame runs between the damage and this read, so the text must already be right when
    // ApplyDamage returns.
    EXPECT_EQ(engine::TextOf(player->HealthText->gameObject()), "85");
    player->ApplyDamage(500.0f);
    // 150 frames of 1/60 s give 2.5 s of frame time for the lost screen to appear. Exactly one
    // fade may exist afterwards; a second would mean the ending had started twice.
    for (int i = 0; i < 150; ++i) world.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(player->lose->activeSelf());
    EXPECT_EQ(world.FindObjectsOfType<player::LevelLoadFade>().size(), 1u);
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// The scene name doubles as the test name suffix, such as "/House", so it must be unique and made
// of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(PlayScenes, PlayerTemplateTest,
                         ::testing::Values("House", "Office", "Supermarket", "Cafeteria", "Gallery"),
                         [](const ::testing::TestParamInfo<std::string>& entry) { return entry.param; });

}  // namespace
}  // namespace progress
