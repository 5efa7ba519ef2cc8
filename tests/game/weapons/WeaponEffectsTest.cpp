// Impact effects and sounds by the tag of the surface hit, the volume by the kind of weapon, the
// explosion effect, and bullet marks: which surfaces take them, their pooled reuse, their size on
// scaled surfaces, their fade and their return to the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "game/npc/AI.h"
#include "game/npc/LocationDamage.h"
#include "game/weapons/EffectRecord.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"
#include "tests/support/GameTest.h"

namespace weapons {
namespace {

// Step given to RunFrame in the fade test. It is also that test's tolerance, because a change in a
// mark can only be seen at the end of a frame.
constexpr float kFrame = 0.1f;

/// A level with the pool (entry 0: wood marks, 1: stone marks, 2: melee marks, three copies
/// each), the effects with one impact object per surface kind and a weapon that fired.
class WeaponEffectsTest : public game::test::GameTest {
protected:
    // Fills the effects and the pool before anything starts. The members below are already built
    // when this body runs, so it can use world, effects and poolObj freely.
    WeaponEffectsTest() {
        // The order of these names fixes the indices the tests use: 0 dirt, 1 metal, 2 wood, 3
        // water, 4 glass, 5 flesh, 6 stone, 7 explosion. Inserting a name in the middle shifts the
        // expected impact of the later ones.
        for (const char* name : {"Dirt", "Metal", "Wood", "Water", "Glass", "Flesh", "Stone", "Explosion"}) {
            engine::GameObject& effect = world.CreateObject(std::string(name) + "Impact");
            effect.AddComponent<engine::ParticleSystem>();
            impacts.push_back(&effect);
        }
        effects.dirtImpact = *impacts[0];
        effects.metalImpact = *impacts[1];
        effects.woodImpact = *impacts[2];
        effects.waterImpact = *impacts[3];
        effects.glassImpact = *impacts[4];
        effects.fleshImpact = *impacts[5];
        effects.stoneImpact = *impacts[6];
        effects.explosion = *impacts[7];
        // One clip per list leaves a single possible result, so the tests can compare hitSound by
        // address. Glass, water, metal and stone get no melee list here, and the melee hit on
        // glass below still expects glassShot.
        effects.woodImpactSounds = {&woodShot};
        effects.woodImpactSoundsMelee = {&woodMelee};
        effects.defaultImpactSounds = {&defaultShot};
        effects.defaultImpactSoundsMelee = {&defaultMelee};
        effects.fleshImpactSounds = {&fleshShot};
        effects.fleshImpactSoundsMelee = {&fleshMelee};
        effects.glassImpactSounds = {&glassShot};
        effects.waterImpactSounds = {&waterShot};
        effects.metalImpactSounds = {&metalShot};
        effects.stoneImpactSounds = {&stoneShot};
        // These numbers are indices into objRegistry, in the order the entries are pushed below.
        // Dirt, metal and glass share entry 0 with wood, and only stone draws from entry 1.
        effects.woodMarksID = {0};
        effects.stoneMarksID = {1};
        effects.dirtMarksID = {0};
        effects.metalMarksID = {0};
        effects.glassMarksID = {0};
        // Stone is left without a melee list on purpose of its own test:
        // AMeleeHitOnStoneLeavesAMarkOfThePreviousKind depends on that gap.
        effects.dirtMarksMeleeID = {2};
        effects.metalMarksMeleeID = {2};
        effects.woodMarksMeleeID = {2};
        effects.WeaponBehaviorComponent = &gunObj.AddComponent<WeaponBehavior>();

        OrvObjectPool& pool = poolObj.AddComponent<OrvObjectPool>();
        for (const char* name : {"WoodMark", "StoneMark", "MeleeMark"}) {
            MultiDimensionalPool entry;
            entry.prefab = &MarkTemplate(name);
            // Three copies is the limit that the reuse test passes with its fourth shot.
            entry.poolSize = 3;
            pool.objRegistry.push_back(entry);
        }
        // Starts run only now, when the lists and pool entries are complete. The tests index
        // pooledObjs straight after this, and the explosion's play count of 2 includes the play
        // from here. Recording is switched on afterwards, ahead of the hits whose events are read.
        world.FlushStarts();
        EffectRecord::SetRecording(true);
    }

