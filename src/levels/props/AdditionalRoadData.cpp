/*
 * Passes the mesh to the MeshRenderer on the same object; without a renderer the call does
 * nothing.
 */
#include "src/levels/props/AdditionalRoadData.h"

#include "engine/render/MeshRenderer.h"

namespace mx {

void AdditionalRoadData::ApplyRoadData(std::shared_ptr<engine::Mesh> mesh) {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->set_additionalVertexStreams(std::move(mesh));
}

}  // namespace mx
