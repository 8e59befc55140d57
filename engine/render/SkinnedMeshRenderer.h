#pragma once
// Draws a mesh deformed by bones: the mesh (with its bind poses), the root bone and
// the ordered bone list that the bind poses refer to.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    Transform* rootBone() const { return rootBone_.Get(); }
    void set_rootBone(Transform* t) { rootBone_ = t; }
    std::vector<Transform*> bones() const;
    void set_bones(const std::vector<Transform*>& bones);
    // Box in the root bone's space (own transform without a root bone).
    const Bounds& localBounds() const { return localBounds_; }
    void set_localBounds(const Bounds& b) {
        localBounds_ = b;
        hasLocalBounds_ = true;
    }
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void set_updateWhenOffscreen(bool v) { updateWhenOffscreen_ = v; }
    Bounds bounds() const override;

    // Deformed vertices (bind poses and bone weights) in world space; the rest pose
    // under the renderer's transform when skinning data is missing.
    std::vector<Vector3> BakeWorldVertices() const;

private:
    std::shared_ptr<Mesh> mesh_;
    Ref<Transform> rootBone_;
    std::vector<Ref<Transform>> bones_;
    Bounds localBounds_;
    bool hasLocalBounds_ = false;
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine
