#pragma once
// The root of a road object: its chunks' extra vertex data (distance from the road's mid-line, height
// of the surface above the vertex, change of the surface one edge step away) handed to each chunk's
// renderer whenever the root is enabled. The data is measured when the track is authored (the track
// tool writes one mesh per chunk); the depth samples are kept for that authoring step only.
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace mx {

class RoadVertexPreprocess : public engine::MonoBehaviour {
public:
    RoadVertexPreprocess() = default;
    RoadVertexPreprocess(const RoadVertexPreprocess&) = default;

    float heightTreshold = -3.0f;
    float raycastHeight = 10.0f;
    float raycastOffset = 0.1f;
    float edgeDetectOffset = 4.0f;
    int depthMapSize = 8000;
    engine::Bounds roadBound;
    std::vector<float> depthMap;
    std::vector<engine::Vector3> normalMap;
    // One extra-data mesh per road chunk, in chunk order.
    std::vector<std::shared_ptr<engine::Mesh>> savedAdditionalData;

    std::vector<engine::Ref<engine::Transform>> roadChunks;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;

    // Every active transform under the root but the root, in hierarchy order; the renderers and
    // filters of those that carry both.
    void FindMeshes();

    void OnEnable() override;
};

}  // namespace mx
