/*
 * Turns lists of shapes, lights and UI draws into OpenGL calls. A frame runs BeginFrame, then
 * DrawTextureView for each render texture, DrawScene, DrawOverlay and EndFrame. The texture views
 * and the window's scene share DrawShapes, which gets geometry from MeshFor and a possible picture
 * from PictureOf. The set drawnTextures_ links the steps: BeginFrame empties it, DrawTextureView
 * adds each finished picture, and PictureOf gives out only pictures named there. GL state carries
 * over between the steps too, so depth writes are left on and the window's viewport is put back
 * for whatever comes next.
 */
#include "app/desktop/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/GlRendererShaders.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/UiShaders.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace desktop {
namespace {

constexpr engine::Color kBackground{0.07f, 0.07f, 0.09f, 1.0f};
// Meshes of colliders are made again after this many frames without being drawn.
constexpr std::uint64_t kKeepMeshFrames = 600;

// Takes positions in window pixels from the top left and flips y for GL. On an 800 x 600 window
// (0, 0) becomes (-1, 1), (400, 300) the centre and (800, 600) becomes (1, -1).
constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The texel is multiplied by the vertex colour, so the white texel of plain rectangles leaves that
// colour unchanged.
constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
uniform sampler2D uTexture;
void main() { oColor = texture(uTexture, vUv) * vColor; }
)";

// With a buffer bound to GL_ARRAY_BUFFER, glVertexAttribPointer reads its pointer argument as a
// byte offset into that buffer, hence the cast.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlRenderer::GlRenderer() : colliderMeshes_(kKeepMeshFrames), renderTextures_(kKeepMeshFrames) {
    sceneProgram_ = LinkProgram(kSceneVertexShader, kSceneFragmentShader, "the scene shader");
    overlayProgram_ = LinkProgram(kOverlayVertex, kOverlayFragment, "the overlay shader");
    const GLuint s = sceneProgram_.get();
    // A uniform the linker dropped gives -1, and GL ignores values set at -1, so an unused uniform
    // needs no special case.
    auto at = [s](const char* name) { return glGetUniformLocation(s, name); };
    // Filled by position, so the names must stay in the order of the SceneUniforms fields. All are
    // GLint, so the compiler would not notice two swapped entries.
    scene_ = {at("uModel"),         at("uViewProjection"), at("uNormal"),         at("uColor"),
              at("uPatternColor"),  at("uPattern"),        at("uPatternScale"),   at("uAmbient"),
              at("uEye"),           at("uFog"),            at("uFogColor"),       at("uLightCount"),
              at("uLightPosition"), at("uLightDirection"), at("uLightColor"),     at("uLightInner"),
              at("uTextured"),      at("uPicture")};
    const GLuint o = overlayProgram_.get();
    overlay_ = {glGetUniformLocation(o, "uScreen"), glGetUniformLocation(o, "uTexture")};
    outlineProgram_ = LinkProgram(kUiShaderVertex, kOutlineFragment, "the UI outline shader");
    const GLuint l = outlineProgram_.get();
    // In the order of the OutlineUniforms fields, as with the scene's uniforms.
    outline_ = {glGetUniformLocation(l, "uScreen"), glGetUniformLocation(l, "uTexture"),
                glGetUniformLocation(l, "_OutlineColor"), glGetUniformLocation(l, "_OutlineWidth"),
                glGetUniformLocation(l, "uPixelsPerUnit")};

    box_ = Upload(BuiltInMesh(Shape::Box));
    sphere_ = Upload(BuiltInMesh(Shape::Sphere));
    cylinder_ = Upload(BuiltInMesh(Shape::Cylinder));
    quad_ = Upload(BuiltInMesh(Shape::Quad));

    overlayVao_ = MakeVertexArray();
    overlayVbo_ = MakeBuffer();
    glBindVertexArray(overlayVao_.get());
    // The buffer must be bound before the attribute pointers are set, because each pointer records
    // the buffer bound at that moment. DrawOverlay can then refill the same buffer without
    // describing the layout again.
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_.get());
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, x)));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, u)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, r)));
    glEnableVertexAttribArray(2);
    // The plain overlay shader declares inputs 0 to 2 only. Attributes 3 and 4 go unread while it
    // is in use, so one vertex array can serve programs with more inputs.
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, u1)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, u2)));
    glEnableVertexAttribArray(4);
    glBindVertexArray(0);

    // Plain rectangles sample a single white texel.
    white_ = MakeTexture();
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would
    // count as incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The owned GL names are deleted as the members are destroyed, so the context must still be
