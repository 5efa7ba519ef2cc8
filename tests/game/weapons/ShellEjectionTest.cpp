// Shells: ejected from the pool at the weapon's ejection point with a push, carried along with
// the weapon until their release rule lets them go, and back in the pool when their time is up.
#include <gtest/gtest.h>

#include <functional>

#include "game/player/WeaponPivot.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/ShellEjection.h"
#include "tests/game/weapons/HeldWeaponFixture.h"

namespace weapons::test {
namespace {

// Puts a weapon with a small pool of shells into a player's hands and checks each shell from
// ejection to return. ShellRig builds pool, weapon and ejection points and flushes the starts; a
// test then changes the player's state, calls Eject, and reads the shell or steps frames. State
// has to be set before Eject for the shell to be ejected under it. Times are compared on the
// world's own clock, which moves in steps of kFrame.
constexpr float kFrame = 0.02f;

/// The held weapon ejects shells from pool entry 0 at a point on its side.
struct ShellRig : HeldPlayer {
    ShellRig() {
        engine::GameObject& shell = world.CreateTemplate("Shell");
        shell.AddComponent<engine::BoxCollider>();
        // Gravity is off so that falling adds nothing to the velocity the flight test reads as the
        // push.
        shell.AddComponent<engine::Rigidbody>().useGravity = false;
        shell.AddComponent<ShellEjection>();
        OrvObjectPool& pool = poolObj.AddComponent<OrvObjectPool>();
        MultiDimensionalPool entry;
        entry.prefab = shell;
        // Two copies are enough for the sights test, which ejects twice without running a frame in
        // between.
        entry.poolSize = 2;
        pool.objRegistry.push_back(entry);
        // This point is off in x and the zoomed one in y, so a shell's position tells which of
        // them it came from.
        ejectObj.transform().SetLocalPosition(engine::Vec3(0.1f, 0.0f, 0.2f));
        zoomEjectObj.transform().SetLocalPosition(engine::Vec3(0.0f, 0.05f, 0.2f));
        weapon->spawnShell = true;
        weapon->shellEjectPosition = ejectObj.transform();
        weapon->shellDuration = 1;
        // Comes last, so that starts still pending run with the pool entry and the weapon's fields
        // filled in.
        world.FlushStarts();
    }
    /// Ejects one shell now and returns it.
    engine::GameObject* Eject() {
        // The shell is read back without running a frame, so this relies on the routine ejecting
        // before it first waits. The result is null when the pool has nothing to give.
        weapon->StartRoutine("SpawnShell", weapon->SpawnShell());
        return weapon->shell.get();
    }
    /// Runs frames until the shell leaves the weapon; the game time it left (−1: not in 2 s).
    float ReleaseTime(engine::GameObject& shell) {
        for (int frame = 0; frame < 100; ++frame) {
            // Tested before the frame runs, so a shell that is free from the start gives zero
            // elapsed time.
            if (shell.transform().parent() != &gunObj.transform()) return world.time().time();
            world.RunFrame(kFrame);
        }
        return -1.0f;
    }

