#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Mesh.h"

namespace mx {

// On a road chunk: hands the chunk's extra vertex data to its renderer, drawn with the renderer's own
// mesh.
class AdditionalRoadData : public engine::MonoBehaviour {
public:
    AdditionalRoadData() = default;
    AdditionalRoadData(const AdditionalRoadData&) = default;

    void ApplyRoadData(std::shared_ptr<engine::Mesh> mesh);
};

}  // namespace mx
