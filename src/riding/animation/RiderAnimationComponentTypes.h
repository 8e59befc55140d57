#pragma once

namespace mx {

// Registers the rider animation and IK components for data templates, with the riding and ability
// types and the animator's state behaviour TrickBehaviour. Fields use the member names; references
// are object paths below the template root.
//  AnimationMXController: "Core", "Animator", "Lean", "IKLeanController", "LeftHandIk", "RightHandIk",
//    "ControllerAsset" (a resources text asset), the three blend rates.
//  AnimationMXEventHandler: "Core", "Ghost", "GhostController".
//  AnimationEventCatcher, AnimationEventHandler: no fields.
//  LimbexFabric: "ChainLength", "Target", "Pole", "Iterations", "Delta", "SnapBackStrength", "StartLineWeight".
//  LimbIKController: "Target", "BendGoal".
//  LookAtIKController: "lookAt" (a LookAtIK), "target".
//  GenericIK: "Root", "Mid", "End", "EndIK", "MidIK".
void RegisterRiderAnimationComponentTypes();

}  // namespace mx
