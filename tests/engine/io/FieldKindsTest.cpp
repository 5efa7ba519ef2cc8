// Every kind of scene field goes through a file and back unchanged.
#include "ContentFixture.h"

#include "engine/io/ObjectPaths.h"

namespace engine {

// Loads a component with many kinds of field from a scene file, writes each field back to JSON
// through its type description and expects the JSON it started from. Everything holds the fields,
// Target is there to be referenced and called, and PathWriter turns object references back into
// the form used in files. A second test skips the files and writes the fields of a newly created
// component, which shows the defaults.
enum class FireMode { Semi, Burst, Auto };
// A specialisation must be declared in a namespace that encloses the primary template, so this
// cannot move into io::test below.
template <>
struct EnumNames<FireMode> {
    // The order must match the enumerators, since a value is paired with its name by position:
    // Burst is 1 and so is "Burst".
    static constexpr std::array<std::string_view, 3> names = {"Semi", "Burst", "Auto"};
};

namespace io::test {
namespace {

// A plain value and not a component: it has no type name and needs no registration, and appears in
// a file as a JSON object inside the "pool" array.
struct PoolEntry {
    Ref<GameObject> prefab;
    int poolSize = 0;
    static void Describe(StructBuilder<PoolEntry>& s) {
        s.Field("prefab", &PoolEntry::prefab).Field("poolSize", &PoolEntry::poolSize);
    }
};

class Target : public Behaviour {
public:
    int hits = 0;
    // Adds its argument, so the total shows both that the call arrived and what it carried.
    void Hit(int n) { hits += n; }
    static void Describe(TypeBuilder<Target>& t) { t.Name("Target").Op("Hit", &Target::Hit); }
};

class Everything : public Behaviour {
public:
    bool flag = false;
    int count = 3;
    float speed = 1.5f;
    double precise = 0.25;
    std::string label = "x";
    Vec3 offset{0.0f};
    // Files hold this as three Euler angles in degrees, not as four quaternion parts.
    Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    LayerMask mask{0};
    FireMode mode = FireMode::Semi;
    Ref<GameObject> other;
    Ref<Transform> pivot;
    Ref<Target> target;
    Ref<GameObject> prefab;
    // Given in files by clip name, which must be listed in clips.json.
    const AudioClip* sound = nullptr;
    const AnimationClip* clip = nullptr;
    std::vector<int> counts;
    std::array<float, 3> weights{};
    std::vector<Ref<GameObject>> list;
    std::vector<PoolEntry> pool;
    std::vector<Listener> onClick;
    static void Describe(TypeBuilder<Everything>& t) {
        t.Name("Everything")
            .Field("flag", &Everything::flag).Field("count", &Everything::count)
            .Field("speed", &Everything::speed).Field("precise", &Everything::precise)
            .Field("label", &Everything::label).Field("offset", &Everything::offset)
            .Field("turn", &Everything::turn).Field("tint", &Everything::tint)
            .Field("mask", &Everything::mask).Field("mode", &Everything::mode)
            .Field("other", &Everything::other).Field("pivot", &Everything::pivot)
            .Field("target", &Everything::target).Field("prefab", &Everything::prefab)
            .Field("sound", &Everything::sound).Field("clip", &Everything::clip)
            .Field("counts", &Everything::counts).Field("weights", &Everything::weights)
            .Field("list", &Everything::list).Field("pool", &Everything::pool)
            .Field("onClick", &Everything::onClick);
    }
};
const Registration<Target> targetRegistration;
const Registration<Everything> everythingRegistration;

// Writes references as object paths, and templates as {"template": name}.
class PathWriter : public FieldWriter {
public:
    // The root of a template has no place in the scene, so it is written by name, as {"template":
    // "Bullet"}. Other objects get their path. The io:: prefix is needed because this method hides
    // the free function.
    Json PathOf(const GameObject& go) const override {
        if (go.isTemplate() && go.transform().IsRoot()) return Json{{"template", go.name()}};
        return io::PathOf(go);
    }
};

TEST_F(ContentTest, EveryFieldKindRoundTripsThroughAFile) {
    Write("clips.json", R"({"audio": [{"name": "shot", "length": 0.4}],
                            "animation": [{"name": "Fire", "length": 0.5, "wrap": "Once"}]})");
    Write("templates/Bullet.json", R"({"root": {"components": [{"type": "Target"}]}})");
    // Each value differs from the member's initialiser, so a field skipped on reading would show
    // up. The fractions, such as 0.125, are exact in binary; a float field holding 0.1 would come
    // back as a slightly different double and fail the exact comparison.
    const Json fields = Json::parse(R"({
        "flag": true, "count": -7, "speed": 2.5, "precise": 0.125, "label": "失败",
        "offset": [1.0, 2.0, 3.0], "turn": [0.0, 90.0, 0.0], "tint": [1.0, 0.5, 0.0, 1.0],
        "mask": 1059841, "mode": "Burst", "other": "Holder/Child", "pivot": "Holder",
        "target": "Holder/Child:Target", "prefab": {"template": "Bullet"}, "sound": "shot",
        "clip": "Fire", "counts": [1, 2, 3], "weights": [0.5, 0.25, 0.125],
        "list": ["Holder", null], "pool": [{"prefab": {"template": "Bullet"}, "poolSize": 4}],
        "onClick": [{"target": "Holder/Child", "call": "Target.Hit", "arg": 2}]
    })");
    // Json::array is spelled out because a brace list made of pairs that start with a string would
    // be taken as an object.
    Write("scenes/Kinds.json", Json{{"objects", Json::array({Json{
        {"name", "Holder"},
        {"components", Json::array({Json{{"type", "Everything"}, {"fields", fields}}})},
        {"children", Json::array({Json{{"name", "Child"}, {"components", Json::array({Json{{"type", "Target"}}})}}})}}})}}.dump());
    Table({"Kinds"});
    Load();
    ASSERT_TRUE(world.LoadSceneNow("Kinds"));
    EXPECT_EQ(Log::ProblemCount(), 0u);

