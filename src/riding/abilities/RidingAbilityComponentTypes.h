#pragma once

namespace mx {

// Registers the riding abilities, setups, lean and look components for data templates (registering
// again is harmless). Fields use the components' member names; references are object paths below the
// template root, or {"path", "component", "index"} for one component among several.
//  SetupMXPlayerMouldset: "_rigidbodies" [paths], "_hipsJoint".
//  MXFrontJointSetup, MXRearJointSetup, LeanOldSetup, BrakeMXAbility, StoppieMXAbility, FlipMXAbility,
//    StraightJumpMXAbility, AccelBikeEffector, BrakeBikeEffector: "_core"; StraightJumpMXAbility also "_minAirTime",
//    "_startMute".
//  LeanOld: "PhysicsHipsJoint", "LeanForwardTargetPosition", "LeanBackwardTargetPosition",
//    "LeanMiddleTargetPosition" [x,y,z], "ground_controller", "RearWheelCollider" (a collider reference),
//    "LeanBackFriction", "NeutralFriction", "LeanForwardFriction", "frictionFactor",
//    "VisualLeanBackOffset", "VisualLeanForwOffset", "VisualLeanIdleOffset", "LeanSpeed",
//    "PhysicsRootBody", "IkLeanController", "LookObjTarget", "VisualOffsetSmooth".
//  Lean: "PhysicsHipsJoint", the three targets, "FollowJointSpped", "LeanSpeed", "PhysicsRootBody".
//  LookObjTarget: "Body" (a path), "MinLookAngle", "MaxLookAngle", "LookBlendSpeed".
//  CoreMXSetup, GhostAnimationController: no fields.
//  IKLeanController: "LeanIKSmooth", "FootsSmoothStand", "FootsSmoothUp", the targets and hints "IKLHand",
//    "IKRHand", "IKLFoot", "IKRFoot", "IKLElbow", "IKRElbow", "IKLKnee", "IKRKnee", the poses "Idle", "Forward",
//    "Back", "Stand" ({"LHandPos": [x, y, z], "LHandRot": [Euler degrees], ...}), "IdleStand".
void RegisterRidingAbilityComponentTypes();

}  // namespace mx