// current here.
GlRenderer::~GlRenderer() = default;

// The vertices are a plain triangle list without indices, three per triangle. An empty list gives
// a mesh with count 0, which DrawShapes skips.
GlRenderer::Mesh GlRenderer::Upload(const std::vector<MeshVertex>& vertices) const {
    Mesh mesh;
    mesh.vao = MakeVertexArray();
    mesh.vbo = MakeBuffer();
    mesh.count = static_cast<GLsizei>(vertices.size());
    glBindVertexArray(mesh.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);
    return mesh;
}

const GlRenderer::Mesh* GlRenderer::MeshFor(const SceneDraw& draw) {
    switch (draw.shape) {
        case Shape::Box: return &box_;
        case Shape::Sphere: return &sphere_;
        case Shape::Cylinder: return &cylinder_;
        case Shape::Quad: return &quad_;
        case Shape::Mesh: break;
    }
    // A handle names one collider for its whole life, so its mesh is made once.
    const auto key = std::make_pair(draw.mesh.index, draw.mesh.generation);
    // The handle is resolved only when the cache has no mesh for it. The generation is part of the
    // key, so a reused index does not bring up the mesh of an earlier object.
    if (const Mesh* known = colliderMeshes_.Find(key)) return known;
    // Null when the handle resolves to nothing or to an object of another type; the caller then
    // leaves the shape out.
    const auto* collider = dynamic_cast<const engine::MeshCollider*>(engine::HandleTable::Resolve(draw.mesh));
    if (collider == nullptr) return nullptr;
    return &colliderMeshes_.Insert(key, Upload(TriangleMesh(collider->vertices, collider->triangles)));
}

// Makes the framebuffer with its colour and depth storage on first use of a name. A refused one is
// cached as well, so the warning is not repeated and the attempt not renewed each frame.
GlRenderer::RenderTexture& GlRenderer::TextureFor(const std::string& name) {
    if (RenderTexture* known = renderTextures_.Find(name)) return *known;
    RenderTexture made;
    made.framebuffer = MakeFramebuffer();
    made.color = MakeTexture();
    made.depth = MakeRenderbuffer();
    glBindTexture(GL_TEXTURE_2D, made.color.get());
    // The null data only reserves storage; its content is undefined until DrawTextureView clears
    // it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureViewWidth, kTextureViewHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With linear filtering, the default repeat mode would blend in texels from the opposite side
    // along the picture's edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, made.depth.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kTextureViewWidth, kTextureViewHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.color.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, made.depth.get());
    // The check looks at the framebuffer bound now, so it has to come after both attachments and
    // before the window is bound again.
    made.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!made.complete) {
        engine::Log::Warningf("render texture \"{}\": no off-screen picture of {} x {} pixels could be made; its screens "
                              "show their colour",
                              name, kTextureViewWidth, kTextureViewHeight);
    }
    // Moving sets the names in the local to 0, so its destructor deletes nothing and the cache
    // becomes the only owner.
    return renderTextures_.Insert(name, std::move(made));
}

// Sampling a texture while drawing into it is undefined in GL, hence the test against the target.
// Requiring the name in drawnTextures_ keeps an earlier frame's picture from showing. The order of
// views matters: if "a" is drawn before "b", then "b" can show "a", but "a" shows the plain colour
// where "b" would be.
GLuint GlRenderer::PictureOf(const SceneDraw& draw, const std::string& target) {
    if (draw.texture.empty() || draw.texture == target || !drawnTextures_.contains(draw.texture)) return 0;
    const RenderTexture* texture = renderTextures_.Find(draw.texture);
    return texture == nullptr ? 0 : texture->color.get();
}

void GlRenderer::BeginFrame(int width, int height) {
    ++frame_;
    drawnTextures_.clear();
    // A window of 0 x 0 counts as 1 x 1, which keeps the overlay shader's division by the screen
    // size defined.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    glViewport(0, 0, width_, height_);
    // glClear leaves the depth buffer alone while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawTextureView(const TextureView& view, const std::vector<SceneDraw>& draws,
                                 const std::vector<SceneLight>& lights) {
    RenderTexture& texture = TextureFor(view.texture);
    // The name does not enter drawnTextures_, so PictureOf returns 0 and shapes naming it show
    // their colour.
    if (!texture.complete) return;
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer.get());
    glViewport(0, 0, kTextureViewWidth, kTextureViewHeight);
    glDepthMask(GL_TRUE);
    const engine::Color sky = view.camera.look.sky;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawShapes(view.camera, draws, lights, view.texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport does not belong to a framebuffer, so binding the window again does not bring
    // its size back.
    glViewport(0, 0, width_, height_);
    // Added only once the picture is filled, since from here on PictureOf hands it to other
    // shapes.
    drawnTextures_.insert(view.texture);
}

