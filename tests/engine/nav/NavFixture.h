// A world with the navigation module, level pieces made of colliders, and agents.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSeed.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"

namespace engine::test {

/// Builds level pieces into a world.
struct LevelKit {
    World& world;

    /// A flat walkable quad from (x0, z0) to (x1, z1) at height y, as a mesh collider; `down`
    /// winds its triangles facing down.
    GameObject& Floor(float x0, float z0, float x1, float z1, float y = 0.0f, bool down = false) {
        GameObject& go = world.CreateObject("Floor");
        auto& mesh = go.AddComponent<MeshCollider>();
        mesh.vertices = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
        mesh.triangles =
            down ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
        return go;
    }
    /// A static box collider centred at `centre` with edge lengths `size`.
    GameObject& Block(Vec3 centre, Vec3 size, std::string name = "Block") {
        GameObject& go = world.CreateObject(std::move(name));
        go.transform().SetPosition(centre);
        go.AddComponent<BoxCollider>().size = size;
        return go;
    }
    /// An object with an agent standing at `feet`.
    NavMeshAgent& Agent(Vec3 feet, std::string name = "Agent") {
        GameObject& go = world.CreateObject(std::move(name));
        go.transform().SetPosition(feet);
        return go.AddComponent<NavMeshAgent>();
    }
    /// A seed object at `position`.
    void Seed(Vec3 position) {
        GameObject& go = world.CreateObject("Seed");
        go.transform().SetPosition(position);
        go.AddComponent<NavSeed>();
    }
};

/// A 20 × 20 m floor (x and z from -10 to 10) with a wall across its middle (x from -6 to 6,
/// z from -0.2 to 0.2, 2 m high), so paths between z < 0 and z > 0 go round the wall's ends.
inline void WalledRoom(World& world) {
    LevelKit kit{world};
    kit.Floor(-10, -10, 10, 10);
    kit.Block({0.0f, 1.0f, 0.0f}, {12.0f, 2.0f, 0.4f}, "Wall");
}

class NavTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    // Bakes stay in memory: these tests are about the module, not about what an earlier run
    // left in the cache folder.
    NavTest() {
        Log::Clear();
        nav.SetCacheFolder({});
    }
    /// Runs n frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    /// Runs frames until the agent has no path (arrived) or `seconds` pass; the seconds taken.
    float WalkUntilArrived(const NavMeshAgent& agent, float seconds) {
        int frames = 0;
        while (agent.hasPath() && frames < static_cast<int>(seconds * 60.0f)) {
            world.RunFrame(kStep);
            ++frames;
        }
        return static_cast<float>(frames) * kStep;
    }

    World world;
    Navigation& nav = world.AddSubsystem<Navigation>();
    LevelKit kit{world};
};

}  // namespace engine::test
