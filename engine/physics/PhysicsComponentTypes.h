#pragma once

namespace engine {

// Registers the physics components for data templates (call once). Fields use the property names:
//  Rigidbody: "mass", "drag", "angularDrag", "useGravity", "isKinematic", "detectCollisions",
//    "constraints" (flag bits), "interpolation", "collisionDetectionMode", "maxAngularVelocity",
//    "maxDepenetrationVelocity", "sleepThreshold", "centerOfMass" [x,y,z], "inertiaTensor" [x,y,z].
//  Every collider: "isTrigger", "contactOffset", "material" (asset name, or an inline object with
//    "dynamicFriction", "staticFriction", "bounciness", "frictionCombine", "bounceCombine").
//  SphereCollider "center", "radius"; BoxCollider "center", "size"; CapsuleCollider "center", "radius",
//    "height", "direction"; MeshCollider "sharedMesh" (asset name: a CollisionMesh or a Mesh), "convex".
//  Every joint: "connectedBody" (reference), "anchor", "connectedAnchor", "autoConfigureConnectedAnchor",
//    "axis", "breakForce", "breakTorque" (a number or "Infinity"), "enableCollision",
//    "enablePreprocessing", "massScale", "connectedMassScale".
//  HingeJoint: "useSpring", "spring" {spring, damper, targetPosition}, "useMotor", "motor"
//    {targetVelocity, force, freeSpin}, "useLimits", "limits" {min, max, bounciness, bounceMinVelocity,
//    contactDistance}.
//  ConfigurableJoint: "secondaryAxis", "xMotion".."angularZMotion" (0 Locked, 1 Limited, 2 Free, or the
//    name), "linearLimit", "lowAngularXLimit", "highAngularXLimit", "angularYLimit", "angularZLimit"
//    {limit, bounciness, contactDistance}, "linearLimitSpring", "angularXLimitSpring",
//    "angularYZLimitSpring" {spring, damper}, "targetPosition", "targetVelocity", "xDrive", "yDrive",
//    "zDrive", "angularXDrive", "angularYZDrive", "slerpDrive" {positionSpring, positionDamper,
//    maximumForce}, "targetRotation" [x,y,z,w], "targetAngularVelocity", "rotationDriveMode",
//    "configuredInWorldSpace".
//  CharacterJoint: "swingAxis", "lowTwistLimit", "highTwistLimit", "swing1Limit", "swing2Limit",
//    "twistLimitSpring", "swingLimitSpring", "enableProjection".
// Values of the wrong type keep the component's current value.
void RegisterPhysicsComponentTypes();

}  // namespace engine
