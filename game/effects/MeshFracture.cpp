// game/effects/MeshFracture.cpp
#include "game/effects/MeshFracture.h"

#include <deque>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace effects {

namespace {

// The fragments still lying about, oldest first: a level keeps at most this many, so that
// everything broken in a long level does not stay in the world.
constexpr std::size_t kMaxFragments = 64;
// A box shatters into 2 × 2 × 2 fragments, flung from its centre at this speed range (m/s).
constexpr int kSplits = 2;
constexpr float kSlowest = 1.5f;
constexpr float kFastest = 3.0f;
constexpr float kFragmentMass = 0.5f;

// One list for the whole process, made on the first call and shared by every MeshFracture. New
// fragments go on the back, so the front holds the oldest.
std::deque<engine::Ref<engine::GameObject>>& Lying() {
    static std::deque<engine::Ref<engine::GameObject>> fragments;
    return fragments;
}

void KeepFew(engine::World& world) {
    auto& lying = Lying();
    // References whose object is already gone are dropped first; otherwise they would count
    // towards the limit and push out fragments that still lie in the world.
    std::erase_if(lying, [](const engine::Ref<engine::GameObject>& f) { return !f; });
    // With 60 fragments lying and 8 added the list holds 68, so the four at the front are
    // destroyed.
    while (lying.size() > kMaxFragments) {
        if (engine::GameObject* oldest = lying.front().get()) world.Destroy(*oldest);
        lying.pop_front();
    }
}

}  // namespace

void MeshFracture::Describe(engine::TypeBuilder<MeshFracture>& t) {
    t.Name("MeshFracture").Op("Explode", &MeshFracture::Explode);
}

// Hides the object and disables its colliders instead of destroying it, then puts eight boxes in
// its place. The disabled renderer doubles as the mark of a finished shatter, so a second call
// does nothing unless the renderer has been enabled again.
void MeshFracture::Explode() {
    engine::GameObject& self = gameObject();
    engine::Renderer* renderer = self.GetComponent<engine::Renderer>();
    if (renderer == nullptr || !renderer->enabled()) return;  // nothing drawn, or already shattered
    const engine::Material material = renderer->materials.empty() ? engine::Material{} : renderer->materials.front();
    // Without a BoxCollider, a unit cube about the object's origin stands in for the shape, before
    // scaling.
    engine::Vec3 size(1.0f);
    engine::Vec3 centre(0.0f);
    if (const auto* box = self.GetComponent<engine::BoxCollider>()) {
        size = box->size;
        centre = box->center;
    }
    const engine::Transform& t = transform();
    const engine::Vec3 scale = t.lossyScale();
    size *= scale;
    renderer->SetEnabled(false);
    // The old colliders go before the fragments appear, because the fragments start inside the
    // same space and would otherwise overlap them.
    for (engine::Collider* collider : self.GetComponents<engine::Collider>()) collider->SetEnabled(false);

    engine::World& w = world();
    const engine::Vec3 middle = t.TransformPoint(centre);
    const engine::Vec3 piece = size / static_cast<float>(kSplits);
    for (int x = 0; x < kSplits; ++x) {
        for (int y = 0; y < kSplits; ++y) {
            for (int z = 0; z < kSplits; ++z) {
                // For an index of 0 or 1 this gives -0.5 or 0.5 of a piece: a side of 2 m makes
                // pieces of 1 m centred 0.5 m either side of the middle. The 0.5 fits two pieces a
                // side only, so it has to change along with kSplits.
                const engine::Vec3 offset((static_cast<float>(x) - 0.5f) * piece.x, (static_cast<float>(y) - 0.5f) * piece.y,
                                          (static_cast<float>(z) - 0.5f) * piece.z);
                engine::GameObject& fragment = w.CreateObject(self.name() + " fragment");
                fragment.SetTag(std::string(fragmentTag));
                fragment.transform().SetPosition(middle + t.rotation() * offset);
                fragment.transform().SetRotation(t.rotation());
                // Each box is a tenth smaller than its share, which leaves a gap between
                // neighbours at the start.
                fragment.AddComponent<engine::BoxCollider>().size = piece * 0.9f;
                fragment.AddComponent<engine::Renderer>().materials = {material};
                auto& body = fragment.AddComponent<engine::Rigidbody>();
                body.mass = kFragmentMass;
                const engine::Vec3 away = engine::math::Normalized(t.rotation() * offset);
                body.AddForce(away * w.random().Range(kSlowest, kFastest), engine::ForceMode::VelocityChange);
                Lying().emplace_back(fragment);
            }
        }
    }
    KeepFew(w);
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::MeshFracture>();

namespace {
const engine::Registration<effects::MeshFracture> registration;
}  // namespace
