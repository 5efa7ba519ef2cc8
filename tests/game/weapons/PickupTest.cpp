// Pickups: a weapon given or turned into a clip of ammunition, a full inventory giving up a
// weapon (or refusing), pickups of weapons the inventory does not have, walking into a pickup,
// the removal wait, marks and arrows handed back; ammunition, health and the page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/ArrowObject.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/FoodPickup.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "game/weapons/WeaponPickup.h"
#include "tests/game/weapons/HeldWeaponFixture.h"

namespace weapons::test {
namespace {

// Picks up weapons, ammunition, health and the page in a rig that has a full set of weapons, an
// object pool and an audio mixer. A test adjusts the inventory, makes a pickup, calls PickUpItem
// and then reads three results: the weapon or player state, the sound played and whether the
// pickup object still exists. Sounds runs a frame before it answers, so it comes before the checks
// that an object is gone. Tables of cases build a new rig for each case, because the mixer's list
// keeps growing for as long as a rig lives.
constexpr float kFrame = 0.02f;

// The pickups' sounds; they outlive every rig, whose sources may still hold them as it goes.
const engine::AudioClip kTaken{"taken", 0.1f, 44100, {}};
const engine::AudioClip kFull{"full", 0.1f, 44100, {}};

/// Slots of the inventory in PickupRig.
enum Slot { kHands, kPistol, kRifle, kKnife, kShotgun, kGrenade, kMinigun, kSlots };

/// The held player with an inventory of seven weapons (hands, pistol and rifle owned), a pool
/// with positional sound players (entry 0) and ammunition pickups (entry 1), and the mixer, so
/// that the pickup sounds can be heard.
struct PickupRig : HeldPlayer {
    // Fills the slots in enum order, so an index in weaponOrder equals the Slot value the tests
    // use. The rifle is the weapon the base fixture already holds and is only renamed; the other
    // six are new objects under the same holder, with their behaviour disabled.
    PickupRig() {
        const char* names[] = {"Hands", "Pistol", "Rifle", "Knife", "Shotgun", "Grenade", "Minigun"};
        for (int slot = 0; slot < kSlots; ++slot) {
            WeaponBehavior* w = weapon;
            if (slot != kRifle) {
                engine::GameObject& object = world.CreateObject(names[slot], &holderObj.transform());
                w = &object.AddComponent<WeaponBehavior>();
                w->SetEnabled(false);
            } else {
                gunObj.SetName(names[slot]);
            }
            // The minigun's weapon number is 15 although its slot is 6. A pickup that took the
            // number for an index would fail here, while in the other slots the two are equal.
            w->weaponNumber = slot == kMinigun ? 15 : slot;
            w->ammo = 100;
            inventory->weaponOrder.emplace_back(w->gameObject());
            weapons[slot] = w;
        }
        // The hands are owned but not counted: totalWeapons below is 2, for the pistol and the
        // rifle.
        weapons[kHands]->unarmed = true;
        weapons[kHands]->haveWeapon = true;
        weapons[kPistol]->haveWeapon = true;
        // A low slot that is owned but may not be dropped, so a search for a weapon to give up has
        // to pass over it to reach the rifle.
        weapons[kPistol]->droppable = false;
        weapons[kRifle]->haveWeapon = true;
        // Makes the knife a melee weapon, for which a second pickup is refused instead of giving
        // ammunition.
        weapons[kKnife]->meleeSwingDelay = 0.3f;
        weapons[kGrenade]->doReload = false;
        // Starting from 0 lets the grenade test read the pickup's amount directly as the final
        // ammunition.
        weapons[kGrenade]->ammo = 0;
        inventory->currentWeapon = kRifle;
        inventory->totalWeapons = 2;
        // Two counted weapons against a limit of four leave room for a new one, so nothing is
        // given up unless a test raises totalWeapons.
        inventory->maxWeapons = 4;

        engine::GameObject& sound = world.CreateTemplate("SoundPlayer");
        sound.AddComponent<engine::AudioSource>().playOnAwake = false;
        sound.AddComponent<PlayAudioAtPos>();
        engine::GameObject& ammoBox = world.CreateTemplate("AmmoBox");
        ammoBox.AddComponent<engine::BoxCollider>();
        // Must equal the place of this template in the registry built below, as a used pickup goes
        // back to the entry with this index.
        ammoBox.AddComponent<AmmoPickup>().objectPoolIndex = 1;
        OrvObjectPool& pool = poolObj.AddComponent<OrvObjectPool>();
        // The order fixes the indices: sound players at 0, ammunition boxes at 1. Two copies of
        // each are enough for these tests.
        for (engine::GameObject* prefab : {&sound, &ammoBox}) {
            MultiDimensionalPool entry;
            entry.prefab = prefab;
            entry.poolSize = 2;
            pool.objRegistry.push_back(entry);
        }
        world.FlushStarts();
    }

