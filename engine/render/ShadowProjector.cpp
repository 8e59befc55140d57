/*
 * Computes a soft shadow by projecting a mask texture through a posed box onto world points. The
 * setters keep the box's dimensions positive, worldToProjectorMatrix maps the box to 0..1 on each
 * axis, and ShadeAt uses that to find a point's mask texel and hands its alpha to Shade.
 * MakeBlobTarget builds a round mask, and Casting lists the active projectors whose target is
 * created.
 */
#include "engine/render/ShadowProjector.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Rejects NaN, infinity, negatives and anything up to 0.0001, which keeps the matrix's divisors
// away from zero.
float Positive(float v, float fallback) {
    return std::isfinite(v) && v > 1e-4f ? v : fallback;
}

}  // namespace

std::vector<ShadowProjector*> ShadowProjector::Casting() {
    std::vector<ShadowProjector*> out;
    for (ShadowProjector* p : Object::FindObjectsOfType<ShadowProjector>()) {
        if (p->isActiveAndEnabled() && p->target_ && p->target_->IsCreated()) out.push_back(p);
    }
    return out;
}

std::shared_ptr<RenderTexture> ShadowProjector::MakeBlobTarget(int size, float aspect) {
    size = std::clamp(size, 4, 1024);
    aspect = Positive(aspect, 1.0f);
    auto target = std::make_shared<RenderTexture>(size, size, 0);
    target->Create();
    std::vector<Color32> pixels(static_cast<std::size_t>(size) * size);
    // The blob fills the square; the projector's own aspect stretches it over the ground.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at the texel centre in the range -1..1: for size 4, x = 0 gives -0.75.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float d = std::sqrt(u * u + v * v);
            // Full to half way out, then a smooth fall to nothing at the edge.
            const float t = std::clamp((d - 0.5f) / 0.5f, 0.0f, 1.0f);
            // Midway through the fade, d = 0.75 gives t = 0.5 and alpha 0.5, stored as 128.
            // Corners lie beyond d = 1 and get 0.
            const float alpha = 1.0f - t * t * (3.0f - 2.0f * t);
            pixels[static_cast<std::size_t>(y) * size + x] =
                Color32(0, 0, 0, static_cast<std::uint8_t>(std::lround(alpha * 255.0f)));
        }
    }
    target->SetPixels32(pixels);
    return target;
}

void ShadowProjector::set_orthographicSize(float v) {
    // A rejected value leaves the current size in place.
    size_ = Positive(v, size_);
}
void ShadowProjector::set_aspect(float v) {
    aspect_ = Positive(v, aspect_);
}
void ShadowProjector::set_farClipPlane(float v) {
    far_ = Positive(v, far_);
}
void ShadowProjector::set_strength(float v) {
    if (std::isfinite(v)) strength_ = std::clamp(v, 0.0f, 1.0f);
}

Matrix4x4 ShadowProjector::worldToProjectorMatrix() const {
    const Transform* t = transform();
    // The pose without scale: the box's size is the component's own.
    const Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    const float halfWidth = size_ * aspect_;
    Matrix4x4 toBox = glm::translate(Matrix4x4(1.0f), Vector3(0.5f, 0.5f, 0.0f));
    // Points are scaled first, then shifted by the translation above. With size 2, aspect 1 and
    // far 10, local (2, 0, 5) becomes (1, 0.5, 0.5).
    toBox = glm::scale(toBox, Vector3(0.5f / halfWidth, 0.5f / size_, 1.0f / far_));
    return toBox * glm::inverse(pose);
}

// Halfway along the depth, full alpha and strength 0.6 give 0.3.
float ShadowProjector::Shade(const Vector3& box, float maskAlpha, float strength) {
    if (box.x < 0.0f || box.x > 1.0f || box.y < 0.0f || box.y > 1.0f || box.z < 0.0f || box.z > 1.0f) return 0.0f;
    // Weaker with distance, so a shadow does not print on ground far below.
    return std::clamp(maskAlpha, 0.0f, 1.0f) * strength * (1.0f - box.z);
}

float ShadowProjector::ShadeAt(const Vector3& world) const {
    if (!isActiveAndEnabled() || !target_ || !target_->IsCreated()) return 0.0f;
    // The matrix only moves, turns and scales, so w stays 1 and no divide is needed.
    const Vector3 box = Vector3(worldToProjectorMatrix() * Vector4(world, 1.0f));
    // Points off to the side leave before the texel lookup; depth is tested in Shade.
    if (box.x < 0.0f || box.x > 1.0f || box.y < 0.0f || box.y > 1.0f) return 0.0f;
    // Nearest texel, as a point sample of the mask.
    const int w = target_->width(), h = target_->height();
    // The far edge passes the test above, so with width 4 a box.x of 1 gives 4 and is clamped to
    // 3.
    const int x = std::clamp(static_cast<int>(box.x * static_cast<float>(w)), 0, w - 1);
    const int y = std::clamp(static_cast<int>(box.y * static_cast<float>(h)), 0, h - 1);
    return Shade(box, static_cast<float>(target_->GetPixel32(x, y).a) / 255.0f, strength_);
}

}  // namespace engine
