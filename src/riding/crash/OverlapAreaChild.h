#pragma once
// One crash sensor sphere of a vehicle's sensor group: each physics step while enabled it tests its
// sphere against the group's crash layers and reports its first overlap to the group.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class OverlapAreaController;

class OverlapAreaChild : public engine::MonoBehaviour {
public:
    OverlapAreaChild() = default;
    OverlapAreaChild(const OverlapAreaChild&) = default;

    void Awake() override;
    void FixedUpdate() override;

    bool Overlaped = false;
    engine::Ref<OverlapAreaController> controller;
    float CastRadius = 0.1f;
    bool isEnableOnlyInTrick = false;
    bool isShowGizmo = false;
};

}  // namespace mx
