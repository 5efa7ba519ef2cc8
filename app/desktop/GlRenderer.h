// app/desktop/GlRenderer.h: draws a frame with OpenGL 3.3 core: the scene's shapes from the main
// camera over the scene's sky, in their materials' colours and patterns, lit by the scene's
// ambient light and its lights and faded into its fog (GlRendererShaders.h; the lights that matter
// most when there are more than the shader takes; a scene with neither lights nor RenderSettings
// gets a light from the camera), then the camera's screen effects over it (EffectPasses.h), then the UI overlay in
// window pixels. Before the window's view, each render texture a camera draws into is drawn the
// same way into an off-screen picture of its own, which the shapes naming it show (a television).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop/EffectPasses.h"
#include "app/desktop/FrameCache.h"
#include "app/desktop/Gl.h"
#include "app/desktop/Meshes.h"
#include "app/desktop/SceneView.h"
#include "app/desktop/OverlayVertices.h"
#include "engine/ui/UiLayout.h"

namespace desktop {

class TextRenderer;

/// The GL side of the window. Needs a current OpenGL 3.3 core context for its whole life.
class GlRenderer {
public:
    /// Compiles the shaders and uploads the built-in shapes; throws std::runtime_error with the
    /// compiler's message when a shader does not build.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Starts a frame on a window of this size in pixels: clears it to the plain background colour
    /// (what shows where there is no 3D scene, as behind the menus).
    void BeginFrame(int width, int height);
    /// Draws a render texture's picture: the scene's shapes from the texture's camera over the sky
    /// of its look, into an off-screen picture of kTextureViewWidth × kTextureViewHeight pixels
    /// that shapes naming the texture show for the rest of the frame (the texture's own shapes
    /// show their colour in it). Call between BeginFrame and DrawScene; the window stays bound.
    void DrawTextureView(const TextureView& view, const std::vector<SceneDraw>& draws,
                         const std::vector<SceneLight>& lights);
    /// Draws the scene's shapes (opaque first, then see-through ones) from a camera over the sky
    /// of its look, then runs the camera's enabled screen effects over them in order.
    void DrawScene(const CameraView& camera, const std::vector<SceneDraw>& draws, const std::vector<SceneLight>& lights);
    /// Draws the UI overlay over everything: each draw's vertex stream, over its text's picture
    /// or plain.
    void DrawOverlay(const engine::UiFrame& frame, TextRenderer& texts);
    /// Ends a frame: drops meshes of colliders no longer drawn.
    void EndFrame();

    /// The frame drawn so far as RGBA rows, top row first (width × height × 4 bytes).
    std::vector<std::uint8_t> ReadPixels() const;
    /// The size of the frame being drawn, pixels.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Mesh {
        GlVertexArray vao;
        GlBuffer vbo;
        GLsizei count = 0;
    };
    // A render texture's off-screen picture; `complete` is false when the driver refused it.
    struct RenderTexture {
        GlFramebuffer framebuffer;
        GlTexture color;
        GlRenderbuffer depth;
        bool complete = false;
    };
    Mesh Upload(const std::vector<MeshVertex>& vertices) const;
    const Mesh* MeshFor(const SceneDraw& draw);
    RenderTexture& TextureFor(const std::string& name);
    // The shapes from a camera into whatever is bound, over the sky already cleared; `target` is
    // the render texture being drawn into ("" for the window), whose picture no shape may show.
    void DrawShapes(const CameraView& camera, const std::vector<SceneDraw>& draws, const std::vector<SceneLight>& lights,
                    const std::string& target);
    // The picture a draw shows: a render texture of its texture name drawn this frame, other than
    // the target; 0 for none.
    GLuint PictureOf(const SceneDraw& draw, const std::string& target);

    // Uniform locations of the two programs.
    struct SceneUniforms {
        GLint model, viewProjection, normal, color, patternColor, pattern, patternScale, ambient, eye, fog, fogColor,
            lightCount, lightPosition, lightDirection, lightColor, lightInner, textured, picture;
    };
    struct OverlayUniforms {
        GLint screen, texture;
    };
    struct OutlineUniforms {
        GLint screen, texture, color, width, pixelsPerUnit;
    };
    // The program a draw is drawn with: the plain overlay, or the UI shader its material names
    // (an unknown name is one warning, then the plain drawing).
    bool UseOutline(const engine::UiDraw& draw, const engine::UiFrame& frame);

    GlProgram sceneProgram_;
    GlProgram overlayProgram_;
    SceneUniforms scene_{};
    OverlayUniforms overlay_{};
    GlProgram outlineProgram_;
    OutlineUniforms outline_{};
    std::set<std::string, std::less<>> unknownUiShaders_;  // UI shader names already reported missing
    Mesh box_, sphere_, cylinder_, quad_;
    FrameCache<std::pair<std::uint32_t, std::uint32_t>, Mesh> colliderMeshes_;
    FrameCache<std::string, RenderTexture> renderTextures_;
    std::set<std::string, std::less<>> drawnTextures_;  // render textures drawn this frame
    GlVertexArray overlayVao_;
    GlBuffer overlayVbo_;
    GlTexture white_;
    EffectPasses effects_;
    std::uint64_t frame_ = 0;  // frames begun, for the effects' grain
    int width_ = 1;
    int height_ = 1;
};

}  // namespace desktop
