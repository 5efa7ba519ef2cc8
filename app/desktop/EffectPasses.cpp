/*
 * Runs a camera's screen effects by passing the picture back and forth between two off-screen
 * textures. The constructor links one program per built-in effect and looks up its uniforms. Begin
 * turns the frame's effects into passes_, sizes the buffers and binds the first for the scene;
 * Finish then runs the passes, with the last one writing to framebuffer 0. passes_ points into the
 * caller's effects, so that vector must stay unchanged until Finish. When Begin returns false
 * passes_ is empty, and Finish returns without touching OpenGL state.
 */
#include "app/desktop/EffectPasses.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/desktop/EffectShaderSources.h"
#include "app/desktop/ShaderProgram.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

// Makes a colour texture of this size for a target, sampled smoothly and clamped at the edges
// (a blur or a shifted image reads past the border).
void AllocateColor(GLuint texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and only level 0 exists here, so without this
    // line the texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

EffectPasses::EffectPasses() {
    const std::string_view vertex = EffectPassVertexSource();
    for (const EffectShaderSource& source : EffectFragmentSources()) {
        // The shader's name is the key to its property table; without an entry there would be no
        // uniforms to look up, so a mismatch stops construction.
        const engine::BuiltInEffect* effect = engine::FindBuiltInEffect(source.name);
        if (effect == nullptr) throw std::runtime_error(fmt::format("effects/{}.frag is not a built-in effect", source.name));
        Program program;
        program.effect = effect;
        program.program = LinkProgram(vertex, source.source, fmt::format("the {} effect shader", source.name));
        const GLuint p = program.program.get();
        program.source = glGetUniformLocation(p, "uSource");
        program.texel = glGetUniformLocation(p, "uTexel");
        program.frame = glGetUniformLocation(p, "uFrame");
        // Locations are pushed in the order of effect->properties because SetUniforms pairs the
        // two by index. A property the linked shader does not use yields -1, which still takes its
        // slot and which glUniform calls ignore.
        for (const engine::EffectProperty& property : effect->properties) {
            program.properties.push_back(glGetUniformLocation(p, std::string(property.name).c_str()));
        }
        programs_.emplace(std::string(source.name), std::move(program));
    }
    for (Target& target : targets_) {
        target.framebuffer = MakeFramebuffer();
        target.color = MakeTexture();
    }
    depth_ = MakeRenderbuffer();
    emptyVao_ = MakeVertexArray();
}

bool EffectPasses::Resize(int width, int height) {
    // An unchanged size keeps the existing buffers. It also keeps an earlier failure, so a size
    // that could not be made is neither retried nor warned about again until the size changes.
    if (width == width_ && height == height_) return !broken_;
    width_ = width;
    height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    broken_ = false;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        AllocateColor(targets_[i].color.get(), width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, targets_[i].framebuffer.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targets_[i].color.get(), 0);
        // The scene is drawn into the first target, so only it needs depth.
        if (i == 0) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
        // One incomplete target is enough to turn the effects off, since a chain of passes may
        // need both.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) broken_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (broken_) {
        engine::Log::Warningf("screen effects are off: no off-screen buffer of {} x {} pixels could be made", width, height);
    }
    return !broken_;
}

bool EffectPasses::Begin(const std::vector<engine::ScreenEffect>& effects, int width, int height,
                         engine::Color background) {
    passes_.clear();
    for (const engine::ScreenEffect& effect : effects) {
        if (!effect.enabled) continue;
        const auto found = programs_.find(effect.shader);
        if (found == programs_.end()) {
            if (unknown_.insert(effect.shader).second) {
                engine::Log::Warningf("screen effect \"{}\": no such shader (the built-in ones are {}); its pass is skipped",
                                      effect.shader, engine::BuiltInEffectNames());
            }
            continue;
        }
        // The program pointer stays valid because programs_ is filled only in the constructor and
        // map entries do not move.
        passes_.push_back({&found->second, &effect});
    }
    // The empty test comes first, so no buffers are allocated for a camera without usable effects.
    // Clearing passes_ after a failed Resize makes the following Finish do nothing.
    if (passes_.empty() || !Resize(width, height)) {
        passes_.clear();
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].framebuffer.get());
    // Finish sets no viewport of its own, so its passes rely on the one current when it is called.
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so with depth writes off the old depth values would survive
    // into this frame.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void EffectPasses::SetUniforms(const Pass& pass, std::uint64_t frame) const {
    const Program& program = *pass.program;
    glUniform1i(program.source, 0);
    glUniform2f(program.texel, 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
    // The count wraps to 0..1023 (frame 1030 gives 6), so the float stays small and exact however
    // long the session runs.
    glUniform1f(program.frame, static_cast<float>(frame % 1024u));
    const auto& properties = program.effect->properties;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const engine::EffectProperty& property = properties[i];
        const std::string name(property.name);
        // Every property is set on every pass: an unset one must not keep the last pass's value.
        if (property.kind == engine::EffectPropertyKind::Float) {
            const auto& floats = pass.effect->floats();
            const auto it = floats.find(name);
            glUniform1f(program.properties[i], it == floats.end() ? property.defaultFloat : it->second);
        } else {
            const auto& colors = pass.effect->colors();
            const auto it = colors.find(name);
            const engine::Color c = it == colors.end() ? property.defaultColor : it->second;
            glUniform4f(program.properties[i], c.r, c.g, c.b, c.a);
        }
    }
}

void EffectPasses::Finish(std::uint64_t frame) {
    if (passes_.empty()) return;
    // Each pass replaces the whole picture, so it must be neither rejected by depth nor mixed with
    // what the target held before.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(emptyVao_.get());
    std::size_t from = 0;  // the target holding the picture so far
    for (std::size_t i = 0; i < passes_.size(); ++i) {
        const bool last = i + 1 == passes_.size();
        // The two targets swap roles after each pass, because reading a texture while drawing into
        // it is undefined. Three passes go 0 to 1, 1 to 0, then 0 to the window; a single pass
        // goes straight from 0 to the window.
        const std::size_t to = 1 - from;
        glBindFramebuffer(GL_FRAMEBUFFER, last ? 0 : targets_[to].framebuffer.get());
        glUseProgram(passes_[i].program->program.get());
        SetUniforms(passes_[i], frame);
        glBindTexture(GL_TEXTURE_2D, targets_[from].color.get());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        from = to;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    // Depth writes and blending are switched back on, but depth testing stays off, so later
    // drawing that needs it must enable it.
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    passes_.clear();
}

}  // namespace desktop
