/*
 * Draws whole frames by driving the scene drawer and the canvas drawer, which share one set of
 * texture and mesh copies. RenderFrame and RenderToPixels differ only in the framebuffer they hand
 * to DrawFrame. Cameras with a target texture take another path: Camera::Render raises onRender,
 * whose handler draws into textureTarget_ and copies the pixels back into the RenderTexture. The
 * GL context must be current from construction to destruction.
 */
#include "engine/platform/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/platform/CanvasDrawer.h"
#include "engine/platform/ColliderShapes.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/platform/GlMeshes.h"
#include "engine/platform/GlTextures.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/QuadBatch.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace engine::platform {

namespace {

// Turns the camera's normalised rectangle into x, y, width and height in pixels. Edges are rounded
// and the size is their difference, so neighbouring cameras share an edge without gap or overlap:
// at width 1001, a left half covers 0 to 501 and the right half starts at 501 with width 500. A
// rectangle wholly outside the target ends up with size zero.
void Viewport(const Camera& camera, int width, int height, int (&out)[4]) {
    const Rect r = camera.rect();
    const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
    const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
    out[0] = static_cast<int>(std::lround(x0 * width));
    out[1] = static_cast<int>(std::lround(y0 * height));
    out[2] = std::max(0, static_cast<int>(std::lround(x1 * width)) - out[0]);
    out[3] = std::max(0, static_cast<int>(std::lround(y1 * height)) - out[1]);
}

}  // namespace

// The drawers take references to the textures, meshes, shapes, glyphs and batch, so the header
// must declare those members first: construction follows declaration order and destruction
// reverses it.
GlRenderer::GlRenderer()
    : textures_(std::make_unique<GlTextures>()),
      meshes_(std::make_unique<GlMeshes>()),
      shapes_(std::make_unique<ColliderShapes>()),
      glyphs_(std::make_unique<GlyphAtlas>(*textures_)),
      batch_(std::make_unique<QuadBatch>()),
      scene_(std::make_unique<SceneDrawer>(*textures_, *meshes_, *shapes_)),
      canvas_(std::make_unique<CanvasDrawer>(*textures_, *glyphs_, *batch_)),
      offscreen_(std::make_unique<GlFramebuffer>()),
      textureTarget_(std::make_unique<GlFramebuffer>()) {
    onRender_ = Camera::onRender.Add([this](Camera& camera, RenderTexture& target) {
        // A std::exception from drawing is logged here and does not travel on into the code that
        // called Camera::Render.
        try {
            RenderCameraToTexture(camera, target);
        } catch (const std::exception& e) {
            Debug::LogException(e, "GlRenderer.RenderCameraToTexture");
        }
    });
}

GlRenderer::~GlRenderer() {
    // The handler captures this, so it must be gone before the members are destroyed.
    Camera::onRender.Remove(onRender_);
}

int GlRenderer::textureUploads() const {
    return textures_->uploads();
}
int GlRenderer::meshUploads() const {
    return meshes_->uploads() + shapes_->uploads();
}
int GlRenderer::drawCalls() const {
    return scene_->drawCalls() + batch_->drawCalls();
}

void GlRenderer::RenderCameraToTexture(Camera& camera, RenderTexture& target) {
    // Game code may ask for this in the middle of other drawing, so the caller's framebuffer is
    // remembered and bound again on both ways out.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    if (!textureTarget_->Bind(target.width(), target.height())) {
        Debug::LogError("Render texture: the off-screen target cannot be made");
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        return;
    }
    int viewport[4];
    Viewport(camera, target.width(), target.height(), viewport);
    if (camera.clearFlags() == CameraClearFlags::Nothing || camera.clearFlags() == CameraClearFlags::Depth) {
        // What the target held is the base this camera draws over.
        glBindTexture(GL_TEXTURE_2D, 0);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    scene_->Draw(camera, viewport, options_, true);
    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_BLEND);
    // Coverage adds to the target's alpha, so text on a clear background stays visible where it is drawn.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    canvas_->DrawWorld(viewProj, camera.cullingMask());
    glDisable(GL_BLEND);
    textureTarget_->Read(readBack_);
    target.SetPixels32(readBack_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void GlRenderer::DrawFrame(int width, int height, unsigned framebuffer) {
    // Render textures first: a screen camera may show one.
    for (Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture()) camera->Render();
    }
    // Bound only after the loop above, because the texture cameras bind a framebuffer of their
    // own.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // glClear respects the scissor rectangle, so a leftover one would leave part of the frame
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture()) continue;
        int viewport[4];
        Viewport(*camera, width, height, viewport);
        if (viewport[2] == 0 || viewport[3] == 0) continue;
        scene_->Draw(*camera, viewport, options_);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        canvas_->DrawWorld(camera->projectionMatrix() * camera->worldToCameraMatrix(), camera->cullingMask());
        glDisable(GL_DEPTH_TEST);
    }
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    // Alpha uses factor GL_ONE so that coverage is not multiplied by itself: half coverage over
    // alpha 0 gives 0.5, where GL_SRC_ALPHA would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    canvas_->DrawOverlays(width, height);
    glDisable(GL_BLEND);
    // Ageing runs once per drawn frame, after the last lookup of that frame.
    textures_->EndFrame();
    meshes_->EndFrame();
    ++frames_;
}

void GlRenderer::RenderFrame(int width, int height) {
    // A window without area draws nothing, and neither the frame count nor the age of GPU copies
    // advances.
    if (width <= 0 || height <= 0) return;
    DrawFrame(width, height, 0);
}

std::vector<Color32> GlRenderer::RenderToPixels(int width, int height) {
    std::vector<Color32> pixels;
    if (!offscreen_->Bind(width, height)) {
        Debug::LogError("Screenshot: the off-screen target cannot be made");
        return pixels;
    }
    // The id is passed on although Bind has just run, since DrawFrame may switch framebuffers for
    // texture cameras and must find its way back.
    DrawFrame(width, height, offscreen_->id());
    offscreen_->Read(pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace engine::platform
