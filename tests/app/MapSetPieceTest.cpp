// The set pieces and objectives of the Supermarket, the Cafeteria and the Gallery stand where the
// player can walk to them from the start: each trigger, the child's four spots, the escape zone,
// Tovin's spots and the page's one spot inside the map lie on the navigation mesh, at the height
// of the floor they stand on, joined to the player's start by a path. A set piece placed inside a
// wall, on the wrong floor or beyond the map's edge would never fire. Their NPCs stand out of
// notice of the start.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/nav/Navigation.h"
#include "tests/app/PlaySession.h"

namespace app::test {
namespace {

struct Spot {
    const char* scene;
    const char* path;                 // the object, or null for a fixed point
    engine::Vec3 point;               // the fixed point when there is no object
    float floor;                      // height of the floor the player stands on there, metres
    float reach;                      // how far from the object's foot the walk may end, metres
};

const std::vector<Spot> kSpots{
    {"Supermarket", "SupermarketEvents/HelicopterPad/Helicopter/eventhelicopter", {}, 0.0f, 1.9f},
    {"Supermarket", "SupermarketEvents/Tanker/explosion2", {}, 0.0f, 1.9f},
    {"Supermarket", "SupermarketEvents/Rescue/Escape", {}, 0.0f, 1.9f},
    {"Supermarket", "SupermarketEvents/Rescue/Kid1", {}, 0.0f, 1.0f},
    {"Supermarket", "SupermarketEvents/Rescue/Kid2", {}, 0.0f, 1.0f},
    {"Supermarket", "SupermarketEvents/Rescue/Kid3", {}, 0.0f, 1.0f},
    {"Supermarket", "SupermarketEvents/Rescue/Kid4", {}, 0.0f, 1.0f},
    {"Cafeteria", "CafeteriaEvents/helicopterrope", {}, 3.0f, 1.0f},      // on the mezzanine
    {"Cafeteria", "CafeteriaEvents/EdgeArm", {}, 0.0f, 1.4f},             // under its edge
    {"Cafeteria", "CafeteriaEvents/Rescue/Escape", {}, 0.0f, 1.9f},
    {"Cafeteria", "CafeteriaEvents/Rescue/Kid1", {}, 0.0f, 1.0f},
    {"Cafeteria", "CafeteriaEvents/Rescue/Kid2", {}, 0.0f, 1.0f},
    {"Cafeteria", "CafeteriaEvents/Rescue/Kid3", {}, 0.0f, 1.0f},
    {"Cafeteria", "CafeteriaEvents/Rescue/Kid4", {}, 3.0f, 1.0f},
    {"Gallery", nullptr, {7.49f, 1.97f, -12.75f}, 0.0f, 1.6f},           // the page on its case
    {"Gallery", "GalleryEvents/Tovin1", {}, 0.0f, 1.0f},
    {"Gallery", "GalleryEvents/Tovin2", {}, 0.0f, 1.0f},
    {"Gallery", "GalleryEvents/Tovin3", {}, 0.0f, 1.0f},
    {"Gallery", "GalleryEvents/Rescue/Escape", {}, 0.0f, 1.9f},
    {"Gallery", "GalleryEvents/Rescue/Kid1", {}, 0.0f, 1.0f},
    {"Gallery", "GalleryEvents/Rescue/Kid2", {}, 0.0f, 1.0f},
    {"Gallery", "GalleryEvents/Rescue/Kid3", {}, 0.0f, 1.0f},
    {"Gallery", "GalleryEvents/Rescue/Kid4", {}, 4.0f, 1.0f},            // on the balcony
};

TEST(MapSetPieces, EveryTriggerAndObjectiveOfTheThreeMapsIsWalkedToFromTheStart) {
    std::string loaded;
    std::optional<PlaySession> play;
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE(std::string(spot.scene) + " " + (spot.path != nullptr ? spot.path : "the page's spot"));
        if (loaded != spot.scene) {
            play.reset();
            play.emplace(spot.scene);
            ASSERT_TRUE(play->ok());
            loaded = spot.scene;
        }
        engine::Vec3 at = spot.point;
        if (spot.path != nullptr) {
            const engine::GameObject* object = play->Find(spot.path);
            ASSERT_NE(object, nullptr);
            at = object->transform().position();
        }
        const auto* nav = play->world().GetSubsystem<engine::Navigation>();
        ASSERT_NE(nav, nullptr);
        const engine::GameObject* player = play->Find("Player");
        ASSERT_NE(player, nullptr);
        const engine::Vec3 foot{at.x, spot.floor, at.z};
        const engine::NavPath path = nav->CalculatePath(player->transform().position(), foot);
        ASSERT_EQ(path.status, engine::NavPathStatus::Complete);
        ASSERT_FALSE(path.corners.empty());
        const engine::Vec3 end = path.corners.back();
        EXPECT_LT(std::hypot(end.x - foot.x, end.z - foot.z), spot.reach) << "the walk ends short of it";
        EXPECT_NEAR(end.y, spot.floor, 0.5f) << "the walk ends on another floor";
    }
}

TEST(MapSetPieces, TheNpcsOfTheThreeMapsStandBeyondAnIdleNpcsNoticeOfTheStart) {
    // An idle NPC notices the player 30 m off: posts and routes farther away let a level begin quietly.
    for (const char* scene : {"Supermarket", "Cafeteria", "Gallery"}) {
        PlaySession play{scene};
        ASSERT_TRUE(play.ok());
        const engine::GameObject* player = play.Find("Player");
        ASSERT_NE(player, nullptr);
        const engine::Vec3 start = player->transform().position();
        for (const char* post : {"Watcher0", "Watcher1", "Guard", "PatrolRoute/Point0", "PatrolRoute/Point1",
                                 "PatrolRoute/Point2"}) {
            const std::string path = std::string(scene) + "Npcs/" + post;
            const engine::GameObject* object = play.Find(path);
            ASSERT_NE(object, nullptr);
            const engine::Vec3 at = object->transform().position();
            EXPECT_GT(std::hypot(at.x - start.x, at.z - start.z), 30.0f) << path;
        }
    }
}

}  // namespace
}  // namespace app::test
