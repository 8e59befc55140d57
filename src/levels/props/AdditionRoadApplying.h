#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "src/levels/props/RoadVertexPreprocess.h"

namespace mx {

// Gives a placed road its ready extra vertex data at start and re-enables the road root so the data
// reaches the chunks' renderers.
class AdditionRoadApplying : public engine::MonoBehaviour {
public:
    AdditionRoadApplying() = default;
    AdditionRoadApplying(const AdditionRoadApplying&) = default;

    engine::Ref<RoadVertexPreprocess> roadVertexPreprocess;
    std::vector<std::shared_ptr<engine::Mesh>> readyAdditionalData;

    void Start() override;
};

}  // namespace mx
