#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the MeshFilter's mesh of its object, with optional extra vertex streams.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    std::shared_ptr<Mesh> additionalVertexStreams() const { return streams_; }
    void set_additionalVertexStreams(std::shared_ptr<Mesh> m) { streams_ = std::move(m); }
    Bounds bounds() const override;

private:
    std::shared_ptr<Mesh> streams_;
};

}  // namespace engine