    /// A weapon pickup of a weapon number lying at the origin, tagged "Usable".
    WeaponPickup& WeaponPickupOf(int number, bool removeOnUse = true) {
        engine::GameObject& object = world.CreateObject("Pickup" + std::to_string(number));
        object.SetTag("Usable");
        object.AddComponent<engine::BoxCollider>();
        WeaponPickup& pickup = object.AddComponent<WeaponPickup>();
        pickup.weaponNumber = number;
        pickup.removeOnUse = removeOnUse;
        pickup.pickupSound = &taken;
        pickup.fullSound = &full;
        world.FlushStarts();
        return pickup;
    }
    /// The pickup sounds started so far, in order ("taken" or "full").
    std::vector<std::string> Sounds() {
        world.RunFrame(kFrame);
        std::vector<std::string> out;
        for (const engine::SoundEvent& e : mixer.started()) out.push_back(e.clip);
        return out;
    }

    // This and the pool object are set up by member initialisers, after the base fixture has made
    // the world and before the constructor body uses them.
    engine::AudioSystem& mixer = world.AddSubsystem<engine::AudioSystem>();
    engine::GameObject& poolObj = world.CreateObject("ObjectPool");
    WeaponBehavior* weapons[kSlots] = {};
    const engine::AudioClip& taken = kTaken;
    const engine::AudioClip& full = kFull;
};

using Strings = std::vector<std::string>;

TEST(WeaponPickup, AnOwnedWeaponsPickupIsAClipWhileThereIsRoom) {
    struct Case {
        const char* what;
        Slot slot;
        int ammo;
        bool removeOnUse;
        int ammoAfter;
        bool taken;
    };
    // A clip is 30 rounds and the maximum is 999: 100 becomes 130, while 990 would become 1020 and
    // stops at 999. A partial gain still uses up the pickup; it is refused only when nothing can
    // be added.
    const Case cases[] = {
        {"room for a clip", kRifle, 100, true, 130, true},
        {"room for part of a clip", kRifle, 990, true, 999, true},
        {"full ammunition", kRifle, 999, true, 999, false},
        {"a rack of an owned weapon", kRifle, 100, false, 100, false},
        {"an owned melee weapon", kKnife, 100, true, 100, false},
    };
    for (const Case& c : cases) {
        PickupRig rig;
        rig.weapons[kKnife]->haveWeapon = true;
        rig.weapons[c.slot]->ammo = c.ammo;
        WeaponPickup& pickup = rig.WeaponPickupOf(c.slot, c.removeOnUse);
        // Taken before the pickup is used, because a Ref reads as null once its object is
        // destroyed, while the plain reference to the pickup must not be touched by then.
        engine::Ref<engine::GameObject> object = pickup.gameObject();
        pickup.PickUpItem();
        EXPECT_EQ(rig.weapons[c.slot]->ammo, c.ammoAfter) << c.what;
        EXPECT_EQ(rig.Sounds(), Strings{c.taken ? "taken" : "full"}) << c.what;
        EXPECT_EQ(object.get() == nullptr, c.taken) << c.what << ": taken pickups go, refused ones stay";
    }
}

TEST(WeaponPickup, ANewWeaponIsGivenAndARackHandsOutOneThatDropsNoCopy) {
    for (const bool removeOnUse : {true, false}) {
        PickupRig rig;
        WeaponPickup& pickup = rig.WeaponPickupOf(kShotgun, removeOnUse);
        engine::Ref<engine::GameObject> object = pickup.gameObject();
        pickup.PickUpItem();
        EXPECT_TRUE(rig.weapons[kShotgun]->haveWeapon);
        // A weapon from a rack is marked, since the rack is still there to give another; one from
        // a single pickup is not.
        EXPECT_EQ(rig.weapons[kShotgun]->dropWillDupe, !removeOnUse);
        EXPECT_EQ(rig.Sounds(), Strings{"taken"});
        EXPECT_EQ(object.get() == nullptr, removeOnUse) << "a rack stays";
    }
}

TEST(WeaponPickup, TheMinigunSwitchesOnItsHudIcon) {
    PickupRig rig;
    engine::GameObject& icon = rig.world.CreateObject("iconminigun");
    icon.SetActive(false);
    rig.fps->iconminigun = icon;
    // Passes the weapon number 15, which has to be matched to the weapon in slot 6.
    rig.WeaponPickupOf(15).PickUpItem();
    EXPECT_TRUE(rig.weapons[kMinigun]->haveWeapon);
    EXPECT_TRUE(icon.activeSelf());
}

TEST(WeaponPickup, AFullInventoryGivesUpAWeaponItMayDrop) {
    struct Case {
        const char* what;
        Slot current;
        std::function<void(PickupRig&)> setUp;
        int givenUp;  // -1: refused
    };
    // With the knife held, the search goes up past the shotgun, which is not owned, to the
    // grenade. With the grenade held, nothing owned lies above it, so the search starts again from
    // the bottom, passes the hands and the fixed pistol, and stops at the rifle.
    const Case cases[] = {
        {"the held weapon when it may be dropped", kRifle, [](PickupRig&) {}, kRifle},
        {"the next droppable one above a held one that may not", kKnife, [](PickupRig& r) {
             r.weapons[kKnife]->haveWeapon = true;
             r.weapons[kKnife]->droppable = false;
             r.weapons[kGrenade]->haveWeapon = true;
         }, kGrenade},
        {"else the lowest droppable one", kGrenade, [](PickupRig& r) {
             r.weapons[kGrenade]->haveWeapon = true;
             r.weapons[kGrenade]->droppable = false;
         }, kRifle},
        {"with empty hands, as for a weapon that may not be dropped", kHands, [](PickupRig&) {}, kRifle},
        {"nothing when no owned weapon may be dropped", kPistol,
         [](PickupRig& r) { r.weapons[kRifle]->droppable = false; }, -1},
    };
    for (const Case& c : cases) {
        PickupRig rig;
        rig.inventory->currentWeapon = c.current;
        // Makes the inventory count as full without handing out more weapons, so each case alone
        // decides which ones are owned and droppable.
        rig.inventory->totalWeapons = rig.inventory->maxWeapons;
        // Runs before the pickup is made and used, since the choice of what to give up depends on
        // these flags.
        c.setUp(rig);
        // A rack: the weapon given up simply leaves the inventory (a pickup would drop it).
        WeaponPickup& pickup = rig.WeaponPickupOf(kShotgun, false);
        pickup.PickUpItem();
        if (c.givenUp < 0) {
            EXPECT_FALSE(rig.weapons[kShotgun]->haveWeapon) << c.what;
            EXPECT_EQ(rig.Sounds(), Strings{"full"}) << c.what;
            continue;
        }
        EXPECT_TRUE(rig.weapons[kShotgun]->haveWeapon) << c.what;
        EXPECT_FALSE(rig.weapons[c.givenUp]->haveWeapon) << c.what;
        // The field is compared only when another weapon than the held one goes.
        if (c.givenUp != c.current) {
            EXPECT_EQ(pickup.weaponToDrop, c.givenUp) << c.what;
        }
    }
}

TEST(WeaponPickup, APickupOfAWeaponTheInventoryLacksIsRefused) {
    PickupRig rig;
    // No slot has the weapon number 42; the rig uses 0 to 5 and 15.
    WeaponPickup& pickup = rig.WeaponPickupOf(42);
    engine::Ref<engine::GameObject> object = pickup.gameObject();
    pickup.PickUpItem();
    EXPECT_EQ(rig.Sounds(), Strings{"full"});
    EXPECT_NE(object.get(), nullptr);
}

TEST(WeaponPickup, WalkingIntoAUsablePickupTakesIt) {
    PickupRig rig;
    engine::CapsuleCollider& body = rig.playerObj.AddComponent<engine::CapsuleCollider>();
    engine::GameObject& stranger = rig.world.CreateObject("Crate");
    engine::Collider& crate = stranger.AddComponent<engine::BoxCollider>();
    WeaponPickup& pickup = rig.WeaponPickupOf(kShotgun);
    // The trigger is called directly, with no physics step. The three calls share one pickup: the
    // first fails on who touches it, the second on the tag, and the third differs from the second
    // in the tag alone.
    pickup.OnTriggerEnter(crate);
    EXPECT_FALSE(rig.weapons[kShotgun]->haveWeapon) << "only the player takes it";
    pickup.gameObject().SetTag("Untagged");
    pickup.OnTriggerEnter(body);
    EXPECT_FALSE(rig.weapons[kShotgun]->haveWeapon) << "only a usable pickup is taken by touch";
    pickup.gameObject().SetTag("Usable");
    pickup.OnTriggerEnter(body);
    EXPECT_TRUE(rig.weapons[kShotgun]->haveWeapon);
}

TEST(WeaponPickup, ADroppedWeaponGoesAfterItsWaitWithWhatIsStuckInIt) {
    PickupRig rig;
    WeaponPickup& pickup = rig.WeaponPickupOf(kShotgun);
    engine::Ref<engine::GameObject> object = pickup.gameObject();
    engine::GameObject& arrowObj = rig.world.CreateObject("Arrow", &object->transform());
    // The arrow starts as it would be when stuck: a child of the pickup, kinematic and a trigger.
    // The checks at the end expect each of these reversed, and the arrow must leave its parent
    // before the pickup is destroyed or it would go too.
    arrowObj.AddComponent<engine::Rigidbody>().isKinematic = true;
    arrowObj.AddComponent<engine::BoxCollider>().isTrigger = true;
    ArrowObject& arrow = arrowObj.AddComponent<ArrowObject>();
    arrow.SetEnabled(false);
    engine::GameObject& holder = rig.world.CreateObject("MarkHolder", &object->transform());
    engine::GameObject& markObj = rig.world.CreateObject("Mark", &holder.transform());
    markObj.AddComponent<FadeOutDecals>();
    holder.SetActive(false);  // marks that are switched off count too

    // The wait spans several frames, so it is started as a routine on the pickup and moves on only
    // as frames run.
    pickup.StartRoutine("DestroyWeapon", pickup.DestroyWeapon(0.5f));
    for (int frame = 0; frame < 20; ++frame) rig.world.RunFrame(kFrame);
    EXPECT_NE(object.get(), nullptr) << "still there at 0.4 s";
    // Twenty frames make 0.4 s and thirty make 0.6 s, one on each side of the 0.5 s wait.
    for (int frame = 0; frame < 10; ++frame) rig.world.RunFrame(kFrame);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(arrowObj.transform().parent(), nullptr);
    EXPECT_FALSE(arrowObj.GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(arrowObj.GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_EQ(arrowObj.tag(), "Usable");
    EXPECT_TRUE(arrow.falling);
    // It is the holder that moves to the pool, with the mark still beneath it.
    EXPECT_EQ(holder.transform().parent(), &rig.poolObj.transform()) << "the mark went back to the pool";
}

TEST(AmmoPickup, AmmunitionIsAddedUpToTheMaximumOrRefused) {
    struct Case {
        const char* what;
        Slot slot;
        int ammo;
        int ammoAfter;
        bool taken;
    };
    // With 25 to add and a maximum of 999, 100 becomes 125 and 990 stops at 999 instead of 1015.
    // At 999 nothing fits, so the pickup is refused and stays.
    const Case cases[] = {
        {"room", kRifle, 100, 125, true},
        {"room for part of it", kRifle, 990, 999, true},
        {"full", kRifle, 999, 999, false},
    };
    for (const Case& c : cases) {
        PickupRig rig;
        rig.weapons[c.slot]->ammo = c.ammo;
        engine::GameObject& object = rig.world.CreateObject("Ammo");
        AmmoPickup& pickup = object.AddComponent<AmmoPickup>();
        pickup.weaponNumber = c.slot;
        pickup.ammoToAdd = 25;
        pickup.pickupSound = &rig.taken;
        pickup.fullSound = &rig.full;
        rig.world.FlushStarts();
        engine::Ref<engine::GameObject> ref = object;
        pickup.PickUpItem();
        EXPECT_EQ(rig.weapons[c.slot]->ammo, c.ammoAfter) << c.what;
        EXPECT_EQ(rig.Sounds(), Strings{c.taken ? "taken" : "full"}) << c.what;
        EXPECT_EQ(ref.get() == nullptr, c.taken) << c.what;
    }
}

TEST(AmmoPickup, AGrenadeThePlayerLacksComesWithItsAmmunition) {
    PickupRig rig;
    OrvObjectPool& pool = *OrvObjectPool::instance;
    // Taken from entry 1, the index the template carries, so this pickup is a pool copy and not a
    // loose object as in the test above.
    engine::GameObject* box = pool.SpawnPooledObj(1, engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(box, nullptr);
    AmmoPickup& pickup = *box->GetComponent<AmmoPickup>();
    pickup.weaponNumber = kGrenade;
    pickup.ammoToAdd = 2;
    // Lets the newly activated copy start, with its weapon number and amount already set, before
    // it is used.
    rig.world.FlushStarts();
    pickup.PickUpItem();
    EXPECT_EQ(rig.weapons[kGrenade]->ammo, 2);
    EXPECT_TRUE(rig.weapons[kGrenade]->haveWeapon);
    // The pointer is still good after the pickup was used because the copy is switched off and
    // kept, not destroyed.
    EXPECT_FALSE(box->activeSelf()) << "a pooled pickup goes back to its entry";
    EXPECT_EQ(box->transform().parent(), &rig.poolObj.transform());
}

TEST(AmmoPickup, AmmunitionForAWeaponTheInventoryLacksIsRefused) {
    PickupRig rig;
    engine::GameObject& object = rig.world.CreateObject("Ammo");
    AmmoPickup& pickup = object.AddComponent<AmmoPickup>();
    pickup.weaponNumber = 42;
    pickup.fullSound = &rig.full;
    rig.world.FlushStarts();
    pickup.PickUpItem();
    EXPECT_EQ(rig.Sounds(), Strings{"full"});
    EXPECT_TRUE(object.activeSelf());
}

TEST(HealthPickup, HealsNoFurtherThanTheMaximumAndIsRefusedAtIt) {
    struct Case {
        float hitPoints;
        float after;
        bool taken;
    };
    // The pickup heals 25 by default: 50 becomes 75, 90 stops at 100 instead of 115, and a player
    // already at 100 is refused.
    for (const Case& c : {Case{50.0f, 75.0f, true}, Case{90.0f, 100.0f, true}, Case{100.0f, 100.0f, false}}) {
        PickupRig rig;
        rig.fps->maximumHitPoints = 100.0f;
        rig.fps->hitPoints = c.hitPoints;
        engine::GameObject& object = rig.world.CreateObject("Medkit");
        HealthPickup& pickup = object.AddComponent<HealthPickup>();
        pickup.pickupSound = &rig.taken;
        pickup.fullSound = &rig.full;
        engine::Ref<engine::GameObject> ref = object;
        pickup.PickUpItem(&rig.playerObj);
        EXPECT_EQ(rig.fps->hitPoints, c.after) << c.hitPoints;
        EXPECT_EQ(rig.Sounds(), Strings{c.taken ? "taken" : "full"}) << c.hitPoints;
        EXPECT_EQ(ref.get() == nullptr, c.taken) << c.hitPoints;
    }
}

TEST(FoodPickup, ThePageIsRecordedAndTaken) {
    PickupRig rig;
    engine::GameObject& object = rig.world.CreateObject("Page");
    object.AddComponent<FoodPickup>().PickUpItem();
    engine::Ref<engine::GameObject> ref = object;
    // The object still exists straight after PickUpItem, which is why the Ref can be taken there;
    // the frame completes its removal.
    rig.world.RunFrame(kFrame);
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::Page), 1);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace weapons::test
