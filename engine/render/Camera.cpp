/*
 * Keeps a list of enabled cameras, maps points between world, viewport and screen, and raises the
 * software drawing hook. OnEnable and OnDisable maintain the list that main() and allCameras()
 * read. World points pass through the view and projection matrices to viewport space, then through
 * pixelRect() to pixels; the inverse path rebuilds the eye-space point from its distance. Render
 * publishes the camera through current() while the handlers run.
 */
#include "engine/render/Camera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Set only while Render raises onRender, and put back afterwards.
Camera* g_current = nullptr;
// Enabled cameras in the order they were enabled: Camera::main is asked every frame by
// scripts, so it must not search the scene.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cams;
    return cams;
}
// Lets the setters below keep their old value when given NaN or infinity.
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

Event<Camera&, RenderTexture&> Camera::onRender;

void Camera::OnEnable() {
    auto& cams = Enabled();
    // Removing this camera first prevents a duplicate entry and moves it to the back when enabled
    // again. Entries whose object is gone are dropped in the same pass.
    std::erase_if(cams, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
    cams.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& r : Enabled()) {
        if (Camera* c = r.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    }
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

Camera* Camera::main() {
    for (const auto& r : Enabled()) {
        if (Camera* c = r.Get(); c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

Camera* Camera::current() {
    return g_current;
}

void Camera::set_fieldOfView(float d) {
    // The upper limit stays below 180 degrees, where the tangent of the half angle blows up.
    fov_ = std::clamp(Finite(d, fov_), 0.00001f, 179.0f);
}
void Camera::set_nearClipPlane(float v) {
    near_ = std::max(1e-5f, Finite(v, near_));
}
void Camera::set_farClipPlane(float v) {
    // Keeps the far plane beyond the current near plane: with near at 0.3, asking for 0.1 stores
    // 0.3001.
    far_ = std::max(near_ + 1e-4f, Finite(v, far_));
}
void Camera::set_orthographicSize(float v) {
    orthoSize_ = Finite(v, orthoSize_);
}

void Camera::set_aspect(float a) {
    // A rejected value leaves both the ratio and its source alone. An accepted one stops aspect()
    // following the pixel rect until ResetAspect.
    if (!std::isfinite(a) || a <= 0.0f) return;
    aspect_ = a;
    aspectSet_ = true;
}

Rect Camera::pixelRect() const {
    // rect_ holds fractions of the target, or of the screen without one: a width of 0.5 on a 1280
    // pixel target gives 640.
    const float w = target_ ? static_cast<float>(target_->width()) : static_cast<float>(Screen::width());
    const float h = target_ ? static_cast<float>(target_->height()) : static_cast<float>(Screen::height());
    return Rect(rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Rotation and position only: camera space ignores the object's scale. Flip z so the
    // camera looks down -z as the projection expects.
    const Transform* t = transform();
    const Matrix4x4 world = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4x4 Camera::projectionMatrix() const {
    // A pixel rect of zero width gives an aspect of 0, which both projections would divide by.
    const float a = std::max(aspect(), 1e-6f);
    if (ortho_) {
        const float h = orthoSize_, w = orthoSize_ * a;
        return glm::ortho(-w, w, -h, h, near_, far_);
    }
    return glm::perspective(glm::radians(fov_), a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Vector4 eye = worldToCameraMatrix() * Vector4(p, 1.0f);
    const Vector4 clip = projectionMatrix() * eye;
    float w = clip.w;
    // A point in the camera's own plane has w near 0. Its sign is kept so that the point stays on
    // the same side after the divide.
    if (std::fabs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f;
    const float x = ortho_ ? clip.x : clip.x / w;
    const float y = ortho_ ? clip.y : clip.y / w;
    // Maps -1..1 to 0..1. A point 5 units straight ahead has eye z = -5 and comes out as (0.5,
    // 0.5, 5).
    return Vector3(x * 0.5f + 0.5f, y * 0.5f + 0.5f, -eye.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return Vector3(r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f,
                   s.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}

// Undoes WorldToViewportPoint without inverting the projection, since v.z already gives the
// distance. At 60 degrees, distance 10 and v.y = 1, eye y is 0.577 * 10 = 5.77.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const float d = v.z;
    Vector3 eye;
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    if (ortho_) {
        eye = Vector3(nx * orthoSize_ * aspect(), ny * orthoSize_, -d);
    } else {
        const float tanHalf = std::tan(glm::radians(fov_) * 0.5f);
        eye = Vector3(nx * tanHalf * aspect() * d, ny * tanHalf * d, -d);
    }
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(eye, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

void Camera::Render() {
    // Counts calls, including those that return below for want of a target.
    ++renderCount_;
    if (!target_) return;
    // Skybox is filled with the plain background colour, just like SolidColor; the other flags
    // only make the Create call.
    if (clearFlags_ == CameraClearFlags::SolidColor || clearFlags_ == CameraClearFlags::Skybox) {
        target_->Clear(background_);
    } else {
        target_->Create();
    }
    // Saving the previous camera lets a handler render another camera and still find its own in
    // current() afterwards. A std::exception is logged inside, so the restore is still reached.
    Camera* prev = g_current;
    g_current = this;
    try {
        onRender.Invoke(*this, *target_);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Camera.onRender");
    }
    g_current = prev;
}

}  // namespace engine
