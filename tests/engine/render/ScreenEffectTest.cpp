// Screen effects of cameras: properties by name, the ordered list, the operations scripts call,
// the scene-file form with its errors, and the catalogue of built-in effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/BuiltInEffects.h"
#include "engine/render/Render.h"
#include "engine/render/ScreenEffectCodec.h"
#include "tests/engine/render/FieldJson.h"

namespace engine {
namespace {

using test::NoObjects;
using test::NoPaths;

// The members depend on their declaration order: the world must exist before the camera is created
// in it, and it owns that camera for the length of the test. The field is dereferenced at once, so
// Camera must describe a field named "effects".
class CameraEffectsTest : public ::testing::Test {
protected:
    World world;
    Camera& camera = world.CreateObject("Main Camera").AddComponent<Camera>();
    const FieldInfo& effectsField = *TypeOf<Camera>().FindField("effects");

    // Reads the camera's "effects" field as a scene file gives it.
    void ReadEffects(const std::string& json) {
        // This calls the field directly instead of going through ReadFields, so the errors tests
        // see here carry no "effects: " prefix.
        NoObjects reader;
        effectsField.read(camera, Json::parse(json), reader);
    }
    Json WrittenEffects() const { return effectsField.write(camera, NoPaths()); }
};

TEST(ScreenEffectTest, PropertiesReadBackByKindAndUnsetOnesAreEmpty) {
    ScreenEffect effect;
    effect.SetFloat("_Intensity", 0.25f);
    effect.SetColor("_Color", Color{1.0f, 0.0f, 0.0f, 0.5f});
    effect.SetTexture("_Overlay", "scratches");
    effect.SetFloat("_Intensity", 0.75f);  // a second write replaces the first

    EXPECT_EQ(effect.GetFloat("_Intensity"), 0.75f);
    EXPECT_EQ(effect.GetColor("_Color"), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(effect.GetTexture("_Overlay"), "scratches");
    // A name set as one kind reads as empty through another.
    EXPECT_EQ(effect.GetFloat("_Color"), 0.0f);
    // An unset colour comes back with zero alpha as well, so it is transparent black and not
    // opaque black.
    EXPECT_EQ(effect.GetColor("_Missing"), (Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(effect.GetTexture("_Missing"), "");
    EXPECT_TRUE(effect.HasProperty("_Overlay"));
    EXPECT_FALSE(effect.HasProperty("_Missing"));
    // Two writes to "_Intensity" leave one entry, and the colour and the texture are not counted
    // among the floats.
    EXPECT_EQ(effect.floats().size(), 1u);
}

TEST(ScreenEffectTest, MaterialsKeepTheirMainColourAndTextureApartFromNamedProperties) {
    Material material;
    // "_Color" and "_MainTex" are routed to the material's own color and mainTexture members.
    // Other names, such as "_TintColor", stay named properties, even when they contain the word
    // "Color".
    material.SetColor("_Color", Color{0.0f, 1.0f, 0.0f, 1.0f});
    material.SetTexture("_MainTex", "wall");
    material.SetColor("_TintColor", Color{0.2f, 0.2f, 0.2f, 1.0f});
    material.SetFloat("_OffsetColor", 0.01f);
    EXPECT_EQ(material.color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(material.mainTexture, "wall");
    EXPECT_EQ(material.GetColor("_TintColor"), (Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(material.GetFloat("_OffsetColor"), 0.01f);
    EXPECT_TRUE(material.HasProperty("_Color")) << "the main colour always exists";
    EXPECT_FALSE(material.HasProperty("_Intensity"));
}

TEST_F(CameraEffectsTest, EffectFindsTheFirstOfAShaderAndAddsNewOnesAtTheEnd) {
    EXPECT_EQ(camera.FindEffect("Vignette"), nullptr);
    // Effect returns a reference into the camera's effects vector, creating the entry if the
    // shader has none yet. Adding another effect can move the vector's storage, so such a
    // reference must not be kept across additions; each write here looks its effect up again.
    camera.Effect("Vignette").SetFloat("_Intensity", 0.5f);
    camera.Effect("Blur").SetFloat("_Radius", 2.0f);
    // The initialiser gives no properties, the shader name and a switched-off state. With two
    // vignettes in the list, the next Effect call must write to index 0 and leave index 2 without
    // "_Intensity".
    camera.effects.push_back(ScreenEffect{{}, "Vignette", false});  // a second vignette pass
    camera.Effect("Vignette").SetFloat("_Intensity", 0.6f);

    std::vector<std::string> order;
    for (const ScreenEffect& e : camera.effects) order.push_back(e.shader);
    EXPECT_EQ(order, (std::vector<std::string>{"Vignette", "Blur", "Vignette"}));
    EXPECT_EQ(camera.effects[0].GetFloat("_Intensity"), 0.6f) << "the first of a shader is the one written";
    EXPECT_FALSE(camera.effects[2].HasProperty("_Intensity"));
    EXPECT_EQ(camera.GetEffectFloat("Blur", "_Radius"), 2.0f);
    // Unlike Effect, reading a float of a shader the camera does not have gives 0 and leaves the
    // list at three entries.
    EXPECT_EQ(camera.GetEffectFloat("Grain", "_Amount"), 0.0f);
    EXPECT_EQ(camera.effects.size(), 3u) << "reading never adds an effect";
}

TEST_F(CameraEffectsTest, OperationsWriteEffectsByNameAsScriptsCallThem) {
    const TypeInfo& type = TypeOf<Camera>();
    // The arguments arrive as script values and are converted: the whole number 1 is stored as the
    // float 1.0. No Grain effect exists yet, so the call also adds one, at index 0.
    type.FindOperation("SetEffectFloat")->invoke(camera, std::vector<Value>{Value(std::string("Grain")),
                                                                             Value(std::string("_Amount")), Value(1)});
    // A three-part vector is accepted as a colour and gets alpha 1, so (0, 1, 0) is stored as (0,
    // 1, 0, 1). This call adds Tint at index 1.
    type.FindOperation("SetEffectColor")->invoke(
        camera, std::vector<Value>{Value(std::string("Tint")), Value(std::string("_Color")), Value(Vec3(0.0f, 1.0f, 0.0f))});
    // Grain is already in the list, so this changes that entry and the count stays at two.
    type.FindOperation("SetEffectEnabled")->invoke(camera, std::vector<Value>{Value(std::string("Grain")), Value(false)});

    ASSERT_EQ(camera.effects.size(), 2u);
    EXPECT_EQ(camera.effects[0].shader, "Grain");
    EXPECT_FALSE(camera.effects[0].enabled);
    EXPECT_EQ(camera.effects[0].GetFloat("_Amount"), 1.0f);
    EXPECT_EQ(camera.effects[1].GetColor("_Color"), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(camera.effects[1].enabled);
}

TEST_F(CameraEffectsTest, SceneFilesListEffectsInOrderAndWritingGivesTheSameForm) {
    ReadEffects(R"([
        {"shader": "Tint", "floats": {"_Strength": 0.3}, "colors": {"_Color": [0, 1, 0, 1]}},
        {"shader": "Custom/VHSeffect", "enabled": false, "textures": {"_SecondaryTex": "vhs"}}])");
    ASSERT_EQ(camera.effects.size(), 2u);
    EXPECT_EQ(camera.effects[0].shader, "Tint");
    EXPECT_TRUE(camera.effects[0].enabled) << "effects are on unless the file says otherwise";
    EXPECT_EQ(camera.effects[0].GetFloat("_Strength"), 0.3f);
    EXPECT_EQ(camera.effects[0].GetColor("_Color"), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(camera.effects[1].enabled);
    EXPECT_EQ(camera.effects[1].GetTexture("_SecondaryTex"), "vhs");

    // The written form spells out every member, including the "floats" and "colors" the source
    // left out, which appear as empty objects. The entry compared holds no numbers, so float
    // rounding plays no part in the match.
    const Json written = WrittenEffects();
    EXPECT_EQ(written[1], Json::parse(R"({"shader": "Custom/VHSeffect", "enabled": false, "floats": {},
                                          "colors": {}, "textures": {"_SecondaryTex": "vhs"}})"));
    const std::vector<ScreenEffect> before = camera.effects;
    // The camera still holds both effects when the text is read again. Reading must therefore
    // replace the list: appending would leave four effects instead of two.
    ReadEffects(written.dump());
    EXPECT_EQ(camera.effects, before) << "what is written reads back the same";
}

TEST_F(CameraEffectsTest, ABadEffectInASceneFileSaysWhatIsWrongAndChangesNothing) {
    // A valid effect is loaded first so that there is something to lose: a failed read that
    // cleared or half filled the list would show up as a difference from this copy.
    ReadEffects(R"([{"shader": "Grain", "floats": {"_Amount": 0.5}}])");
    const std::vector<ScreenEffect> before = camera.effects;
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"([{"floats": {"_Amount": 1}}])", "needs its \"shader\" name"},
        {R"([{"shader": ""}])", "shader: expected the effect shader's name"},
        {R"([{"shader": 3}])", "shader: expected the effect shader's name, found the number 3"},
        {R"([{"shader": "Grain", "enabled": 1}])", "enabled: expected true or false"},
        {R"([{"shader": "Grain", "floats": [0.5]}])", "floats: expected an object of named values"},
        {R"([{"shader": "Grain", "floats": {"_Amount": "lots"}}])", "floats._Amount: expected a number"},
        {R"([{"shader": "Tint", "colors": {"_Color": [1, 0, 0]}}])", "colors._Color: expected [r, g, b, a]"},
        {R"([{"shader": "Tint", "textures": {"_Overlay": 4}}])", "textures._Overlay: expected a text"},
        {R"([{"shader": "Tint", "strength": 1}])", "unknown member \"strength\""},
        {R"(["Tint"])", "expected a screen effect"},
        {R"([{"shader": "Tint"}, {"shader": "Blur", "floats": {"_Radius": null}}])", "element 1: floats._Radius"},
    };
    // The last case is the one that tests for partial reads. Its first element is valid and only
    // the second, "element 1" counting from zero, is bad, so Tint must not reach the camera even
    // though it was read without trouble.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ReadEffects(c.json);
            ADD_FAILURE() << "read without an error";
        } catch (const FieldError& e) {
            EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
        }
        // This runs whether or not the read threw, and it also confirms that the next case starts
        // from the same list.
        EXPECT_EQ(camera.effects, before);
    }
}

TEST(BuiltInEffectsTest, NamesAreUniqueAndEveryEffectIsFoundByItsName) {
    std::vector<std::string_view> names;
    for (const BuiltInEffect& effect : BuiltInEffects()) {
        SCOPED_TRACE(effect.shader);
        // The loop variable is a reference, so this compares addresses: the lookup must return the
        // catalogue's own entry. Of two entries sharing a name, at least one would fail here.
        EXPECT_EQ(FindBuiltInEffect(effect.shader), &effect);
        // The name is counted before it is added, so any match is an earlier entry with the same
        // name.
        EXPECT_EQ(std::count(names.begin(), names.end(), effect.shader), 0);
        names.push_back(effect.shader);
        EXPECT_NE(BuiltInEffectNames().find(effect.shader), std::string_view::npos);
        // The same address check for properties catches a name listed twice within one effect.
        for (const EffectProperty& p : effect.properties) EXPECT_EQ(effect.Find(p.name), &p);
        EXPECT_EQ(effect.Find("_NoSuchProperty"), nullptr);
    }
    // An empty catalogue would pass the loop without checking anything; this minimum rules that
    // out.
    EXPECT_GE(names.size(), 5u);
    EXPECT_EQ(FindBuiltInEffect("Custom/NoSuchEffect"), nullptr);
}

}  // namespace
}  // namespace engine