    /// A mark holder whose first child is the visible mark.
    engine::GameObject& MarkTemplate(const std::string& name) {
        // The holder is what the pool copies, activates and parents to a surface, while the
        // renderer and the fade sit on its child. Tests therefore check activeSelf on the holder,
        // but colour, size and tilt on child 0.
        engine::GameObject& holder = world.CreateTemplate(name);
        engine::GameObject& mark = world.CreateObject("Mark", &holder.transform());
        mark.AddComponent<engine::Renderer>();
        // The fade test's times follow from this value: full alpha up to 1 s, half at 1.5 s, back
        // in the pool at 2 s.
        mark.AddComponent<FadeOutDecals>().markDuration = 1;
        return holder;
    }
    /// A surface: a box with a tag, on a layer.
    engine::GameObject& Surface(const std::string& tag, int layer = 0) {
        // Each call makes a new object and leaves the earlier ones in the world at the same place.
        // That does not disturb the tests, since hits are handed over directly and not found by a
        // cast.
        engine::GameObject& surface = world.CreateObject(tag + "Wall");
        surface.SetTag(tag);
        surface.SetLayer(layer);
        surface.AddComponent<engine::BoxCollider>();
        return surface;
    }
    /// A shot's hit on a surface at a point, facing +x.
    static engine::RaycastHit HitOn(engine::GameObject& surface, engine::Vec3 point = engine::Vec3(0.0f)) {
        // Built by hand in place of a physics query. The +x normal is what later checks rest on:
        // marks sit at a small positive x and their up axis points along x.
        engine::RaycastHit hit;
        hit.point = point;
        hit.normal = engine::Vec3(1.0f, 0.0f, 0.0f);
        hit.collider = surface.GetComponent<engine::Collider>();
        hit.transform = surface.transform();
        return hit;
    }
    /// The active copies of a pool entry.
    int ActiveMarks(int entry) const {
        // Counts holders by their own active flag, so a mark parented to a wall still counts for
        // its pool entry until it is returned.
        int active = 0;
        for (const auto& copy : OrvObjectPool::instance->objRegistry[static_cast<std::size_t>(entry)].pooledObjs) {
            if (copy->activeSelf()) ++active;
        }
        return active;
    }

