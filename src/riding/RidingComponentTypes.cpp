#include "src/riding/RidingComponentTypes.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimationComponentTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/AnimationMXController.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/MoveMXAbility.h"
#include "src/riding/OverlapArea.h"
#include "src/riding/WheelMXTrigger.h"
#include "src/riding/WheelieMXAbility.h"
#include "src/riding/WheelsMXController.h"

namespace mx {

namespace {

using json = nlohmann::json;
using engine::TemplateReadContext;

const json* Field(const json& f, const char* key) {
    if (!f.is_object()) return nullptr;
    auto it = f.find(key);
    return it == f.end() || it->is_null() ? nullptr : &*it;
}

void ReadFloat(const json& f, const char* key, float& out) {
    if (const json* v = Field(f, key); v && v->is_number()) out = v->get<float>();
}

void ReadBool(const json& f, const char* key, bool& out) {
    if (const json* v = Field(f, key); v && v->is_boolean()) out = v->get<bool>();
}

void ReadNames(const json& f, const char* key, std::vector<std::string>& out) {
    const json* v = Field(f, key);
    if (!v || !v->is_array()) return;
    out.clear();
    for (const json& e : *v)
        if (e.is_string()) out.push_back(e.get<std::string>());
}

// A number, or a list of layer names (unknown names are logged and skipped).
void ReadMask(const json& f, const char* key, engine::LayerMask& out) {
    const json* v = Field(f, key);
    if (!v) return;
    if (v->is_number_integer()) {
        out = v->get<int>();
        return;
    }
    if (!v->is_array()) return;
    int mask = 0;
    for (const json& e : *v) {
        if (!e.is_string()) continue;
        const int layer = engine::LayerMask::NameToLayer(e.get<std::string>());
        if (layer < 0) {
            engine::Debug::LogError("Riding template: unknown layer name \"" + e.get<std::string>() + "\"");
            continue;
        }
        mask |= 1 << layer;
    }
    out = mask;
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
void ReadRefList(const json& f, const char* key, TemplateReadContext& ctx, std::vector<engine::Ref<T>>& out) {
    const json* v = Field(f, key);
    if (!v || !v->is_array()) return;
    out.clear();
    for (const json& e : *v)
        if (T* t = ctx.Resolve<T>(e)) out.emplace_back(t);
}

}  // namespace

void RegisterRidingComponentTypes() {
    engine::RegisterPhysicsComponentTypes();
    engine::RegisterAnimationComponentTypes();

    engine::ComponentRegistry::Register<CoreMX>("CoreMX", [](CoreMX& c, const json& f, TemplateReadContext& ctx) {
        ReadBool(f, "AI", c.AI);
        ReadFloat(f, "LeanSpeed", c.LeanSpeed);
        ReadTransform(f, "AccelerationEffectVector", ctx, c.AccelerationEffectVector);
        ReadTransform(f, "StoppieEffectPoint", ctx, c.StoppieEffectPoint);
        ReadTransform(f, "StoppieDirection", ctx, c.StoppieDirection);
        ReadRef(f, "RearFork", ctx, c.RearFork);
        ReadRef(f, "FrontWheel", ctx, c.FrontWheel);
        ReadRef(f, "RearWheel", ctx, c.RearWheel);
        ReadRef(f, "_ground", ctx, c._ground);
        ReadRef(f, "_crash", ctx, c._crash);
        ReadRef(f, "_animation", ctx, c._animation);
        ReadRef(f, "_wheellie", ctx, c._wheellie);
        ReadRef(f, "_moveAbility", ctx, c._moveAbility);
    });
    engine::ComponentRegistry::Register<GroundMXController>(
        "GroundMXController", [](GroundMXController& c, const json& f, TemplateReadContext& ctx) {
            ReadMask(f, "GroundMask", c.GroundMask);
            ReadNames(f, "CrashLayers", c.CrashLayers);
            ReadRef(f, "frontWheel", ctx, c.frontWheel);
            ReadRef(f, "rearWheel", ctx, c.rearWheel);
        });
    engine::ComponentRegistry::Register<WheelMXTrigger>("WheelMXTrigger",
                                                        [](WheelMXTrigger& c, const json& f, TemplateReadContext&) {
                                                            ReadBool(f, "_isTriggerCollision", c._isTriggerCollision);
                                                            ReadMask(f, "GroundMask", c.GroundMask);
                                                        });
    engine::ComponentRegistry::Register<WheelsMXController>(
        "WheelsMXController", [](WheelsMXController& c, const json& f, TemplateReadContext& ctx) {
            ReadRef(f, "RBForward", ctx, c.RBForward);
            ReadRef(f, "RBBack", ctx, c.RBBack);
            ReadFloat(f, "ForwardMaxTorque", c.ForwardMaxTorque);
            ReadFloat(f, "BackMaxTorque", c.BackMaxTorque);
        });
    engine::ComponentRegistry::Register<CrashMXController>(
        "CrashMXController", [](CrashMXController& c, const json& f, TemplateReadContext& ctx) {
            ReadTransform(f, "UnparentTo", ctx, c.UnparentTo);
            ReadRef(f, "Animator", ctx, c.Animator);
            ReadRefList(f, "JointsToDisconnect", ctx, c.JointsToDisconnect);
            ReadRefList(f, "HingeJointsToDisconnect", ctx, c.HingeJointsToDisconnect);
            ReadMask(f, "_checkGroundLayerMask", c._checkGroundLayerMask);
        });
    engine::ComponentRegistry::Register<OverlapArea>("OverlapArea",
                                                     [](OverlapArea& c, const json& f, TemplateReadContext&) {
                                                         ReadMask(f, "CastLayerMask", c.CastLayerMask);
                                                         ReadNames(f, "CrashLayers", c.CrashLayers);
                                                         ReadFloat(f, "CastRadius", c.CastRadius);
                                                     });
    engine::ComponentRegistry::Register<AnimationMXController>(
        "AnimationMXController",
        [](AnimationMXController& c, const json& f, TemplateReadContext& ctx) { ReadRef(f, "Core", ctx, c.Core); });
    engine::ComponentRegistry::Register<WheelieMXAbility>(
        "WheelieMXAbility",
        [](WheelieMXAbility& c, const json& f, TemplateReadContext& ctx) { ReadRef(f, "_core", ctx, c._core); });
    engine::ComponentRegistry::Register<MoveMXAbility>(
        "MoveMXAbility",
        [](MoveMXAbility& c, const json& f, TemplateReadContext& ctx) { ReadRef(f, "_core", ctx, c._core); });
}

}  // namespace mx
