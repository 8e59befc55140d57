#include "src/riding/abilities/RidingAbilityComponentTypes.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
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
using engine::TemplateReadContext;

const json* Field(const json& f, const char* key) {
    if (!f.is_object()) return nullptr;
    auto it = f.find(key);
    return it == f.end() || it->is_null() ? nullptr : &*it;
}

void ReadFloat(const json& f, const char* key, float& out) {
    if (const json* v = Field(f, key); v && v->is_number()) out = v->get<float>();
}

void ReadVector(const json& f, const char* key, engine::Vector3& out) {
    const json* v = Field(f, key);
    if (!v || !v->is_array() || v->size() != 3) return;
    for (const json& e : *v)
        if (!e.is_number()) return;
    out = engine::Vector3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
}

template <class T>
void ReadRef(const json& f, const char* key, TemplateReadContext& ctx, engine::Ref<T>& out) {
    if (const json* v = Field(f, key)) out = ctx.Resolve<T>(*v);
}

void ReadTransform(const json& f, const char* key, TemplateReadContext& ctx, engine::Ref<engine::Transform>& out) {
    if (const json* v = Field(f, key)) {
        engine::GameObject* go = ctx.ResolveObject(*v);
        out = go ? go->transform() : nullptr;
    }
}

template <class T>
void ReadComponent(const json& f, const char* key, TemplateReadContext& ctx, engine::Ref<T>& out) {
    if (const json* v = Field(f, key)) out = dynamic_cast<T*>(ctx.ResolveComponent(*v));
}

template <class T>
void RegisterWithCore(const char* name) {
    ComponentRegistry::Register<T>(
        name, [](T& c, const json& f, TemplateReadContext& ctx) { ReadRef(f, "_core", ctx, c._core); });
}

}  // namespace

void RegisterRidingAbilityComponentTypes() {
    ComponentRegistry::Register<SetupMXPlayerMouldset>(
        "SetupMXPlayerMouldset", [](SetupMXPlayerMouldset& c, const json& f, TemplateReadContext& ctx) {
            if (const json* v = Field(f, "_rigidbodies"); v && v->is_array()) {
                c._rigidbodies.clear();
                for (const json& e : *v)
                    if (engine::Rigidbody* rb = ctx.Resolve<engine::Rigidbody>(e)) c._rigidbodies.emplace_back(rb);
            }
            ReadRef(f, "_hipsJoint", ctx, c._hipsJoint);
        });
    RegisterWithCore<MXFrontJointSetup>("MXFrontJointSetup");
    RegisterWithCore<MXRearJointSetup>("MXRearJointSetup");
    RegisterWithCore<LeanOldSetup>("LeanOldSetup");
    RegisterWithCore<BrakeMXAbility>("BrakeMXAbility");
    RegisterWithCore<StoppieMXAbility>("StoppieMXAbility");
    RegisterWithCore<FlipMXAbility>("FlipMXAbility");
    ComponentRegistry::Register<StraightJumpMXAbility>(
        "StraightJumpMXAbility", [](StraightJumpMXAbility& c, const json& f, TemplateReadContext& ctx) {
            ReadRef(f, "_core", ctx, c._core);
            ReadFloat(f, "_minAirTime", c._minAirTime);
            ReadFloat(f, "_startMute", c._startMute);
        });
    ComponentRegistry::Register<CoreMXSetup>("CoreMXSetup");
    ComponentRegistry::Register<IKLeanController>("IKLeanController");
    ComponentRegistry::Register<GhostAnimationController>("GhostAnimationController");
    ComponentRegistry::Register<LeanOld>("LeanOld", [](LeanOld& c, const json& f, TemplateReadContext& ctx) {
        ReadRef(f, "PhysicsHipsJoint", ctx, c.PhysicsHipsJoint);
        ReadVector(f, "LeanForwardTargetPosition", c.LeanForwardTargetPosition);
        ReadVector(f, "LeanBackwardTargetPosition", c.LeanBackwardTargetPosition);
        ReadVector(f, "LeanMiddleTargetPosition", c.LeanMiddleTargetPosition);
        ReadRef(f, "ground_controller", ctx, c.ground_controller);
        ReadComponent(f, "RearWheelCollider", ctx, c.RearWheelCollider);
        ReadFloat(f, "LeanBackFriction", c.LeanBackFriction);
        ReadFloat(f, "NeutralFriction", c.NeutralFriction);
        ReadFloat(f, "LeanForwardFriction", c.LeanForwardFriction);
        ReadFloat(f, "frictionFactor", c.frictionFactor);
        ReadVector(f, "VisualLeanBackOffset", c.VisualLeanBackOffset);
        ReadVector(f, "VisualLeanForwOffset", c.VisualLeanForwOffset);
        ReadVector(f, "VisualLeanIdleOffset", c.VisualLeanIdleOffset);
        ReadFloat(f, "LeanSpeed", c.LeanSpeed);
        ReadRef(f, "PhysicsRootBody", ctx, c.PhysicsRootBody);
        ReadRef(f, "IkLeanController", ctx, c.IkLeanController);
        ReadRef(f, "LookObjTarget", ctx, c.LookObjTarget);
        ReadFloat(f, "VisualOffsetSmooth", c.VisualOffsetSmooth);
    });
    ComponentRegistry::Register<Lean>("Lean", [](Lean& c, const json& f, TemplateReadContext& ctx) {
        ReadRef(f, "PhysicsHipsJoint", ctx, c.PhysicsHipsJoint);
        ReadVector(f, "LeanForwardTargetPosition", c.LeanForwardTargetPosition);
        ReadVector(f, "LeanBackwardTargetPosition", c.LeanBackwardTargetPosition);
        ReadVector(f, "LeanMiddleTargetPosition", c.LeanMiddleTargetPosition);
        ReadFloat(f, "FollowJointSpped", c.FollowJointSpped);
        ReadFloat(f, "LeanSpeed", c.LeanSpeed);
        ReadRef(f, "PhysicsRootBody", ctx, c.PhysicsRootBody);
    });
    ComponentRegistry::Register<LookObjTarget>("LookObjTarget",
                                               [](LookObjTarget& c, const json& f, TemplateReadContext& ctx) {
                                                   ReadTransform(f, "Body", ctx, c.Body);
                                                   ReadFloat(f, "MinLookAngle", c.MinLookAngle);
                                                   ReadFloat(f, "MaxLookAngle", c.MaxLookAngle);
                                                   ReadFloat(f, "LookBlendSpeed", c.LookBlendSpeed);
                                               });
}

}  // namespace mx
