#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A named per-vertex stream beyond the standard ones (the road's extra vertex data, for
// instance): `components` floats per vertex, vertex after vertex.
struct MeshStream {
    std::string name;
    std::uint32_t components = 1;  // 1..4
    std::vector<float> values;     // components * vertexCount
};

// Triangle mesh contents. Optional arrays are empty or hold one entry per position.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;  // three indices per triangle
    std::vector<MeshStream> streams;

    std::size_t vertexCount() const { return positions.size(); }
};

}  // namespace engine
