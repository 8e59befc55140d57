#include "src/riding/abilities/AccelBikeEffector.h"
#include "src/riding/abilities/BrakeBikeEffector.h"
#include "src/riding/abilities/RidingAbilityComponentTypes.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/abilities/BrakeMXAbility.h"
#include "src/riding/abilities/CoreMXSetup.h"
#include "src/riding/abilities/FlipMXAbility.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/Lean.h"
#include "src/riding/abilities/LeanOld.h"
#include "src/riding/abilities/LeanOldSetup.h"
#include "src/riding/abilities/LookObjTarget.h"
#include "src/riding/abilities/MXFrontJointSetup.h"
#include "src/riding/abilities/MXRearJointSetup.h"
#include "src/riding/abilities/SetupMXPlayerMouldset.h"
#include "src/riding/abilities/StoppieMXAbility.h"
#include "src/riding/abilities/StraightJumpMXAbility.h"

namespace mx {

namespace {

using json = nlohmann::json;
using engine::ComponentRegistry;
using engine::TemplateFields;
using engine::TemplateReadContext;

template <class T>
void RegisterWithCore(const char* name) {
    ComponentRegistry::Register<T>(
        name, [](T& c, const json& f, TemplateReadContext& ctx) { TemplateFields::ReadRef(f, "_core", ctx, c._core); });
}

}  // namespace

void RegisterRidingAbilityComponentTypes() {
    ComponentRegistry::Register<SetupMXPlayerMouldset>(
        "SetupMXPlayerMouldset", [](SetupMXPlayerMouldset& c, const json& f, TemplateReadContext& ctx) {
            if (const json* v = TemplateFields::Field(f, "_rigidbodies"); v && v->is_array()) {
                c._rigidbodies.clear();
                for (const json& e : *v)
                    if (engine::Rigidbody* rb = ctx.Resolve<engine::Rigidbody>(e)) c._rigidbodies.emplace_back(rb);
            }
            TemplateFields::ReadRef(f, "_hipsJoint", ctx, c._hipsJoint);
        });
    RegisterWithCore<MXFrontJointSetup>("MXFrontJointSetup");
    RegisterWithCore<MXRearJointSetup>("MXRearJointSetup");
    RegisterWithCore<LeanOldSetup>("LeanOldSetup");
    RegisterWithCore<BrakeMXAbility>("BrakeMXAbility");
    RegisterWithCore<StoppieMXAbility>("StoppieMXAbility");
    RegisterWithCore<FlipMXAbility>("FlipMXAbility");
    RegisterWithCore<AccelBikeEffector>("AccelBikeEffector");
    RegisterWithCore<BrakeBikeEffector>("BrakeBikeEffector");
    ComponentRegistry::Register<StraightJumpMXAbility>(
        "StraightJumpMXAbility", [](StraightJumpMXAbility& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadRef(f, "_core", ctx, c._core);
            c._minAirTime = TemplateFields::Float(f, "_minAirTime", c._minAirTime);
            c._startMute = TemplateFields::Float(f, "_startMute", c._startMute);
        });
    ComponentRegistry::Register<CoreMXSetup>("CoreMXSetup");
    ComponentRegistry::Register<IKLeanController>("IKLeanController");
    ComponentRegistry::Register<GhostAnimationController>("GhostAnimationController");
    ComponentRegistry::Register<LeanOld>("LeanOld", [](LeanOld& c, const json& f, TemplateReadContext& ctx) {
        TemplateFields::ReadRef(f, "PhysicsHipsJoint", ctx, c.PhysicsHipsJoint);
        c.LeanForwardTargetPosition = TemplateFields::Vec3(f, "LeanForwardTargetPosition", c.LeanForwardTargetPosition);
        c.LeanBackwardTargetPosition =
            TemplateFields::Vec3(f, "LeanBackwardTargetPosition", c.LeanBackwardTargetPosition);
        c.LeanMiddleTargetPosition = TemplateFields::Vec3(f, "LeanMiddleTargetPosition", c.LeanMiddleTargetPosition);
        TemplateFields::ReadRef(f, "ground_controller", ctx, c.ground_controller);
        TemplateFields::ReadComponent(f, "RearWheelCollider", ctx, c.RearWheelCollider);
        c.LeanBackFriction = TemplateFields::Float(f, "LeanBackFriction", c.LeanBackFriction);
        c.NeutralFriction = TemplateFields::Float(f, "NeutralFriction", c.NeutralFriction);
        c.LeanForwardFriction = TemplateFields::Float(f, "LeanForwardFriction", c.LeanForwardFriction);
        c.frictionFactor = TemplateFields::Float(f, "frictionFactor", c.frictionFactor);
        c.VisualLeanBackOffset = TemplateFields::Vec3(f, "VisualLeanBackOffset", c.VisualLeanBackOffset);
        c.VisualLeanForwOffset = TemplateFields::Vec3(f, "VisualLeanForwOffset", c.VisualLeanForwOffset);
        c.VisualLeanIdleOffset = TemplateFields::Vec3(f, "VisualLeanIdleOffset", c.VisualLeanIdleOffset);
        c.LeanSpeed = TemplateFields::Float(f, "LeanSpeed", c.LeanSpeed);
        TemplateFields::ReadRef(f, "PhysicsRootBody", ctx, c.PhysicsRootBody);
        TemplateFields::ReadRef(f, "IkLeanController", ctx, c.IkLeanController);
        TemplateFields::ReadRef(f, "LookObjTarget", ctx, c.LookObjTarget);
        c.VisualOffsetSmooth = TemplateFields::Float(f, "VisualOffsetSmooth", c.VisualOffsetSmooth);
    });
    ComponentRegistry::Register<Lean>("Lean", [](Lean& c, const json& f, TemplateReadContext& ctx) {
        TemplateFields::ReadRef(f, "PhysicsHipsJoint", ctx, c.PhysicsHipsJoint);
        c.LeanForwardTargetPosition = TemplateFields::Vec3(f, "LeanForwardTargetPosition", c.LeanForwardTargetPosition);
        c.LeanBackwardTargetPosition =
            TemplateFields::Vec3(f, "LeanBackwardTargetPosition", c.LeanBackwardTargetPosition);
        c.LeanMiddleTargetPosition = TemplateFields::Vec3(f, "LeanMiddleTargetPosition", c.LeanMiddleTargetPosition);
        c.FollowJointSpped = TemplateFields::Float(f, "FollowJointSpped", c.FollowJointSpped);
        c.LeanSpeed = TemplateFields::Float(f, "LeanSpeed", c.LeanSpeed);
        TemplateFields::ReadRef(f, "PhysicsRootBody", ctx, c.PhysicsRootBody);
    });
    ComponentRegistry::Register<LookObjTarget>(
        "LookObjTarget", [](LookObjTarget& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadTransform(f, "Body", ctx, c.Body);
            c.MinLookAngle = TemplateFields::Float(f, "MinLookAngle", c.MinLookAngle);
            c.MaxLookAngle = TemplateFields::Float(f, "MaxLookAngle", c.MaxLookAngle);
            c.LookBlendSpeed = TemplateFields::Float(f, "LookBlendSpeed", c.LookBlendSpeed);
        });
}

}  // namespace mx
