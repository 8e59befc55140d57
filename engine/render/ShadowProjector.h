#pragma once
// A projected shadow: an orthographic box along the object's forward axis (its local +z) that darkens
// every surface inside it, but those on its ignored layers, by the mask in its draw target (the
// target's alpha, 1 = full shadow) times `strength`, fading out towards the far end of the box. The
// draw target can be cleared and restored; without one, or while the component is off, it casts
// nothing. Headless code reads the same shade the renderer draws through `ShadeAt`.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace engine {

class RenderTexture;

class ShadowProjector : public Behaviour {
public:
    ShadowProjector() = default;
    ShadowProjector(const ShadowProjector&) = default;

    // Every enabled projector on an active object that has a draw target.
    static std::vector<ShadowProjector*> Casting();
    // A target of that size holding a soft elliptical blob (full in the middle, none at the edges),
    // `aspect` times wider than it is tall: the shadow of a body seen from above.
    static std::shared_ptr<RenderTexture> MakeBlobTarget(int size, float aspect);

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void set_targetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
    // Lets go of the draw target: nothing is cast until one is set again.
    void ClearTarget() { target_.reset(); }

    // Half the box's height (its local y); its half width is this times `aspect`.
    float orthographicSize() const { return size_; }
    void set_orthographicSize(float v);
    float aspect() const { return aspect_; }
    void set_aspect(float v);
    // How far the box reaches along forward.
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float v);
    // Surfaces on these layers (bit per layer) take no shadow: the caster itself, say.
    int ignoreLayers() const { return ignoreLayers_; }
    void set_ignoreLayers(int mask) { ignoreLayers_ = mask; }
    // 0 (no shadow) to 1 (black where the mask is full).
    float strength() const { return strength_; }
    void set_strength(float v);

    // World to the box: x and y 0..1 across the mask, z 0..1 from the object to the far end.
    Matrix4x4 worldToProjectorMatrix() const;
    // How much of a surface's light the shadow takes at a world point (0 outside the box or while it
    // casts nothing).
    float ShadeAt(const Vector3& world) const;
    // The shade for a box coordinate and the mask's alpha there; the renderer's shader does the same.
    static float Shade(const Vector3& box, float maskAlpha, float strength);

private:
    std::shared_ptr<RenderTexture> target_;
    float size_ = 1.0f;
    float aspect_ = 1.0f;
    float far_ = 10.0f;
    float strength_ = 0.6f;
    int ignoreLayers_ = 0;
};

}  // namespace engine
