#include "src/riding/abilities/Bike1975Abilities.h"

namespace mx {

// The hips joint sits on the bike's body with the hips as its connected body; in its frame y is up
// and z points back, so the lean targets move the hips up and back (lean back) or down and forward.
std::string_view Bike1975Abilities::Json() {
    static constexpr std::string_view kJson = R"json(
{
  "patches": [
    {
      "path": ".",
      "components": [
        {"type": "SetupMXPlayerMouldset", "fields": {
          "_rigidbodies": ["Bike", "Bike/RearFork", "Bike/RearFork/RearWheel", "Bike/FrontFork",
                           "Bike/FrontFork/FrontWheel"],
          "_hipsJoint": "Bike"}},
        {"type": "LeanOld", "fields": {
          "PhysicsHipsJoint": "Bike",
          "LeanForwardTargetPosition": [0, -0.2, -0.2],
          "LeanBackwardTargetPosition": [0, 0.2, 0.2],
          "LeanMiddleTargetPosition": [0, 0, 0],
          "RearWheelCollider": {"path": "Bike/RearFork/RearWheel", "component": "SphereCollider", "index": 0},
          "VisualLeanBackOffset": [-0.1, 0.06, 0.06],
          "VisualLeanForwOffset": [0.1, -0.04, 0.04],
          "VisualLeanIdleOffset": [0, 0, 0],
          "LeanSpeed": 5,
          "PhysicsRootBody": "Bike",
          "IkLeanController": "Bike/Rider/IKLean",
          "LookObjTarget": "Bike/Rider/LookTarget"}},
        {"type": "LeanOldSetup", "fields": {"_core": "Bike"}}
      ]
    },
    {
      "path": "Bike",
      "components": [
        {"type": "CoreMXSetup", "fields": {}},
        {"type": "BrakeMXAbility", "fields": {}},
        {"type": "StoppieMXAbility", "fields": {}},
        {"type": "FlipMXAbility", "fields": {}},
        {"type": "StraightJumpMXAbility", "fields": {}}
      ]
    },
    {"path": "Bike/FrontFork", "components": [{"type": "MXFrontJointSetup", "fields": {"_core": "Bike"}}]},
    {"path": "Bike/RearFork", "components": [{"type": "MXRearJointSetup", "fields": {"_core": "Bike"}}]},
    {
      "path": "Bike/Rider",
      "children": [
        {"name": "IKLean", "components": [{"type": "IKLeanController", "fields": {}}]},
        {"name": "LookTarget", "position": [10, 0, 0],
         "components": [{"type": "LookObjTarget", "fields": {"Body": "Bike"}}]}
      ]
    }
  ]
}
)json";
    return kJson;
}

}  // namespace mx
