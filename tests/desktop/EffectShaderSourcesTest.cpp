// The built-in effects' shader files against the effect catalogue: each effect has a shader, each
// shader is an effect, and each declares every property of its effect with the property's type, so
// that a renamed or mistyped uniform cannot silently read nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop/EffectShaderSources.h"
#include "engine/render/BuiltInEffects.h"

namespace desktop {
namespace {

const EffectShaderSource* SourceOf(std::string_view name) {
    for (const EffectShaderSource& source : EffectFragmentSources()) {
        if (source.name == name) return &source;
    }
    return nullptr;
}

TEST(EffectShaderSourcesTest, EveryBuiltInEffectHasAShaderDeclaringEachOfItsProperties) {
    for (const engine::BuiltInEffect& effect : engine::BuiltInEffects()) {
        SCOPED_TRACE(effect.shader);
        const EffectShaderSource* source = SourceOf(effect.shader);
        ASSERT_NE(source, nullptr) << "no effects/" << effect.shader << ".frag";
        EXPECT_NE(source->source.find("uniform sampler2D uSource;"), std::string_view::npos);
        for (const engine::EffectProperty& property : effect.properties) {
            const char* type = property.kind == engine::EffectPropertyKind::Float ? "float" : "vec4";
            const std::string declaration = std::string("uniform ") + type + " " + std::string(property.name) + ";";
            EXPECT_NE(source->source.find(declaration), std::string_view::npos) << "missing: " << declaration;
        }
    }
    for (const EffectShaderSource& source : EffectFragmentSources()) {
        EXPECT_NE(engine::FindBuiltInEffect(source.name), nullptr) << source.name << " is not in the catalogue";
    }
    EXPECT_NE(EffectPassVertexSource().find("vUv"), std::string_view::npos);
}

}  // namespace
}  // namespace desktop
