#pragma once
// Keeps a visual rig on a physical one: after every frame (in the rig view pass, once the IK has posed the
// physical rig) each visual bone whose name the physical rig has takes that bone's world position and
// rotation (its scale matched through its parent), and the visual rig's parent takes the pose of the
// physical rig's parent. Without both rigs it disables itself.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/rig/RigNameMap.h"
#include "src/riding/rig/RigViewPass.h"

namespace mx {

class StickRig final : public engine::MonoBehaviour, public IRigView {
public:
    StickRig() = default;
    StickRig(const StickRig&) = default;

    engine::Ref<engine::Transform> PhysicalRig;
    engine::Ref<engine::Transform> VisualRig;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateRigView() override { UpdateView(); }
    // Only while both rigs are active in the scene.
    void UpdateView();

    const RigNameMap::Map& PhysicalGO() const { return _physicalGO; }
    const RigNameMap::Map& VisualGO() const { return _visualGO; }

private:
    RigNameMap::Map _physicalGO;
    RigNameMap::Map _visualGO;
};

}  // namespace mx
