/*
 * Places a mesh's vertices and bounding box in world space from the current bone transforms. The
 * bone list, the mesh's bind poses and its bone weights share one index order, so the three have
 * to be set to match before baking.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    // A bone whose reference yields null keeps its slot, so later bones stay at the index the
    // weights use.
    for (const auto& b : bones_) out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::set_bones(const std::vector<Transform*>& bones) {
    bones_.clear();
    for (Transform* t : bones) bones_.emplace_back(t);
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform* space = rootBone_ ? rootBone_.Get() : transform();
    Bounds local = hasLocalBounds_ ? localBounds_ : (mesh_ ? mesh_->bounds() : Bounds());
    return local.Transformed(space->localToWorldMatrix());
}

std::vector<Vector3> SkinnedMeshRenderer::BakeWorldVertices() const {
    std::vector<Vector3> out;
    if (!mesh_) return out;
    const auto& verts = mesh_->vertices();
    const auto& weights = mesh_->boneWeights();
    const auto& bind = mesh_->bindposes();
    const Matrix4x4& own = transform()->localToWorldMatrix();
    // Equal bind pose and bone counts let one checked index serve both arrays below.
    const bool skinned = weights.size() == verts.size() && !bind.empty() && bind.size() == bones_.size();
    out.reserve(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        const Vector4 v(verts[i], 1.0f);
        if (!skinned) {
            out.emplace_back(own * v);
            continue;
        }
        const BoneWeight& w = weights[i];
        const int idx[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float wt[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        Vector3 acc(0.0f);
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            if (wt[k] <= 0.0f || idx[k] < 0 || idx[k] >= static_cast<int>(bones_.size())) continue;
            const Transform* b = bones_[idx[k]].Get();
            if (!b) continue;
            // Read right to left: the bind pose takes the vertex into the bone's space, then the
            // bone's current matrix takes it to world.
            acc += Vector3(b->localToWorldMatrix() * bind[idx[k]] * v) * wt[k];
            total += wt[k];
        }
        // Skipped influences are made up for by dividing: with weights 0.5 and 0.3 left, the sum
        // is divided by 0.8, otherwise the vertex would be pulled towards the world origin.
        out.push_back(total > 0.0f ? acc / total : Vector3(own * v));
    }
    return out;
}

}  // namespace engine
