#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace engine {

// An extra per-vertex stream: texture coordinate channel 1..7 with 2 or 4 components per
// vertex (the road's extra vertex data rides in these), vertex after vertex.
struct MeshStream {
    std::uint32_t channel = 1;
    std::uint32_t components = 4;
    std::vector<float> values;  // components * vertexCount
};

// Triangle mesh contents as a bundle stores them; the element types are the engine
// mesh's own so decoded arrays move into a Mesh without another copy.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<std::int32_t> triangles;  // three indices per triangle
    std::vector<MeshStream> streams;

    std::size_t vertexCount() const { return positions.size(); }
};

}  // namespace engine
