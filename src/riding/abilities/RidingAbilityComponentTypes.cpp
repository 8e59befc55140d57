/*
 * Connects component type names in data templates to the C++ types and to the code that fills
 * them. Each registration pairs a name with a reader that gets the component, its JSON fields and
 * a read context. Plain values are read with the member's present value as the fallback, so the
 * defaults in the class headers serve for fields a template leaves out. References to other
 * objects go through the context instead. Two helpers cover the repeated cases: components that
 * need just their core, and the stored IK poses.
 */
#include "src/riding/abilities/AccelBikeEffector.h"
#include "src/riding/abilities/BrakeBikeEffector.h"
#include "src/riding/abilities/RidingAbilityComponentTypes.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/QuaternionMath.h"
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

// Registers a type whose one template field is "_core". T must have a public _core member that
// ReadRef can fill; a type with further fields needs a reader of its own, which then has to read
// "_core" itself, as StraightJumpMXAbility does.
template <class T>
void RegisterWithCore(const char* name) {
    ComponentRegistry::Register<T>(
        name, [](T& c, const json& f, TemplateReadContext& ctx) { TemplateFields::ReadRef(f, "_core", ctx, c._core); });
}

// A stored IK pose: positions [x, y, z], rotations as Euler angles [x, y, z] in degrees.
void ReadLeanPose(const json& f, const char* key, IKLeanState& pose) {
    // A missing key, or a value that is not an object, leaves the pose exactly as it was. Inside
    // an object each part is optional too, so a template may give just the parts that differ.
    const json* p = TemplateFields::Field(f, key);
    if (p == nullptr || !p->is_object()) return;
    // Positions can pass their old value to Vec3 as the fallback, but a rotation is stored as a
    // quaternion and written as Euler degrees. So the key is tested first and the old quaternion
    // is returned untouched when it is absent. When present, [0, 90, 0] becomes a quarter turn
    // about y.
    auto rotation = [p](const char* name, const engine::Quaternion& current) {
        const json* v = TemplateFields::Field(*p, name);
        if (v == nullptr) return current;
        return engine::QuaternionMath::Euler(TemplateFields::Vec3(*p, name, engine::Vector3(0.0f)));
    };
    pose.RHandPos = TemplateFields::Vec3(*p, "RHandPos", pose.RHandPos);
    pose.RHandRot = rotation("RHandRot", pose.RHandRot);
    pose.LHandPos = TemplateFields::Vec3(*p, "LHandPos", pose.LHandPos);
    pose.LHandRot = rotation("LHandRot", pose.LHandRot);
    pose.RFootPos = TemplateFields::Vec3(*p, "RFootPos", pose.RFootPos);
    pose.RFootRot = rotation("RFootRot", pose.RFootRot);
    pose.LFootPos = TemplateFields::Vec3(*p, "LFootPos", pose.LFootPos);
    pose.LFootRot = rotation("LFootRot", pose.LFootRot);
    pose.LKneePos = TemplateFields::Vec3(*p, "LKneePos", pose.LKneePos);
    pose.RKneePos = TemplateFields::Vec3(*p, "RKneePos", pose.RKneePos);
    pose.LElbowPos = TemplateFields::Vec3(*p, "LElbowPos", pose.LElbowPos);
    pose.RElbowPos = TemplateFields::Vec3(*p, "RElbowPos", pose.RElbowPos);
}

}  // namespace

