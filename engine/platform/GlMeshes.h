#pragma once
// GPU copies of the engine's meshes, uploaded when first drawn and again only when the mesh's
// version changed; skinned meshes get a stream buffer per renderer refilled with the baked pose
// each frame. Copies not drawn for a while are let go.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/core/MathTypes.h"
#include "engine/platform/GlMesh.h"

namespace engine {
class Mesh;
}

namespace engine::platform {

class GlMeshes {
public:
    GlMesh& ForMesh(const Mesh& mesh);
    // `worldPositions` replaces the mesh's own positions (already in world space).
    GlMesh& ForSkinned(int rendererId, const Mesh& mesh, std::span<const Vector3> worldPositions);
    int uploads() const { return uploads_; }
    void EndFrame(int frames = 300);

private:
    struct Entry {
        std::unique_ptr<GlMesh> mesh;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<int, Entry> meshes_;
    std::unordered_map<int, Entry> skinned_;
    std::uint64_t frame_ = 0;
    int uploads_ = 0;
};

}  // namespace engine::platform
