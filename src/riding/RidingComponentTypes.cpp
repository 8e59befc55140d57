/*
 * Teaches the component registry how to fill the riding components from a template's JSON. Each
 * type is registered under a name with a reader that copies fields into a new component, and the
 * engine's physics and animation types are registered ahead of them. Plain values are read with
 * the component's current value as the fallback, so a template need only state what differs from
 * the C++ defaults. Links to other parts of the vehicle go through the read context.
 */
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
#include "engine/core/TemplateFields.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/MoveMXAbility.h"
#include "src/riding/OverlapArea.h"
#include "src/riding/RiderAnimation.h"
#include "src/riding/WheelMXTrigger.h"
#include "src/riding/WheelieMXAbility.h"
#include "src/riding/WheelsMXController.h"
#include "src/riding/crash/CrashCollider.h"
#include "src/riding/crash/CrashCube.h"
#include "src/riding/crash/DropVehicleToSide.h"
#include "src/riding/crash/FoamPitTrigger.h"
#include "src/riding/crash/OverlapAreaChild.h"
#include "src/riding/crash/OverlapAreaController.h"
#include "src/riding/crash/RespawnPoint.h"

namespace mx {

namespace {

using json = nlohmann::json;
using engine::TemplateFields;
using engine::TemplateReadContext;

// A number, or a list of layer names (unknown names are logged and skipped).
void ReadMask(const json& f, const char* key, engine::LayerMask& out) {
    // A missing key leaves the mask at its default, and so does a value that is neither a whole
    // number nor a list. A number is taken as the finished bit mask, not as a layer index: 8 means
    // layer 3 alone.
    const json* v = TemplateFields::Field(f, key);
    if (!v) return;
    if (v->is_number_integer()) {
        out = v->get<int>();
        return;
    }
    if (!v->is_array()) return;
    int mask = 0;
    for (const json& e : *v) {
        // Entries that aren't strings are passed over without a message.
        if (!e.is_string()) continue;
        const int layer = engine::LayerMask::NameToLayer(e.get<std::string>());
        // This check must precede the shift below, since shifting by a negative count is
        // undefined.
        if (layer < 0) {
            engine::Debug::LogError("Riding template: unknown layer name \"" + e.get<std::string>() + "\"");
            continue;
        }
        // Each name sets the bit of its layer: layers 8 and 10 give 256 + 1024 = 1280.
        mask |= 1 << layer;
    }
    // A list replaces the default rather than adding to it, so an empty list, or one with only
    // unknown names, gives a mask of 0.
    out = mask;
}

// The crash-related types, split off from RegisterRidingComponentTypes, which calls this among its
// own registrations.
void RegisterCrashComponentTypes() {
    engine::ComponentRegistry::Register<OverlapAreaController>(
        "OverlapAreaController", [](OverlapAreaController& c, const json& f, TemplateReadContext& ctx) {
            ReadMask(f, "CastLayerMask", c.CastLayerMask);
            // CrashLayers stays a list of names, while the mask above is turned into bits, so the
            // two keys are read by different helpers.
            c.CrashLayers = TemplateFields::Names(f, "CrashLayers", c.CrashLayers);
            TemplateFields::ReadRef(f, "ICore", ctx, c.ICore);
        });
    engine::ComponentRegistry::Register<OverlapAreaChild>(
        "OverlapAreaChild", [](OverlapAreaChild& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadRef(f, "controller", ctx, c.controller);
            c.CastRadius = TemplateFields::Float(f, "CastRadius", c.CastRadius);
            c.isEnableOnlyInTrick = TemplateFields::Bool(f, "isEnableOnlyInTrick", c.isEnableOnlyInTrick);
        });
    engine::ComponentRegistry::Register<RespawnPoint>(
        "RespawnPoint", [](RespawnPoint& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadTransform(f, "_lengthObject", ctx, c._lengthObject);
            c._respawnToLeft = TemplateFields::Bool(f, "_respawnToLeft", c._respawnToLeft);
            // Resolved to an object through the context instead of to a component or transform;
            // without the key the member is left as it is.
            if (const json* v = TemplateFields::Field(f, "_zoneMesh")) c._zoneMesh = ctx.ResolveObject(*v);
        });
    // This type and CrashCube have no fields to read, but need an entry so that a template can
    // name them.
    engine::ComponentRegistry::Register<CrashCollider>("CrashCollider",
                                                       [](CrashCollider&, const json&, TemplateReadContext&) {});
    engine::ComponentRegistry::Register<CrashCube>("CrashCube", [](CrashCube&, const json&, TemplateReadContext&) {});
    engine::ComponentRegistry::Register<DropVehicleToSide>(
        "DropVehicleToSide", [](DropVehicleToSide& c, const json& f, TemplateReadContext& ctx) {
            // The vehicle is a link, while the torque is a plain vector that keeps its default
            // when the template has none.
            TemplateFields::ReadRef(f, "Vehicle", ctx, c.Vehicle);
            c.torque = TemplateFields::Vec3(f, "torque", c.torque);
        });
    engine::ComponentRegistry::Register<FoamPitTrigger>(
        "FoamPitTrigger", [](FoamPitTrigger& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadTransform(f, "Particle", ctx, c.Particle);
            ReadMask(f, "TriggerLayers", c.TriggerLayers);
            c.FoamDrag = TemplateFields::Float(f, "FoamDrag", c.FoamDrag);
        });
}

}  // namespace

void RegisterRidingComponentTypes() {
    engine::RegisterPhysicsComponentTypes();
    engine::RegisterAnimationComponentTypes();

    // The core's reader is mostly links: transforms for the effect points, and references to the
    // wheels, the fork and the controllers and abilities it works with. The keys are matched as
    // text, so they must be spelled exactly as in the templates, leading underscores and the
    // double l of "_wheellie" included; renaming a member here doesn't rename its key.
    engine::ComponentRegistry::Register<CoreMX>("CoreMX", [](CoreMX& c, const json& f, TemplateReadContext& ctx) {
        c.AI = TemplateFields::Bool(f, "AI", c.AI);
        c.LeanSpeed = TemplateFields::Float(f, "LeanSpeed", c.LeanSpeed);
        TemplateFields::ReadTransform(f, "AccelerationEffectVector", ctx, c.AccelerationEffectVector);
        TemplateFields::ReadTransform(f, "StoppieEffectPoint", ctx, c.StoppieEffectPoint);
        TemplateFields::ReadTransform(f, "StoppieDirection", ctx, c.StoppieDirection);
        TemplateFields::ReadRef(f, "RearFork", ctx, c.RearFork);
        TemplateFields::ReadRef(f, "FrontWheel", ctx, c.FrontWheel);
        TemplateFields::ReadRef(f, "RearWheel", ctx, c.RearWheel);
        TemplateFields::ReadRef(f, "_ground", ctx, c._ground);
        TemplateFields::ReadRef(f, "_crash", ctx, c._crash);
        TemplateFields::ReadRef(f, "_animation", ctx, c._animation);
        TemplateFields::ReadRef(f, "_wheellie", ctx, c._wheellie);
        TemplateFields::ReadRef(f, "_moveAbility", ctx, c._moveAbility);
    });
    // The ground mask here and the one in WheelMXTrigger are read separately from each component's
    // own fields, so a change to one in a template doesn't reach the other.
    engine::ComponentRegistry::Register<GroundMXController>(
        "GroundMXController", [](GroundMXController& c, const json& f, TemplateReadContext& ctx) {
            ReadMask(f, "GroundMask", c.GroundMask);
            c.CrashLayers = TemplateFields::Names(f, "CrashLayers", c.CrashLayers);
            TemplateFields::ReadRef(f, "frontWheel", ctx, c.frontWheel);
            TemplateFields::ReadRef(f, "rearWheel", ctx, c.rearWheel);
        });
    // The context parameter is unnamed because this reader resolves no links; OverlapArea's does
    // the same.
    engine::ComponentRegistry::Register<WheelMXTrigger>(
        "WheelMXTrigger", [](WheelMXTrigger& c, const json& f, TemplateReadContext&) {
            c._isTriggerCollision = TemplateFields::Bool(f, "_isTriggerCollision", c._isTriggerCollision);
            ReadMask(f, "GroundMask", c.GroundMask);
        });
    engine::ComponentRegistry::Register<WheelsMXController>(
        "WheelsMXController", [](WheelsMXController& c, const json& f, TemplateReadContext& ctx) {
            // The two torque limits belong to these two bodies, front and back, and each can be
            // set without the other.
            TemplateFields::ReadRef(f, "RBForward", ctx, c.RBForward);
            TemplateFields::ReadRef(f, "RBBack", ctx, c.RBBack);
            c.ForwardMaxTorque = TemplateFields::Float(f, "ForwardMaxTorque", c.ForwardMaxTorque);
            c.BackMaxTorque = TemplateFields::Float(f, "BackMaxTorque", c.BackMaxTorque);
        });
    engine::ComponentRegistry::Register<CrashMXController>(
        "CrashMXController", [](CrashMXController& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadTransform(f, "UnparentTo", ctx, c.UnparentTo);
            TemplateFields::ReadRef(f, "Animator", ctx, c.Animator);
            // The joints come in two lists because they are of different types, and each list
            // holds references of one type. A joint has to be entered under the key that fits its
            // type.
            TemplateFields::ReadRefList(f, "JointsToDisconnect", ctx, c.JointsToDisconnect);
            TemplateFields::ReadRefList(f, "HingeJointsToDisconnect", ctx, c.HingeJointsToDisconnect);
            ReadMask(f, "_checkGroundLayerMask", c._checkGroundLayerMask);
        });
    // Reads the same mask, layer names and radius that OverlapAreaController and OverlapAreaChild
    // divide between them.
    engine::ComponentRegistry::Register<OverlapArea>(
        "OverlapArea", [](OverlapArea& c, const json& f, TemplateReadContext&) {
            ReadMask(f, "CastLayerMask", c.CastLayerMask);
            c.CrashLayers = TemplateFields::Names(f, "CrashLayers", c.CrashLayers);
            c.CastRadius = TemplateFields::Float(f, "CastRadius", c.CastRadius);
        });
    RegisterCrashComponentTypes();
    // This ability and MoveMXAbility each link back to the core, while the core's own reader links
    // to them. Neither reader sets the other side, so a template states both directions.
    engine::ComponentRegistry::Register<WheelieMXAbility>(
        "WheelieMXAbility", [](WheelieMXAbility& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadRef(f, "_core", ctx, c._core);
        });
    engine::ComponentRegistry::Register<MoveMXAbility>("MoveMXAbility",
                                                       [](MoveMXAbility& c, const json& f, TemplateReadContext& ctx) {
                                                           TemplateFields::ReadRef(f, "_core", ctx, c._core);
                                                       });
}

}  // namespace mx