// The names given here are the ones templates must use, and so are the field keys, odd spellings
// included. Renaming a key without changing the templates would leave the member at its default.
void RegisterRidingAbilityComponentTypes() {
    ComponentRegistry::Register<SetupMXPlayerMouldset>(
        "SetupMXPlayerMouldset", [](SetupMXPlayerMouldset& c, const json& f, TemplateReadContext& ctx) {
            // An array replaces the whole list, even an empty one; with the key missing or of
            // another type the list stays as it is.
            if (const json* v = TemplateFields::Field(f, "_rigidbodies"); v && v->is_array()) {
                c._rigidbodies.clear();
                // An entry that does not resolve to a rigidbody is dropped, so three paths with
                // one unresolved give two bodies. Positions in the list therefore need not match
                // those in the template.
                for (const json& e : *v)
                    if (engine::Rigidbody* rb = ctx.Resolve<engine::Rigidbody>(e)) c._rigidbodies.emplace_back(rb);
            }
            TemplateFields::ReadRef(f, "_hipsJoint", ctx, c._hipsJoint);
        });
    // For the three setup components the template supplies no tuning numbers: they use the core
    // read here to look those up when they start.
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
    // Registered without a reader, so no template field is applied to it.
    ComponentRegistry::Register<CoreMXSetup>("CoreMXSetup");
    ComponentRegistry::Register<IKLeanController>(
        "IKLeanController", [](IKLeanController& c, const json& f, TemplateReadContext& ctx) {
            c.LeanIKSmooth = TemplateFields::Float(f, "LeanIKSmooth", c.LeanIKSmooth);
            c.FootsSmoothStand = TemplateFields::Float(f, "FootsSmoothStand", c.FootsSmoothStand);
            c.FootsSmoothUp = TemplateFields::Float(f, "FootsSmoothUp", c.FootsSmoothUp);
            // The elbow, knee, hand and foot entries are plain transforms rather than components,
            // hence ReadTransform in place of ReadRef.
            TemplateFields::ReadTransform(f, "IKLElbow", ctx, c.IKLElbow);
            TemplateFields::ReadTransform(f, "IKRElbow", ctx, c.IKRElbow);
            TemplateFields::ReadTransform(f, "IKLKnee", ctx, c.IKLKnee);
            TemplateFields::ReadTransform(f, "IKRKnee", ctx, c.IKRKnee);
            TemplateFields::ReadTransform(f, "IKLHand", ctx, c.IKLHand);
            TemplateFields::ReadTransform(f, "IKRHand", ctx, c.IKRHand);
            TemplateFields::ReadTransform(f, "IKLFoot", ctx, c.IKLFoot);
            TemplateFields::ReadTransform(f, "IKRFoot", ctx, c.IKRFoot);
            // The four poses are independent of each other: leaving one out keeps that pose's
            // defaults and does not borrow from Idle.
            ReadLeanPose(f, "Idle", c.Idle);
            ReadLeanPose(f, "Forward", c.Forward);
            ReadLeanPose(f, "Back", c.Back);
            ReadLeanPose(f, "Stand", c.Stand);
            c.IdleStand = TemplateFields::Bool(f, "IdleStand", c.IdleStand);
        });
    ComponentRegistry::Register<GhostAnimationController>("GhostAnimationController");
    ComponentRegistry::Register<LeanOld>("LeanOld", [](LeanOld& c, const json& f, TemplateReadContext& ctx) {
        TemplateFields::ReadRef(f, "PhysicsHipsJoint", ctx, c.PhysicsHipsJoint);
        c.LeanForwardTargetPosition = TemplateFields::Vec3(f, "LeanForwardTargetPosition", c.LeanForwardTargetPosition);
        c.LeanBackwardTargetPosition =
            TemplateFields::Vec3(f, "LeanBackwardTargetPosition", c.LeanBackwardTargetPosition);
        c.LeanMiddleTargetPosition = TemplateFields::Vec3(f, "LeanMiddleTargetPosition", c.LeanMiddleTargetPosition);
        TemplateFields::ReadRef(f, "ground_controller", ctx, c.ground_controller);
        // The rear wheel is given by its collider; RearWheelPhysMat has no template key of its
        // own.
        TemplateFields::ReadComponent(f, "RearWheelCollider", ctx, c.RearWheelCollider);
        // These three frictions last only where no LeanOldSetup shares the node, since its Start
        // writes the bike's tuning over them. The frictionFactor below is not touched by it.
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
    // Shares several keys with LeanOld but fills a separate type with its own members, so a key
    // added to one reader has no effect on the other.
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
            // Without a Body the look target is never moved by its LateUpdate, and looking forward
            // settles on the middle coefficient, 0.5.
            TemplateFields::ReadTransform(f, "Body", ctx, c.Body);
            // Both limits are in degrees relative to the body. The running coefficient is not a
            // template field; it starts at 0.5, midway between them.
            c.MinLookAngle = TemplateFields::Float(f, "MinLookAngle", c.MinLookAngle);
            c.MaxLookAngle = TemplateFields::Float(f, "MaxLookAngle", c.MaxLookAngle);
            c.LookBlendSpeed = TemplateFields::Float(f, "LookBlendSpeed", c.LookBlendSpeed);
        });
}

}  // namespace mx