    const Everything* e = world.FindObjectOfType<Everything>();
    ASSERT_NE(e, nullptr);
    PathWriter writer;
    Json out = Json::object();
    // Goes through the described fields, so one missing from Describe would be missing from the
    // result and break the comparison.
    for (const FieldInfo& f : e->type().fields) out[f.name] = f.write(*e, writer);
    // Euler angles come back as read: compare those with a tolerance.
    EXPECT_NEAR(out["turn"][1].get<float>(), 90.0f, 1e-3f);
    // Already checked with a tolerance, so the file's value is put in to let the other fields be
    // compared exactly.
    out["turn"] = fields["turn"];
    EXPECT_EQ(out, fields);

    // The listener calls the operation with its argument.
    ASSERT_EQ(e->onClick.size(), 1u);
    EXPECT_TRUE(e->onClick[0].Invoke());
    // Hits started at 0 and the listener's "arg" is 2.
    EXPECT_EQ(world.FindObjectOfType<Target>()->hits, 2);
}

TEST_F(ContentTest, DefaultsAreTheMemberInitialisers) {
    const TypeInfo& type = TypeOf<Everything>();
    // Created straight from the type, with no file or world involved, so the values can only be
    // the initialisers.
    auto fresh = type.create();
    PathWriter writer;
    EXPECT_EQ(type.FindField("count")->write(*fresh, writer), 3);
    EXPECT_EQ(type.FindField("speed")->write(*fresh, writer), 1.5f);
    EXPECT_EQ(type.FindField("mode")->write(*fresh, writer), "Semi");
    // An unset reference is written as JSON null.
    EXPECT_EQ(type.FindField("other")->write(*fresh, writer), nullptr);
}

}  // namespace
}  // namespace io::test
}  // namespace engine
