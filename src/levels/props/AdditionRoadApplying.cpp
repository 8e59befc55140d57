/*
 * Stores the meshes before switching the road off and on, because RoadVertexPreprocess::OnEnable
 * returns early while it has none.
 */
#include "src/levels/props/AdditionRoadApplying.h"

#include "engine/core/GameObject.h"

namespace mx {

void AdditionRoadApplying::Start() {
    RoadVertexPreprocess* road = roadVertexPreprocess.Get();
    if (road == nullptr) return;
    road->savedAdditionalData = readyAdditionalData;
    engine::GameObject* go = road->gameObject();
    go->SetActive(false);
    go->SetActive(true);
}

}  // namespace mx