    // Initialised before the constructor body that uses them, although they are written below it.
    engine::GameObject& poolObj = world.CreateObject("ObjectPool");
    engine::GameObject& ejectObj = world.CreateObject("ShellEject", &gunObj.transform());
    engine::GameObject& zoomEjectObj = world.CreateObject("ShellEjectZoom", &gunObj.transform());
};

TEST(ShellEjection, AShellLeavesTheWeaponByItsReleaseRule) {
    struct Case {
        const char* what;
        std::function<void(ShellRig&)> setUp;
        float after;  // seconds from the ejection
    };
    const Case cases[] = {
        {"normally", [](ShellRig&) {}, 0.5f},
        {"while sprinting", [](ShellRig& r) { r.walker->sprintActive = true; }, 0.0f},
        {"while dead-zone aiming", [](ShellRig& r) { r.look->dzAiming = true; }, 0.1f},
        {"in bullet time", [](ShellRig& r) { r.fps->bulletTimeActive = true; }, 0.2f},
        {"while switching weapons", [](ShellRig& r) { r.inventory->switching = true; }, 0.0f},
        {"crawling", [](ShellRig& r) {
             r.walker->prone = true;
             r.walker->moving = true;
         }, 0.0f},
        {"standing on a moving body, sprinting", [](ShellRig& r) {
             // Sprinting alone would release at 0 s; on a moving body the normal 0.5 s has to win.
             r.walker->playerParented = true;
             r.walker->sprintActive = true;
         }, 0.5f},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps flags and clock from carrying over.
        ShellRig rig;
        c.setUp(rig);
        engine::GameObject* shell = rig.Eject();
        ASSERT_NE(shell, nullptr) << c.what;
        const float ejectedAt = rig.world.time().time();
        const float released = rig.ReleaseTime(*shell);
        ASSERT_GE(released, 0.0f) << c.what;
        // Release is noticed at frame ends, so one frame either way is allowed: 0.5 s passes from
        // 0.48 to 0.52.
        EXPECT_NEAR(released - ejectedAt, c.after, kFrame + 1e-4f) << c.what;
        EXPECT_FALSE(shell->GetComponent<ShellEjection>()->parentState) << c.what;
    }
}

TEST(ShellEjection, AShellFliesFromItsEjectionPointAndReturnsToThePool) {
    ShellRig rig;
    rig.weapon->shellScale = engine::Vec3(2.0f);
    engine::GameObject* shell = rig.Eject();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->transform().parent(), &rig.gunObj.transform()) << "it rides along with the weapon";
    EXPECT_EQ(shell->transform().position(), rig.ejectObj.transform().position());
    EXPECT_EQ(shell->transform().localScale(), engine::Vec3(2.0f));
    const auto* body = shell->GetComponent<engine::Rigidbody>();
    EXPECT_GT(engine::math::Magnitude(body->velocity()), 0.0f) << "the push survives the shell's set-up";
    EXPECT_GT(body->velocity().x, 0.0f) << "out to the weapon's side";
    const ShellEjection& ejection = *shell->GetComponent<ShellEjection>();
    EXPECT_FLOAT_EQ(ejection.shellRemovalTime, ejection.startTime + 1.0f);

    // 60 frames are 1.2 s, enough for the 1 s life; stopping early keeps the clock at the moment
    // of return.
    for (int frame = 0; frame < 60 && shell->activeSelf(); ++frame) rig.world.RunFrame(kFrame);
    EXPECT_FALSE(shell->activeSelf()) << "back in the pool after shellDuration";
    EXPECT_EQ(shell->transform().parent(), &rig.poolObj.transform());
    EXPECT_NEAR(rig.world.time().time(), 1.0f + kFrame, 2 * kFrame);
}

TEST(ShellEjection, ThroughTheSightsTheShellComesFromTheZoomedPoint) {
    ShellRig rig;
    rig.weapon->shellEjectPositionZoom = rig.zoomEjectObj.transform();
    rig.fps->zoomed = true;
    engine::GameObject* shell = rig.Eject();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(rig.weapon->shellEjectPos.get(), &rig.zoomEjectObj.transform());
    EXPECT_EQ(shell->transform().position(), rig.zoomEjectObj.transform().position());
    rig.fps->zoomed = false;
    rig.Eject();
    EXPECT_EQ(rig.weapon->shellEjectPos.get(), &rig.ejectObj.transform()) << "from the hip";
}

TEST(ShellEjection, NoPoolEntryMeansNoShell) {
    ShellRig rig;
    // The registry holds one entry, so index 7 lies past its end.
    rig.weapon->shellRBPoolIndex = 7;
    EXPECT_EQ(rig.Eject(), nullptr);
}

}  // namespace
}  // namespace weapons::test
