/*
 * Wires a vehicle's physical bike rig to a visual copy of it. Awake runs Assign, which chooses a
 * model, lets RigVisualModel::Assemble build it and stores the rigs that come back, and goes on to
 * LinkVisualControl only when that succeeded. The link step adds a PlayerVisualControl to the
 * physical root and fills its fields from parts looked up by name in both rigs. After that the
 * control does the work of each frame, and this component keeps a reference so that it can destroy
 * the control with itself.
 */
#include "src/riding/animation/AssignJackBikeLateUpdate.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/animation/PlayerVisualControl.h"
#include "src/riding/rig/RigNameMap.h"
#include "src/riding/rig/RigVisualModel.h"
#include "src/riding/rig/StickRig.h"

namespace mx {

namespace {

// A part the model or the vehicle lacks is logged and left unlinked: the control skips it.
engine::Transform* Part(const RigNameMap::Map& map, const std::string& name, const char* where) {
    engine::Transform* part = map.Find(name);
    if (part == nullptr) engine::Debug::LogError(std::string("Player rig: no bone \"") + name + "\" in the " + where);
    return part;
}

// A zero vector has no direction and dividing by its length would give NaN, so it becomes straight
// up; (0, 0, 2) becomes (0, 0, 1).
engine::Vector3 Normalised(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? v / length : engine::Vector3(0.0f, 1.0f, 0.0f);
}

}  // namespace

void AssignJackBikeLateUpdate::Awake() {
    Assign();
}

void AssignJackBikeLateUpdate::OnDestroy() {
    // The visual control lives on the physical vehicle: it goes with the model it drives.
    if (PlayerVisualControl* control = VisualControl.Get()) engine::Object::Destroy(control);
}

// A valid OverrideBikeId wins over BikeId. One past the end is logged and then falls through to
// the choice by BikeId, so a bad override does not by itself stop the build. With three models, 0
// to 2 are taken directly and 3 is logged. The override's result points into AssignMXModels, so
// the list must not change while it is in use.
const AssignJackBikeLateUpdate::AssignModel* AssignJackBikeLateUpdate::ChooseModel() const {
    if (OverrideBikeId >= 0) {
        if (static_cast<std::size_t>(OverrideBikeId) < AssignMXModels.size()) {
            return &AssignMXModels[static_cast<std::size_t>(OverrideBikeId)];
        }
        engine::Debug::LogError("Player rig: no model at position " + std::to_string(OverrideBikeId));
    }
    return AssignGostJackBikeLateUpdate::ChooseModel(AssignMXModels, BikeId);
}

bool AssignJackBikeLateUpdate::Assign() {
    const AssignModel* model = ChooseModel();
    if (model == nullptr || !model->Model) return false;
    RigVisualModel::Rigs rigs;
    const bool built = RigVisualModel::Assemble(*model->Model, model->Id, Visual.Get(), VisualMesh.Get(), _rigJack,
                                                _rigBike, PhysicalRigDepth, BikeInst, rigs);
    // The rigs are stored before the result is tested, so after a failed build these fields hold
    // whatever Assemble returned while VisualControl is still unset.
    RiderPhysicalRig = rigs.physicalJack;
    BikePhysicalRig = rigs.physicalBike;
    RiderVisualRig = rigs.visualJack;
    BikeVisualRig = rigs.visualBike;
    RiderStick = rigs.riderStick;
    BikeStick = rigs.bikeStick;
    // LinkVisualControl dereferences BikeInst and BikePhysicalRig without a test, so it may run
    // only after a successful build.
    if (!built) return false;
    LinkVisualControl();
    return true;
}

void AssignJackBikeLateUpdate::LinkVisualControl() {
    engine::Transform* physicalRoot = Visual.Get();
    const RigNameMap::Map physical = RigNameMap::Build(BikePhysicalRig.Get());
    const RigNameMap::Map visual = RigNameMap::Build(BikeVisualRig.Get());
    auto* control = physicalRoot->gameObject()->AddComponent<PlayerVisualControl>();
    VisualControl = control;
    control->VisualRoot = BikeInst->transform();
    // The model is the vehicle's own template: each visual part repeats its physical part's local pose.
    const auto physicalPart = [&physical](const std::string& name) { return Part(physical, name, "vehicle"); };
    const auto visualPart = [&visual](const std::string& name) { return Part(visual, name, "visual model"); };
    // With zero base angles and a spin about z, the control gives the visual wheel the physical
    // wheel's local z angle unchanged.
    control->FrontPhysicsWheel = physicalPart(FrontWheelName);
    control->FrontVisualWheel = visualPart(FrontWheelName);
    control->FrontWheelBaseEulers = engine::Vector3(0.0f);
    control->FrontWheelSpin = {0.0f, 0.0f, 1.0f};
    control->RearPhysicsWheel = physicalPart(RearWheelName);
    control->RearVisualWheel = visualPart(RearWheelName);
    control->RearWheelBaseEulers = engine::Vector3(0.0f);
    control->RearWheelSpin = {0.0f, 0.0f, 1.0f};
    if (engine::Transform* fork = physicalPart(RearSuspensionName)) {
        if (auto* hinge = fork->gameObject()->GetComponent<engine::HingeJoint>()) {
            control->RearSusJoint = hinge;
            control->RearSusAxis = Normalised(hinge->axis());
            control->RearSuspAngleOffset = 0.0f;
            // The control computes (RearSuspAngleOffset - angle) * RearSusMult, so an offset of 0
            // and a factor of -1 give back the plain hinge angle: at 10 degrees, (0 - 10) * -1 =
            // 10 about the axis, added to StartRearEulers.
            control->RearSusMult = -1.0f;  // the hinge reads the swing arm's own turn, not the bike's
        }
    }
    if (engine::Transform* visualFork = visualPart(RearSuspensionName)) {
        control->RearVisualSuspension = visualFork;
        control->StartRearEulers = visualFork->localEulerAngles();
    }
    engine::Transform* frontFork = physicalPart(FrontSuspensionName);
    engine::Transform* visualFrontFork = visualPart(FrontSuspensionName);
    // Both forks are needed, since the rest position comes from the visual one and the joint from
    // the physical one.
    if (frontFork != nullptr && visualFrontFork != nullptr) {
        if (auto* slider = frontFork->gameObject()->GetComponent<engine::ConfigurableJoint>()) {
            // The fork slides along the joint's axis: its position seen from the bike gives the travel.
            const engine::Vector3 axis = Normalised(slider->axis());
            const engine::Vector3 rest = visualFrontFork->localPosition();
            control->FrontSusJoint = slider;
            control->FrontVisualSuspension = visualFrontFork;
            control->FrontStartSusPos = rest;
            control->FrontSusReadAxis = axis;
            control->FrontSusDirection = axis;
            control->FrontSusReadFromConnected = true;
            control->FrontSuspPosMult = -1.0f;
            // Cancels the fork's rest position along the axis, so that travel starts at zero. With
            // axis (0, 1, 0) and a rest y of 0.5 the offset is -0.5; when the fork reads 0.6 from
            // the bike, the control gets -0.5 - 0.6 * -1 = 0.1 and moves the visual fork that far
            // from rest.
            control->FrontSuspPosOffset = -(rest.x * axis.x + rest.y * axis.y + rest.z * axis.z);
        }
    }
    engine::Transform* hips = physicalPart(HipsName);
    control->HipPhysical = hips;
    control->HipVisual = visualPart(HipsName);
    control->HipsTurnWithPhysical = true;
    // The bike may hold several configurable joints; the one wanted is connected to the body on
    // the hips object. If more than one matches, the last wins. Without a match the control never
    // follows the hips, because it tests HipJoint first.
    for (auto* joint : BikePhysicalRig->gameObject()->GetComponents<engine::ConfigurableJoint>()) {
        const engine::Rigidbody* held = joint->connectedBody();
        if (held != nullptr && hips != nullptr && held->gameObject() == hips->gameObject()) control->HipJoint = joint;
    }
    // No lean offset: this model's hips are the physical hips, which the lean already moves.
    if (!control->HipJoint)
        engine::Debug::LogError("Player rig: no hips joint on " + BikePhysicalRig->gameObject()->name());
}

}  // namespace mx
