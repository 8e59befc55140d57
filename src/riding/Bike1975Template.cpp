/*
 * Supplies the complete description of one bike and its rider as JSON text: a tree of named
 * objects with their layers, positions, components and field values. Components refer to others by
 * path from the root's children, such as "Bike/RearFork/RearWheel", so renaming or moving an
 * object means changing the paths that run through it. The bike's bodies hang together by joints:
 * the forks on the frame, the wheels on the forks and the physical hips on the frame. The ragdoll
 * below the hips has its own bodies and joints, all kinematic at the start.
 */
#include "src/riding/Bike1975Template.h"

namespace mx {

// Layers: 9 bike parts and the physical hips, 10 the ragdoll (see RidingLayers). Constraints 56 keep
// a body in the x/y plane (position z, rotation x and y frozen); the crash clears them.
// Suspension springs and dampers match the tuning defaults the setup components write at start, so a
// vehicle rides the same with or without a tuning file.
std::string_view Bike1975Template::Json() {
    // Positions are relative to the parent. The wheels come out at x -0.70 and 0.72 and both at y
    // -0.44 from the frame; with the frame at 0.78 and a radius of 0.34 they just touch height 0,
    // so a change to one of these numbers lifts or sinks the bike. StoppieEffectPoint repeats the
    // front wheel's place and the frame's joint anchor repeats that of the hips; they must move
    // together. The wheels' trigger spheres reach 0.03 beyond the solid ones. Left and right limbs
    // differ only in name, paths and the sign of z, so edit them in pairs.
    static constexpr std::string_view kJson = R"json(
{
  "name": "Rider_1975",
  "children": [
    {
      "name": "Bike", "layer": 9, "position": [0, 0.78, 0],
      "components": [
        {"type": "Rigidbody", "fields": {"mass": 12, "constraints": 56}},
        {"type": "BoxCollider", "fields": {"center": [0, 0.02, 0], "size": [1.0, 0.3, 0.25]}},
        {"type": "CoreMX", "fields": {
          "AccelerationEffectVector": "Bike/AccelerationEffectVector",
          "StoppieEffectPoint": "Bike/StoppieEffectPoint",
          "StoppieDirection": "Bike/StoppieDirection",
          "RearFork": "Bike/RearFork",
          "FrontWheel": "Bike/FrontFork/FrontWheel",
          "RearWheel": "Bike/RearFork/RearWheel",
          "_wheellie": "Bike", "_moveAbility": "Bike"}},
        {"type": "GroundMXController", "fields": {
          "CrashLayers": ["Ground"],
          "frontWheel": "Bike/FrontFork/FrontWheel",
          "rearWheel": "Bike/RearFork/RearWheel"}},
        {"type": "WheelsMXController", "fields": {
          "RBForward": "Bike/FrontFork/FrontWheel", "RBBack": "Bike/RearFork/RearWheel",
          "ForwardMaxTorque": 60, "BackMaxTorque": 60}},
        {"type": "CrashMXController", "fields": {
          "UnparentTo": ".",
          "Animator": "Bike/Rider/PhysicsHips/Ragdoll",
          "JointsToDisconnect": [{"path": "Bike", "component": "ConfigurableJoint"}],
          "_checkGroundLayerMask": ["Ground"]}},
        {"type": "MoveMXAbility", "fields": {}},
        {"type": "WheelieMXAbility", "fields": {}},
        {"type": "AnimationMXController", "fields": {}},
        {"type": "ConfigurableJoint", "fields": {
          "connectedBody": "Bike/Rider/PhysicsHips",
          "anchor": [-0.25, 0.32, 0], "axis": [0, 0, 1], "secondaryAxis": [0, 1, 0],
          "xMotion": "Locked", "yMotion": "Limited", "zMotion": "Limited",
          "angularXMotion": "Locked", "angularYMotion": "Locked", "angularZMotion": "Locked",
          "linearLimit": {"limit": 0.3},
          "yDrive": {"positionSpring": 3000, "positionDamper": 150},
          "zDrive": {"positionSpring": 3000, "positionDamper": 150}}}
      ],
      "children": [
        {"name": "AccelerationEffectVector", "position": [0.5, 0, 0]},
        {"name": "StoppieEffectPoint", "position": [0.72, -0.44, 0]},
        {"name": "StoppieDirection", "position": [-0.2, 0.6, 0]},
        {
          "name": "RearFork", "layer": 9, "position": [-0.12, -0.22, 0],
          "components": [
            {"type": "Rigidbody", "fields": {"mass": 1, "constraints": 56, "inertiaTensor": [0.6, 0.6, 0.6]}},
            {"type": "BoxCollider", "fields": {"center": [-0.29, -0.11, 0], "size": [0.5, 0.08, 0.12]}},
            {"type": "HingeJoint", "fields": {
              "connectedBody": "Bike", "anchor": [0, 0, 0], "axis": [0, 0, 1],
              "useSpring": true, "spring": {"spring": 330, "damper": 28, "targetPosition": 0},
              "useLimits": true, "limits": {"min": -35, "max": 35}}}
          ],
          "children": [
            {
              "name": "RearWheel", "layer": 9, "position": [-0.58, -0.22, 0],
              "components": [
                {"type": "Rigidbody", "fields": {"mass": 1.5, "constraints": 56}},
                {"type": "SphereCollider", "fields": {"radius": 0.34,
                  "material": {"dynamicFriction": 1.17, "staticFriction": 1.17}}},
                {"type": "SphereCollider", "fields": {"radius": 0.37, "isTrigger": true}},
                {"type": "HingeJoint", "fields": {"connectedBody": "Bike/RearFork", "axis": [0, 0, 1]}},
                {"type": "WheelMXTrigger", "fields": {"_isTriggerCollision": true}}
              ]
            }
          ]
        },
        {
          "name": "FrontFork", "layer": 9, "position": [0.62, -0.2, 0],
          "components": [
            {"type": "Rigidbody", "fields": {"mass": 2, "constraints": 56}},
            {"type": "BoxCollider", "fields": {"size": [0.06, 0.4, 0.1]}},
            {"type": "ConfigurableJoint", "fields": {
              "connectedBody": "Bike",
              "axis": [0.349, -0.937, 0], "secondaryAxis": [0.937, 0.349, 0],
              "xMotion": "Limited", "yMotion": "Locked", "zMotion": "Locked",
              "angularXMotion": "Locked", "angularYMotion": "Locked", "angularZMotion": "Locked",
              "linearLimit": {"limit": 0},
              "linearLimitSpring": {"spring": 785, "damper": 75}}}
          ],
          "children": [
            {
              "name": "FrontWheel", "layer": 9, "position": [0.1, -0.24, 0],
              "components": [
                {"type": "Rigidbody", "fields": {"mass": 1.5, "constraints": 56}},
                {"type": "SphereCollider", "fields": {"radius": 0.34,
                  "material": {"dynamicFriction": 1.0, "staticFriction": 1.0}}},
                {"type": "SphereCollider", "fields": {"radius": 0.37, "isTrigger": true}},
                {"type": "HingeJoint", "fields": {"connectedBody": "Bike/FrontFork", "axis": [0, 0, 1]}},
                {"type": "WheelMXTrigger", "fields": {"_isTriggerCollision": true}}
              ]
            }
          ]
        },
        {
          "name": "Rider",
          "children": [
            {
              "name": "PhysicsHips", "layer": 9, "position": [-0.25, 0.32, 0],
              "components": [
                {"type": "Rigidbody", "fields": {"mass": 6, "constraints": 56}},
                {"type": "CapsuleCollider", "fields": {"radius": 0.12, "height": 0.35}}
              ],
              "children": [
                {
                  "name": "Ragdoll",
                  "components": [{"type": "Animator", "fields": {}}],
                  "children": [
                    {
                      "name": "Pelvis", "layer": 10,
                      "components": [
                        {"type": "Rigidbody", "fields": {"mass": 3, "isKinematic": true}},
                        {"type": "CapsuleCollider", "fields": {"radius": 0.13, "height": 0.36, "direction": 2}}
                      ],
                      "children": [
                        {
                          "name": "Torso", "layer": 10, "position": [0.1, 0.32, 0],
                          "components": [
                            {"type": "Rigidbody", "fields": {"mass": 4, "isKinematic": true}},
                            {"type": "CapsuleCollider", "fields": {"radius": 0.14, "height": 0.5}},
                            {"type": "CharacterJoint", "fields": {
                              "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis",
                              "anchor": [0, -0.22, 0], "axis": [0, 1, 0], "swingAxis": [0, 0, 1],
                              "lowTwistLimit": {"limit": -20}, "highTwistLimit": {"limit": 20},
                              "swing1Limit": {"limit": 40}, "swing2Limit": {"limit": 20}}}
                          ],
                          "children": [
                            {
                              "name": "Head", "layer": 10, "position": [0.06, 0.38, 0],
                              "components": [
                                {"type": "Rigidbody", "fields": {"mass": 1.5, "isKinematic": true}},
                                {"type": "SphereCollider", "fields": {"radius": 0.12}},
                                {"type": "CharacterJoint", "fields": {
                                  "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis/Torso",
                                  "anchor": [0, -0.12, 0], "axis": [0, 1, 0], "swingAxis": [0, 0, 1],
                                  "lowTwistLimit": {"limit": -30}, "highTwistLimit": {"limit": 30},
                                  "swing1Limit": {"limit": 30}, "swing2Limit": {"limit": 20}}},
                                {"type": "OverlapArea", "fields": {"CrashLayers": ["Ground"], "CastRadius": 0.16}}
                              ]
                            },
                            {
                              "name": "UpperArm_L", "layer": 10, "position": [0.1, 0.18, 0.18],
                              "components": [
                                {"type": "Rigidbody", "fields": {"mass": 0.8, "isKinematic": true}},
                                {"type": "CapsuleCollider", "fields": {"radius": 0.05, "height": 0.3, "direction": 0}},
                                {"type": "CharacterJoint", "fields": {
                                  "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis/Torso",
                                  "anchor": [-0.12, 0, 0], "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                                  "lowTwistLimit": {"limit": -30}, "highTwistLimit": {"limit": 30},
                                  "swing1Limit": {"limit": 70}, "swing2Limit": {"limit": 40}}}
                              ],
                              "children": [
                                {
                                  "name": "LowerArm_L", "layer": 10, "position": [0.24, -0.06, 0],
                                  "components": [
                                    {"type": "Rigidbody", "fields": {"mass": 0.6, "isKinematic": true}},
                                    {"type": "CapsuleCollider", "fields": {"radius": 0.045, "height": 0.3, "direction": 0}},
                                    {"type": "CharacterJoint", "fields": {
                                      "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis/Torso/UpperArm_L",
                                      "anchor": [-0.12, 0, 0], "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                                      "lowTwistLimit": {"limit": -10}, "highTwistLimit": {"limit": 10},
                                      "swing1Limit": {"limit": 60}, "swing2Limit": {"limit": 10}}}
                                  ]
                                }
                              ]
                            },
                            {
                              "name": "UpperArm_R", "layer": 10, "position": [0.1, 0.18, -0.18],
                              "components": [
                                {"type": "Rigidbody", "fields": {"mass": 0.8, "isKinematic": true}},
                                {"type": "CapsuleCollider", "fields": {"radius": 0.05, "height": 0.3, "direction": 0}},
                                {"type": "CharacterJoint", "fields": {
                                  "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis/Torso",
                                  "anchor": [-0.12, 0, 0], "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                                  "lowTwistLimit": {"limit": -30}, "highTwistLimit": {"limit": 30},
                                  "swing1Limit": {"limit": 70}, "swing2Limit": {"limit": 40}}}
                              ],
                              "children": [
                                {
                                  "name": "LowerArm_R", "layer": 10, "position": [0.24, -0.06, 0],
                                  "components": [
                                    {"type": "Rigidbody", "fields": {"mass": 0.6, "isKinematic": true}},
                                    {"type": "CapsuleCollider", "fields": {"radius": 0.045, "height": 0.3, "direction": 0}},
                                    {"type": "CharacterJoint", "fields": {
                                      "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis/Torso/UpperArm_R",
                                      "anchor": [-0.12, 0, 0], "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                                      "lowTwistLimit": {"limit": -10}, "highTwistLimit": {"limit": 10},
                                      "swing1Limit": {"limit": 60}, "swing2Limit": {"limit": 10}}}
                                  ]
                                }
                              ]
                            }
                          ]
                        },
                        {
                          "name": "Thigh_L", "layer": 10, "position": [0.17, -0.1, 0.12],
                          "components": [
                            {"type": "Rigidbody", "fields": {"mass": 1.5, "isKinematic": true}},
                            {"type": "CapsuleCollider", "fields": {"radius": 0.07, "height": 0.4, "direction": 0}},
                            {"type": "CharacterJoint", "fields": {
                              "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis",
                              "anchor": [-0.17, 0.1, 0], "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                              "lowTwistLimit": {"limit": -20}, "highTwistLimit": {"limit": 20},
                              "swing1Limit": {"limit": 80}, "swing2Limit": {"limit": 30}}}
                          ],
                          "children": [
                            {
                              "name": "Shin_L", "layer": 10, "position": [0.11, -0.28, 0],
                              "components": [
                                {"type": "Rigidbody", "fields": {"mass": 1.0, "isKinematic": true}},
                                {"type": "CapsuleCollider", "fields": {"radius": 0.055, "height": 0.42}},
                                {"type": "CharacterJoint", "fields": {
                                  "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis/Thigh_L",
                                  "anchor": [0.07, 0.18, 0], "axis": [0, 1, 0], "swingAxis": [0, 0, 1],
                                  "lowTwistLimit": {"limit": -10}, "highTwistLimit": {"limit": 10},
                                  "swing1Limit": {"limit": 70}, "swing2Limit": {"limit": 10}}}
                              ]
                            }
                          ]
                        },
                        {
                          "name": "Thigh_R", "layer": 10, "position": [0.17, -0.1, -0.12],
                          "components": [
                            {"type": "Rigidbody", "fields": {"mass": 1.5, "isKinematic": true}},
                            {"type": "CapsuleCollider", "fields": {"radius": 0.07, "height": 0.4, "direction": 0}},
                            {"type": "CharacterJoint", "fields": {
                              "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis",
                              "anchor": [-0.17, 0.1, 0], "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                              "lowTwistLimit": {"limit": -20}, "highTwistLimit": {"limit": 20},
                              "swing1Limit": {"limit": 80}, "swing2Limit": {"limit": 30}}}
                          ],
                          "children": [
                            {
                              "name": "Shin_R", "layer": 10, "position": [0.11, -0.28, 0],
                              "components": [
                                {"type": "Rigidbody", "fields": {"mass": 1.0, "isKinematic": true}},
                                {"type": "CapsuleCollider", "fields": {"radius": 0.055, "height": 0.42}},
                                {"type": "CharacterJoint", "fields": {
                                  "connectedBody": "Bike/Rider/PhysicsHips/Ragdoll/Pelvis/Thigh_R",
                                  "anchor": [0.07, 0.18, 0], "axis": [0, 1, 0], "swingAxis": [0, 0, 1],
                                  "lowTwistLimit": {"limit": -10}, "highTwistLimit": {"limit": 10},
                                  "swing1Limit": {"limit": 70}, "swing2Limit": {"limit": 10}}}
                              ]
                            }
                          ]
                        }
                      ]
                    }
                  ]
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
)json";
    // The view points at a string literal, which lives as long as the program, so callers may keep
    // it and no text is copied. The text starts and ends with a line break, which JSON allows as
    // white space. JSON has no comments, so notes on its values have to stay outside the literal.
    return kJson;
}

}  // namespace mx
