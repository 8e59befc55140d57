#pragma once

namespace mx {

// Registers the riding components for data templates (and the physics and animation components
// they sit with). Call once; registering again is harmless. Fields use the components' member names;
// references are object paths below the template root ("Bike/RearFork/RearWheel"); layer masks are
// a number or a list of layer names.
//  CoreMX: "AI", "LeanSpeed", "AccelerationEffectVector", "StoppieEffectPoint", "StoppieDirection",
//    "RearFork", "FrontWheel", "RearWheel", "_ground", "_crash", "_animation", "_wheellie", "_moveAbility".
//  GroundMXController: "GroundMask", "CrashLayers" [names], "frontWheel", "rearWheel".
//  WheelMXTrigger: "_isTriggerCollision", "GroundMask".
//  WheelsMXController: "RBForward", "RBBack", "ForwardMaxTorque", "BackMaxTorque".
//  CrashMXController: "UnparentTo", "Animator", "JointsToDisconnect" [paths], "HingeJointsToDisconnect"
//    [paths], "_checkGroundLayerMask".
//  OverlapArea: "CastLayerMask", "CrashLayers", "CastRadius".
//  OverlapAreaController: "CastLayerMask", "CrashLayers", "ICore"; OverlapAreaChild: "controller",
//    "CastRadius", "isEnableOnlyInTrick".
//  RespawnPoint: "_lengthObject", "_respawnToLeft", "_zoneMesh". FoamPitTrigger: "Particle",
//    "TriggerLayers", "FoamDrag". DropVehicleToSide: "Vehicle", "torque". CrashCollider, CrashCube.
//  WheelieMXAbility, MoveMXAbility: their core link ("_core").
void RegisterRidingComponentTypes();

}  // namespace mx
