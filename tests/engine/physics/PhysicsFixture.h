// A world with the physics module, frames of exactly one 0.02 s physics step, a listener that
// writes every trigger and collision report to a log, and helpers that build small scenes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

/// Writes "frame receiver report other" for every report its object receives; keeps the
/// collision reports.
class Listener : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override { Keep("collision-enter", c); }
    void OnCollisionStay(const Collision& c) override { Keep("collision-stay", c); }
    void OnCollisionExit(const Collision& c) override { Keep("collision-exit", c); }

private:
    void Note(const char* what, const Collider& other) {
        log->push_back(fmt::format("{} {} {} {}", world().time().frameCount, gameObject().name(), what,
                                   other.gameObject().name()));
    }
    void Keep(const char* what, const Collision& c) {
        collisions.push_back(c);
        log->push_back(fmt::format("{} {} {} {}", world().time().frameCount, gameObject().name(), what,
                                   c.gameObject ? c.gameObject->name() : std::string("?")));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsTest() : physics(world.AddSubsystem<PhysicsWorld>(world)) { world.time().fixedDeltaTime = kStep; }

    /// Runs `frames` frames of one physics step each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.RunFrame(kStep);
    }
    /// The frame the next Step runs.
    std::uint64_t NextFrame() const { return world.time().frameCount + 1; }
    /// An object at a position, on a layer.
    GameObject& Object(const std::string& name, Vec3 position = Vec3(0.0f), int layer = 0,
                       Transform* parent = nullptr) {
        GameObject& go = world.CreateObject(name, parent);
        go.transform().SetPosition(position);
        go.SetLayer(layer);
        return go;
    }
    /// A box collider of `size` on a new object (static unless a body is added).
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size = Vec3(1.0f), int layer = 0,
                     bool trigger = false, Transform* parent = nullptr) {
        GameObject& go = Object(name, position, layer, parent);
        auto& box = go.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        physics.SyncTransforms();
        return box;
    }
    /// A dynamic sphere body (gravity off unless asked).
    Rigidbody& Ball(const std::string& name, Vec3 position, float radius = 0.5f, bool gravity = false,
                    float mass = 1.0f) {
        GameObject& go = Object(name, position);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.radius = radius;
        auto& body = go.AddComponent<Rigidbody>();
        body.useGravity = gravity;
        body.mass = mass;
        physics.SyncTransforms();
        return body;
    }
    /// A listener writing to `log` on the object.
    Listener& Listen(GameObject& go) {
        auto& l = go.AddComponent<Listener>();
        l.log = &log;
        return l;
    }
    /// The log lines of one frame.
    std::vector<std::string> LogOf(std::uint64_t frame) const {
        std::vector<std::string> out;
        const std::string prefix = fmt::format("{} ", frame);
        for (const std::string& line : log) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        }
        return out;
    }

    World world;
    PhysicsWorld& physics;
    std::vector<std::string> log;
};

}  // namespace engine::test
