/*
 * Keeps two maps of GPU meshes, one keyed by the mesh's instance id and one by renderer id. A
 * lookup stamps its entry with the current frame number; EndFrame advances that number and drops
 * entries whose stamp is too old. A returned reference must therefore not be held past EndFrame.
 */
#include "engine/platform/GlMeshes.h"

#include "engine/render/Mesh.h"

namespace engine::platform {

GlMesh& GlMeshes::ForMesh(const Mesh& mesh) {
    auto [it, fresh] = meshes_.try_emplace(mesh.GetInstanceID());
    Entry& e = it->second;
    e.lastFrame = frame_;
    if (fresh) e.mesh = std::make_unique<GlMesh>();
    if (fresh || e.version != mesh.version()) {
        e.mesh->Upload(mesh.vertices(), mesh.normals(), mesh.colors(), mesh.uv(), mesh.triangles(), false);
        e.version = mesh.version();
        ++uploads_;
    }
    return *e.mesh;
}

GlMesh& GlMeshes::ForSkinned(int rendererId, const Mesh& mesh, std::span<const Vector3> worldPositions) {
    auto [it, fresh] = skinned_.try_emplace(rendererId);
    Entry& e = it->second;
    e.lastFrame = frame_;
    if (fresh) e.mesh = std::make_unique<GlMesh>();
    // Normals follow the pose, so they are made again from the baked triangles.
    e.mesh->Upload(worldPositions, {}, mesh.colors(), mesh.uv(), mesh.triangles(), true);
    return *e.mesh;
}

void GlMeshes::EndFrame(int frames) {
    ++frame_;
    for (auto* map : {&meshes_, &skinned_}) {
        for (auto it = map->begin(); it != map->end();) {
            // With frames at 300, an entry stamped 10 survives while frame_ is at most 310 and
            // goes at 311.
            if (frame_ - it->second.lastFrame > static_cast<std::uint64_t>(frames))
                it = map->erase(it);
            else
                ++it;
        }
    }
}

}  // namespace engine::platform