void GlRenderer::DrawScene(const CameraView& camera, const std::vector<SceneDraw>& draws,
                           const std::vector<SceneLight>& lights) {
    const SceneLook& look = camera.look;
    // When this returns true the clear below is skipped, as the sky was passed along, and Finish
    // has to follow once the shapes are drawn.
    const bool throughEffects = effects_.Begin(camera.effects, width_, height_, look.sky);
    if (!throughEffects) {
        // The window was cleared to the plain background; the scene has its own sky.
        glClearColor(look.sky.r, look.sky.g, look.sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawShapes(camera, draws, lights, "");
    if (throughEffects) effects_.Finish(frame_);
}

void GlRenderer::DrawShapes(const CameraView& camera, const std::vector<SceneDraw>& draws,
                            const std::vector<SceneLight>& lights, const std::string& target) {
    const SceneLook& look = camera.look;
    glEnable(GL_DEPTH_TEST);
    // Shapes can be seen from either side; the fragment shader turns the normal towards the eye.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // glUniform calls act on the program in use, so this must come before all of them.
    glUseProgram(sceneProgram_.get());
    glUniform1i(scene_.picture, 0);
    glActiveTexture(GL_TEXTURE0);
    // Matrices apply from right to left: the view first, then the projection.
    const engine::Mat4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(scene_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(scene_.ambient, 1, glm::value_ptr(look.ambient));
    glUniform3fv(scene_.eye, 1, glm::value_ptr(camera.position));
    glUniform3f(scene_.fog, look.fogStart, look.fogEnd, look.fog ? 1.0f : 0.0f);
    glUniform3fv(scene_.fogColor, 1, glm::value_ptr(look.fogColor));

    // This size also bounds the writes below: the loop has no check of its own and relies on
    // NearestLights returning no more than kMax lights. The shader's arrays have to be as long.
    constexpr auto kMax = static_cast<std::size_t>(kSceneShaderLights);
    std::array<glm::vec4, kMax> positions{}, directions{}, colors{};
    std::array<float, kMax> inner{};
    std::size_t count = 0;
    for (const SceneLight& light : NearestLights(lights, camera.position, kMax)) {
        // The kind travels as a float in w; the shader adds 0.5 and truncates to get the whole
        // number back.
        positions[count] = glm::vec4(light.position, static_cast<float>(light.type));
        directions[count] = glm::vec4(light.direction, light.spotCos);
        colors[count] = glm::vec4(light.color, light.range);
        inner[count] = light.spotInnerCos;
        ++count;
    }
    if (count == 0 && !look.set) {
        // A scene that says nothing of its light, with no lights at all, would be black: light it
        // from the camera. A scene with its own look is as dark as it says (its flashlight off).
        positions[0] = glm::vec4(camera.position, static_cast<float>(engine::LightType::Directional));
        // For a directional light the shader reads only the direction and colour, so the cone and
        // range values have no effect. A surface squarely facing this light gets 0.75 on top of
        // the ambient light, one tilted by 60 degrees half of that.
        directions[0] = glm::vec4(camera.forward, 0.0f);
        colors[0] = glm::vec4(0.75f, 0.75f, 0.75f, 1.0f);
        count = 1;
    }
    const auto n = static_cast<GLsizei>(count);
    // The count may be 0 when the scene has set its look; the shader's loop then does nothing and
    // only ambient light remains.
    glUniform1i(scene_.lightCount, n);
    glUniform4fv(scene_.lightPosition, n, glm::value_ptr(positions[0]));
    glUniform4fv(scene_.lightDirection, n, glm::value_ptr(directions[0]));
    glUniform4fv(scene_.lightColor, n, glm::value_ptr(colors[0]));
    glUniform1fv(scene_.lightInner, n, inner.data());

    // Opaque shapes first with depth writes, then see-through ones over them without.
    for (const bool seeThrough : {false, true}) {
        // The depth test stays on in the second pass, so opaque shapes still hide see-through ones
        // behind them. See-through shapes do not hide each other and blend in the order of the
        // list.
        glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
        for (const SceneDraw& draw : draws) {
            // Alpha 1 is drawn in the first pass only and alpha 0.4 in the second only. Alpha 0 is
            // drawn in neither.
            if ((draw.color.a < 1.0f) != seeThrough || draw.color.a <= 0.0f) continue;
            const Mesh* mesh = MeshFor(draw);
            if (mesh == nullptr || mesh->count == 0) continue;
            // The inverse transpose keeps normals at right angles to the surface under uneven
            // scaling: a stretch by 2 along x halves the normal's x. The shader normalises the
            // length afterwards.
            const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(draw.model)));
            glUniformMatrix4fv(scene_.model, 1, GL_FALSE, glm::value_ptr(draw.model));
            glUniformMatrix3fv(scene_.normal, 1, GL_FALSE, glm::value_ptr(normal));
            glUniform4f(scene_.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
            glUniform3f(scene_.patternColor, draw.patternColor.r, draw.patternColor.g, draw.patternColor.b);
            glUniform1i(scene_.pattern, static_cast<GLint>(draw.pattern));
            // The shader divides by this value, so it is held at a minimum.
            glUniform1f(scene_.patternScale, std::max(draw.patternScale, kMinPatternScale));
            const GLuint picture = PictureOf(draw, target);
            glUniform1i(scene_.textured, picture != 0 ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, picture);
            glBindVertexArray(mesh->vao.get());
            glDrawArrays(GL_TRIANGLES, 0, mesh->count);
        }
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Leaves no picture bound to the unit when that texture may next be the one drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
}

// There is no depth test, so later draws cover earlier ones and the order of frame.draws decides
// what is on top.
void GlRenderer::DrawOverlay(const engine::UiFrame& frame, TextRenderer& texts) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlayProgram_.get());
    glUniform2f(overlay_.screen, static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(overlay_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlayVao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_.get());
    for (const engine::UiDraw& draw : frame.draws) {
        GLuint texture = white_.get();
        if (draw.picture) {
            const TextPicture* picture = texts.Picture(draw.picture->text, draw.picture->pixelSize, draw.picture->centred);
            if (picture == nullptr) continue;
            texture = picture->texture.get();
        }
        // The stream as the layout and the element's modifiers left it.
        const std::vector<OverlayVertex> vertices = OverlayVertices(draw, frame.canvas);
        if (vertices.empty()) continue;
        // Called after the last skip in the loop, so a program switch is always followed by the
        // draw and by the switch back below.
        const bool outlined = UseOutline(draw, frame);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Each draw replaces the whole buffer store, so streams may differ in length, and the
        // driver can supply new storage instead of waiting for the previous draw to finish.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        if (outlined) glUseProgram(overlayProgram_.get());
    }
    glBindVertexArray(0);
}

// Returns true only if it changed the program in use, which tells DrawOverlay to put the plain one
// back.
bool GlRenderer::UseOutline(const engine::UiDraw& draw, const engine::UiFrame& frame) {
    if (draw.shader.empty()) return false;
    if (draw.shader != kOutlineShaderName) {
        // insert reports true only the first time a name is added, so each unknown name is logged
        // once in the renderer's life and not every frame.
        if (unknownUiShaders_.insert(draw.shader).second) {
            engine::Log::Warningf("UI shader \"{}\": no such shader (the window has \"{}\"); drawn plainly", draw.shader,
                                  kOutlineShaderName);
        }
        return false;
    }
    glUseProgram(outlineProgram_.get());
    glUniform2f(outline_.screen, static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(outline_.texture, 0);
    const engine::Color c = draw.shaderProperties.GetColor("_OutlineColor");
    glUniform4f(outline_.color, c.r, c.g, c.b, c.a);
    glUniform1f(outline_.width, draw.shaderProperties.GetFloat("_OutlineWidth"));
    // A canvas draw at canvas scale 2 passes 2; a draw in any other space passes 1.
    glUniform1f(outline_.pixelsPerUnit, draw.space == engine::UiSpace::Canvas ? frame.canvas.scale : 1.0f);
    return true;
}

// Call once at the end of each frame, as the caches measure age in frames. A dropped render
// texture is made anew by TextureFor when a view next needs it.
void GlRenderer::EndFrame() {
    colliderMeshes_.EndFrame();
    renderTextures_.EndFrame();
}

std::vector<std::uint8_t> GlRenderer::ReadPixels() const {
    // Widened before multiplying, so the byte counts are not worked out in int.
    const auto rowBytes = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads from the framebuffer bound at the time, and GL delivers the bottom row first.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < height_; ++row) {
        // Turns the rows over: at a height of 3, row 0 of the result comes from row 2 of the data
        // read, row 1 from row 1 and row 2 from row 0.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - row) * rowBytes),
                    rowBytes, topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
    }
    return topDown;
}

}  // namespace desktop
