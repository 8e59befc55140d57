#pragma once
// A view into the scene: projection settings, viewport rect, the world <-> viewport /
// screen mappings, and rendering into a software target. Camera space looks along
// the object's +z (forward); viewport (0,0) is the bottom-left, (1,1) the top-right,
// and the z of a viewport or screen point is the distance along the camera's forward.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // The camera being rendered now (inside Render), else null.
    static Camera* current();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // Software drawing hook: raised inside Render after the clear with the target.
    static Event<Camera&, RenderTexture&> onRender;

    float fieldOfView() const { return fov_; }
    void set_fieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float v);
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float v);
    bool orthographic() const { return ortho_; }
    void set_orthographic(bool v) { ortho_ = v; }
    float orthographicSize() const { return orthoSize_; }
    void set_orthographicSize(float v);
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }
    // Width over height of the pixel rect unless set explicitly.
    float aspect() const;
    void set_aspect(float a);
    void ResetAspect() { aspectSet_ = false; }
    Rect rect() const { return rect_; }
    void set_rect(const Rect& r) { rect_ = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Color backgroundColor() const { return background_; }
    void set_backgroundColor(const Color& c) { background_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void set_clearFlags(CameraClearFlags f) { clearFlags_ = f; }
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int m) { cullingMask_ = m; }
    std::shared_ptr<RenderTexture> targetTexture() const { return target_; }
    void set_targetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

    // Clears the target texture (or nothing without one) and raises onRender.
    void Render();
    int renderCount() const { return renderCount_; }

private:
    float fov_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool ortho_ = false;
    float orthoSize_ = 5.0f;
    float depth_ = 0.0f;
    float aspect_ = 16.0f / 9.0f;
    bool aspectSet_ = false;
    Rect rect_{0, 0, 1, 1};
    Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    int cullingMask_ = -1;
    std::shared_ptr<RenderTexture> target_;
    int renderCount_ = 0;
};

}  // namespace engine