    // Has to stay the first member: the references below are bound to objects this world creates,
    // in declaration order, and the world is destroyed after them.
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::GameObject& poolObj = world.CreateObject("ObjectPool");
    engine::GameObject& gunObj = world.CreateObject("Gun");
    engine::GameObject& effectsObj = world.CreateObject("Effects");
    WeaponEffects& effects = effectsObj.AddComponent<WeaponEffects>();
    std::vector<engine::GameObject*> impacts;
    // Clips told apart by their address; the mixer never plays them (the pool has no sound players).
    engine::AudioClip woodShot, woodMelee, defaultShot, defaultMelee, fleshShot, fleshMelee, glassShot, waterShot,
        metalShot, stoneShot;
};

TEST_F(WeaponEffectsTest, ImpactTakesTheSurfacesEffectAndSound) {
    struct Case {
        const char* tag;
        bool melee;
        std::size_t impact;  // index into impacts
        const engine::AudioClip* sound;
    };
    // The order of the rows matters at the end. The Tovin row comes last and leaves hitSound at
    // fleshMelee, which the missing-clip check after the loop expects to find unchanged. "Carpet"
    // stands for a tag with no list of its own: it gets the metal effect with the default sound.
    const Case cases[] = {
        {"Wood", false, 2, &woodShot},    {"Wood", true, 2, &woodMelee},     {"Dirt", false, 0, &defaultShot},
        {"Dirt", true, 0, &defaultMelee}, {"Flesh", false, 5, &fleshShot},   {"kid", true, 5, &fleshMelee},
        {"Zidozid", false, 5, &fleshShot}, {"Glass", true, 4, &glassShot},   {"Water", false, 3, &waterShot},
        {"Metal", false, 1, &metalShot},  {"Stone", false, 6, &stoneShot},   {"Carpet", false, 1, &defaultShot},
        {"Tovin", false, 0, &fleshMelee},
    };
    for (const Case& c : cases) {
        engine::GameObject& surface = Surface(c.tag);
        // Read afresh for each row, because rows share effects (both Wood rows use index 2) and
        // starting the level may already have played them. Only the difference of one is
        // meaningful.
        const int playsBefore = impacts[c.impact]->GetComponent<engine::ParticleSystem>()->playCount();
        effects.ImpactEffects(surface.GetComponent<engine::Collider>(), engine::Vec3(1.0f, 2.0f, 3.0f), false, c.melee,
                              engine::Vec3(0.0f, 0.0f, 1.0f));
        EXPECT_EQ(effects.impactObj.get(), impacts[c.impact]) << c.tag;
        EXPECT_EQ(effects.hitSound, c.sound) << c.tag << (c.melee ? " melee" : " shot");
        EXPECT_EQ(impacts[c.impact]->transform().position(), engine::Vec3(1.0f, 2.0f, 3.0f)) << c.tag;
        EXPECT_EQ(impacts[c.impact]->GetComponent<engine::ParticleSystem>()->playCount(), playsBefore + 1)
            << c.tag << ": restarted";
    }
    // A list whose first entry is missing keeps the last impact's sound.
    effects.woodImpactSounds = {nullptr};
    effects.ImpactEffects(Surface("Wood").GetComponent<engine::Collider>(), engine::Vec3(0.0f), false, false, engine::Vec3(0.0f));
    // This is the clip left by the Tovin row, so the null entry neither cleared the sound nor
    // replaced it.
    EXPECT_EQ(effects.hitSound, &fleshMelee);
}

TEST_F(WeaponEffectsTest, ImpactStandsOnTheSurfaceOrUprightWithoutANormal) {
    engine::Collider* wall = Surface("Wood").GetComponent<engine::Collider>();
    // The effect's up axis is turned onto the surface normal, here +x.
    effects.ImpactEffects(wall, engine::Vec3(0.0f), false, false, engine::Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(impacts[2]->transform().up().x, 1.0f, 1e-5f);
    effects.ImpactEffects(wall, engine::Vec3(0.0f), false, false, engine::Vec3(0.0f));
    // The first impact left the effect tilted onto +x, so angles of (0, 1, 0) show that a zero
    // normal sets a fixed upright rotation instead of keeping the old one.
    const engine::Vec3 euler = impacts[2]->transform().eulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 1.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
}

TEST_F(WeaponEffectsTest, ImpactVolumeGoesByTheWeaponThatHit) {
    WeaponBehavior& weapon = *effects.WeaponBehaviorComponent;
    struct Case {
        const char* what;
        int pellets;
        bool semiAuto;
        bool meleeActive;
        bool npc;
        float volume;
    };
    // The last two rows keep 8 pellets, which alone would give the shotgun's 0.2. Their 1.0 shows
    // that an offhand strike and an NPC's hit are decided before the kind of gun is looked at.
    const Case cases[] = {
        {"a shotgun", 8, false, false, false, 0.2f}, {"a semi-automatic", 1, true, false, false, 1.0f},
        {"an automatic", 1, false, false, false, 0.8f}, {"an offhand strike", 8, false, true, false, 1.0f},
        {"an NPC's shot", 8, false, false, true, 1.0f},
    };
    engine::Collider* wall = Surface("Metal").GetComponent<engine::Collider>();
    for (const Case& c : cases) {
        // All three fields are set for each row, so none carries over from the row before.
        weapon.projectileCount = c.pellets;
        weapon.semiAuto = c.semiAuto;
        weapon.meleeActive = c.meleeActive;
        // The melee argument stays false throughout, so the offhand row is recognised by the
        // weapon's meleeActive alone.
        effects.ImpactEffects(wall, engine::Vec3(0.0f), c.npc, false, engine::Vec3(0.0f));
        EXPECT_EQ(effects.hitVolumeAmt, c.volume) << c.what;
    }
}

TEST_F(WeaponEffectsTest, AShotWakesTovin) {
    engine::GameObject& tovin = world.CreateObject("Tovin");
    npc::AI& ai = tovin.AddComponent<npc::AI>();
    // Switched off first, so that the enabled state checked below can only come from the hit.
    ai.SetEnabled(false);
    // The collider and the tag are on a child while the AI is on its parent, so the hit has to
    // find its way from the body part up to the character. No frame is run in between: the wake
    // happens within the call.
    engine::GameObject& part = world.CreateObject("Body", &tovin.transform());
    part.SetTag("Tovin");
    part.AddComponent<engine::BoxCollider>();
    part.AddComponent<npc::LocationDamage>();
    effects.ImpactEffects(part.GetComponent<engine::Collider>(), engine::Vec3(0.0f), false, false, engine::Vec3(0.0f));
    EXPECT_TRUE(ai.enabled());
    EXPECT_TRUE(ai.tovin);
    EXPECT_EQ(effects.impactObj.get(), impacts[0]) << "dirt, not blood";
}

TEST_F(WeaponEffectsTest, HitsOnTheChildAndTheHuntedWithoutABarDoNothingMore) {
    // These surfaces have just a tag and a collider, and the fixture builds no bar. The call has
    // to get by without one and still choose the flesh effect.
    for (const char* tag : {"kid", "Zidozid"}) {
        engine::Prefs::SetInt("LevelUnlock", 15);
        effects.ImpactEffects(Surface(tag).GetComponent<engine::Collider>(), engine::Vec3(0.0f), false, false,
                              engine::Vec3(0.0f));
        EXPECT_EQ(effects.impactObj.get(), impacts[5]) << tag;
    }
}

TEST_F(WeaponEffectsTest, ExplosionRestartsWhereTheBlastIs) {
    effects.ExplosionEffect(engine::Vec3(4.0f, 0.0f, -2.0f));
    EXPECT_EQ(impacts[7]->transform().position(), engine::Vec3(4.0f, 0.0f, -2.0f));
    EXPECT_EQ(impacts[7]->GetComponent<engine::ParticleSystem>()->playCount(), 2) << "once at the start, once now";
    // Stops the test here if nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(EffectRecord::Events().empty());
    EXPECT_EQ(EffectRecord::Events().back().kind, "explosion");
}

TEST_F(WeaponEffectsTest, SurfacesThatTakeNoMarks) {
    struct Case {
        const char* tag;
        int layer;
    };
    // The two Wood rows are refused for their layer alone, as the same tag on layer 0 takes a mark
    // at the end of the test.
    const Case cases[] = {{"Flesh", 0}, {"Water", 0}, {"Untagged", 0}, {"NoHitMark", 0}, {"PickUp", 0},
                          {"Zidozid", 0}, {"kid", 0}, {"Tovin", 0}, {"Interactable", 0}, {"Fragment", 0},
                          {"Wood", 9}, {"Wood", 13}};
    for (const Case& c : cases) {
        effects.BulletMarks(HitOn(Surface(c.tag, c.layer)), false);
        // Marks would add up over the rows, so the first failing row is the one that names the
        // culprit.
        EXPECT_EQ(ActiveMarks(0) + ActiveMarks(1) + ActiveMarks(2), 0) << c.tag << " on layer " << c.layer;
    }
    // A default hit has no collider, so there is no tag or layer to read and the call must leave
    // early.
    effects.BulletMarks(engine::RaycastHit{}, false);  // no collider
    EXPECT_EQ(ActiveMarks(0), 0);
    // The counterpart to the zeros above: it proves that the pool and the lists do hand out marks
    // in this setup.
    effects.BulletMarks(HitOn(Surface("Wood")), false);
    EXPECT_EQ(ActiveMarks(0), 1) << "a wooden wall does";
}

TEST_F(WeaponEffectsTest, AMeleeHitOnStoneLeavesAMarkOfThePreviousKind) {
    // markObjID carries over between hits, so the order of the three matters: the shot sets 1, the
    // melee hit on wood sets 2, and the one on stone finds no list and keeps 2.
    effects.BulletMarks(HitOn(Surface("Stone")), false);
    EXPECT_EQ(effects.markObjID, 1);
    effects.BulletMarks(HitOn(Surface("Wood")), true);
    EXPECT_EQ(effects.markObjID, 2) << "melee marks on wood";
    effects.BulletMarks(HitOn(Surface("Stone")), true);
    EXPECT_EQ(effects.markObjID, 2);
    EXPECT_EQ(ActiveMarks(2), 2) << "the stone took a melee mark";
}

TEST_F(WeaponEffectsTest, ASurfaceKindWithoutMarksTakesNone) {
    effects.dirtMarksID.clear();
    // Set to a value that a dirt hit would not choose (its list held 0), so that leaving it alone
    // can be told from setting it.
    effects.markObjID = 1;
    effects.BulletMarks(HitOn(Surface("Dirt")), false);
    EXPECT_EQ(ActiveMarks(0) + ActiveMarks(1) + ActiveMarks(2), 0);
    EXPECT_EQ(effects.markObjID, 1);
}

TEST_F(WeaponEffectsTest, MarksBeyondThePoolsCountReuseTheOldest) {
    engine::GameObject& wall = Surface("Wood");
    // Refers to the pool's own list, whose order does not change as copies are placed: index 0 is
    // the copy of the first shot and, after the wrap, of the fourth.
    const auto& copies = OrvObjectPool::instance->objRegistry[0].pooledObjs;
    // Shots land at y = 0, 1, 2 and 3, so a copy's height tells which shot placed it. No frame
    // runs in between, so no mark can fade and free its copy: the fourth shot has to take one
    // still in use.
    for (int shot = 0; shot < 4; ++shot) {
        effects.BulletMarks(HitOn(wall, engine::Vec3(0.0f, static_cast<float>(shot), 0.0f)), false);
    }
    EXPECT_EQ(ActiveMarks(0), 3);
    EXPECT_EQ(copies[0]->transform().parent(), &wall.transform()) << "the marks stay on the wall";
    EXPECT_NEAR(copies[0]->transform().position().y, 3.0f, 1e-5f) << "the fourth shot took the first mark";
    EXPECT_NEAR(copies[0]->transform().position().x, 0.025f, 1e-5f) << "just off the surface";
    EXPECT_NEAR(copies[1]->transform().position().y, 1.0f, 1e-5f);
    std::vector<std::string> placed;
    for (const EffectEvent& e : EffectRecord::Events()) {
        if (e.kind == "mark") placed.push_back(e.object);
    }
    // Checked before indexing: placed[3] exists only if reuse of an active copy is recorded as a
    // placement like the others.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[3], placed[0]);
}

TEST_F(WeaponEffectsTest, AMarkKeepsItsSizeOnAScaledSurface) {
    engine::GameObject& wall = Surface("Wood");
    wall.transform().SetLocalScale(engine::Vec3(2.0f));
    effects.BulletMarks(HitOn(wall), false);
    const engine::Transform& mark = *OrvObjectPool::instance->objRegistry[0].pooledObjs[0]->transform().GetChild(0);
    const engine::Vec3 size = mark.lossyScale();
    // The wall doubles everything below it, so holder and mark together must scale by 0.5 in y to
    // come out at 1.
    EXPECT_NEAR(size.y, 1.0f, 1e-4f);
    // The width is checked as a range, a quarter either side of 1, because it is not one fixed
    // value.
    EXPECT_GE(size.x, 0.75f - 1e-4f);
    EXPECT_LE(size.x, 1.25f + 1e-4f);
    EXPECT_NEAR(mark.up().x, 1.0f, 1e-4f) << "flat on the surface";
}

TEST_F(WeaponEffectsTest, MarksStayFadeForASecondAndGoBackToThePool) {
    effects.BulletMarks(HitOn(Surface("Wood")), false);
    // Stays valid to the end of the test, because the pool deactivates and reparents the copy
    // instead of destroying it.
    engine::GameObject& holder = *OrvObjectPool::instance->objRegistry[0].pooledObjs[0];
    engine::Renderer& mark = *holder.transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>();
    float alphaAtOne = -1.0f;
    float alphaAtOneAndAHalf = -1.0f;
    float returnedAt = -1.0f;
    // Ends at the frame that returns the mark, or after 30 frames (3 s) if none does. In that case
    // returnedAt is still -1 and the check below fails.
    for (int frame = 1; frame <= 30 && returnedAt < 0.0f; ++frame) {
        world.RunFrame(kFrame);
        const float t = world.time().time();
        // Frame 9 is 0.9 s, one frame short of the fade, and so clear of rounding at 1 s. Frame 15
        // is 1.5 s, halfway through it.
        if (frame == 9) alphaAtOne = mark.materials.front().GetColor("_Color").a;
        if (frame == 15) alphaAtOneAndAHalf = mark.materials.front().GetColor("_Color").a;
        if (!holder.activeSelf()) returnedAt = t;
    }
    EXPECT_EQ(alphaAtOne, 1.0f) << "fully visible for markDuration";
    // A one-second fade takes 0.1 off the alpha in each 0.1 s frame, so one frame of tolerance
    // covers either side of the middle.
    EXPECT_NEAR(alphaAtOneAndAHalf, 0.5f, kFrame + 1e-4f) << "then a one-second fade";
    EXPECT_NEAR(returnedAt, 2.0f, kFrame + 1e-4f) << "back in the pool at twice markDuration";
    // The mark hung on the wall until now. Returning it must undo that as well as hide it.
    EXPECT_EQ(holder.transform().parent(), &poolObj.transform());
}

}  // namespace
}  // namespace weapons
