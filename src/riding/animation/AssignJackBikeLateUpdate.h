#pragma once
// The player's visual rig: the model of the spawned bike instantiated under VisualMesh (the bike's rider
// template, shown only, built like a ghost's), a StickRig on it for the rider and for the bike, and a
// PlayerVisualControl on the physical vehicle that turns the visual wheels, moves the visual suspension and
// blends the visual hips after each frame. Built once when it wakes; the level builds a new one with each
// spawned vehicle.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/rig/AssignGostJackBikeLateUpdate.h"

namespace mx {

class PlayerVisualControl;
class StickRig;

class AssignJackBikeLateUpdate final : public engine::MonoBehaviour {
public:
    using AssignModel = AssignGostJackBikeLateUpdate::AssignModel;

    AssignJackBikeLateUpdate() = default;
    AssignJackBikeLateUpdate(const AssignJackBikeLateUpdate&) = default;

    // Rig and part names of the rider template that serves as the model.
    std::string _rigJack = "Pelvis";
    std::string _rigBike = "Bike";
    std::string FrontWheelName = "FrontWheel";
    std::string RearWheelName = "RearWheel";
    std::string FrontSuspensionName = "FrontFork";
    std::string RearSuspensionName = "RearFork";
    std::string HipsName = "PhysicsHips";
    // The spawned vehicle is a root object: its bike rig sits right below Visual.
    int PhysicalRigDepth = 1;

    engine::Ref<engine::Transform> Visual;      // root of the physical rig
    engine::Ref<engine::Transform> VisualMesh;  // parent of the visual model
    std::vector<AssignModel> AssignMXModels;
    std::string BikeId;       // the spawned bike
    int OverrideBikeId = -1;  // a position in AssignMXModels, or none

    engine::Ref<engine::GameObject> BikeInst;
    engine::Ref<engine::Transform> RiderPhysicalRig, BikePhysicalRig, RiderVisualRig, BikeVisualRig;
    engine::Ref<StickRig> RiderStick, BikeStick;
    engine::Ref<PlayerVisualControl> VisualControl;

    static std::vector<AssignModel> RiderTemplateModels(const std::vector<std::string>& bikeIds) {
        return AssignGostJackBikeLateUpdate::RiderTemplateModels(bikeIds);
    }

    void Awake() override;
    void OnDestroy() override;
    // False (logged) when there is no model or a rig is missing.
    bool Assign();

private:
    const AssignModel* ChooseModel() const;
    void LinkVisualControl();
};

}  // namespace mx
