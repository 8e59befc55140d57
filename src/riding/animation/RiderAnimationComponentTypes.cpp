/*
 * Teaches the component registry to fill the rider's animation and IK components from the JSON of
 * a data template. Each reader receives the component, its JSON fields and the read context, and
 * copies the values onto the component's members. Plain numbers and flags hand the member's own
 * value in as the fallback, so a default lives in the component's class and not here. References
 * to components go through ReadRef and bare transforms through ReadTransform, both with the read
 * context. Adding a field therefore means a member with a default, one line in the matching reader
 * and an entry in the header's list.
 */
#include "src/riding/animation/RiderAnimationComponentTypes.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/LookAtIK.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateFields.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RidingComponentTypes.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LeanOld.h"
#include "src/riding/abilities/RidingAbilityComponentTypes.h"
#include "src/riding/animation/AnimationEventCatcher.h"
#include "src/riding/animation/AnimationEventHandler.h"
#include "src/riding/animation/AnimationMXController.h"
#include "src/riding/animation/AnimationMXEventHandler.h"
#include "src/riding/animation/GenericIK.h"
#include "src/riding/animation/LimbIKController.h"
#include "src/riding/animation/LimbexFabric.h"
#include "src/riding/animation/LookAtIKController.h"
#include "src/riding/animation/TrickBehaviour.h"

namespace mx {

namespace {

using json = nlohmann::json;
using engine::ComponentRegistry;
using engine::TemplateFields;
using engine::TemplateReadContext;

}  // namespace

// The riding and ability types are registered from here, so a caller that builds full riders needs
// this one call. RiderAnimationTemplates::InstallDefaults makes it on each run, so repeated
// registration under the same names has to stay harmless.
void RegisterRiderAnimationComponentTypes() {
    RegisterRidingComponentTypes();
    RegisterRidingAbilityComponentTypes();
    // A state behaviour is no component: it goes into the StateMachineBehaviour registry under its
    // own name, apart from the component names below.
    engine::StateMachineBehaviour::Register<TrickBehaviour>("TrickBehaviour");
    ComponentRegistry::Register<AnimationMXController>(
        "AnimationMXController", [](AnimationMXController& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadRef(f, "Core", ctx, c.Core);
            TemplateFields::ReadRef(f, "Animator", ctx, c.Animator);
            TemplateFields::ReadRef(f, "Lean", ctx, c.Lean);
            TemplateFields::ReadRef(f, "IKLeanController", ctx, c.IKLeanController);
            TemplateFields::ReadRef(f, "LeftHandIk", ctx, c.LeftHandIk);
            TemplateFields::ReadRef(f, "RightHandIk", ctx, c.RightHandIk);
            // The type is checked first because get<std::string>() throws on a JSON value that is
            // not a string. A missing, null or numeric "ControllerAsset" leaves the member as it
            // was.
            if (const json* v = TemplateFields::Field(f, "ControllerAsset"); v != nullptr && v->is_string())
                c.ControllerAsset = v->get<std::string>();
            c.IdleStandLayerTransitionSmooth =
                TemplateFields::Float(f, "IdleStandLayerTransitionSmooth", c.IdleStandLayerTransitionSmooth);
            c.StartLineLegsSmooth = TemplateFields::Float(f, "StartLineLegsSmooth", c.StartLineLegsSmooth);
            c.IdleStandLeanSmooth = TemplateFields::Float(f, "IdleStandLeanSmooth", c.IdleStandLeanSmooth);
        });
    ComponentRegistry::Register<AnimationMXEventHandler>(
        "AnimationMXEventHandler", [](AnimationMXEventHandler& c, const json& f, TemplateReadContext& ctx) {
            TemplateFields::ReadRef(f, "Core", ctx, c.Core);
            // The flag and the ghost controller are read independently: giving one in a template
            // does not set the other.
            c.Ghost = TemplateFields::Bool(f, "Ghost", c.Ghost);
            TemplateFields::ReadRef(f, "GhostController", ctx, c.GhostController);
        });
    // The two event components are registered by name alone, with no reader, so values written
    // under them in a template have nothing here to copy them.
    ComponentRegistry::Register<AnimationEventCatcher>("AnimationEventCatcher");
    ComponentRegistry::Register<AnimationEventHandler>("AnimationEventHandler");
    ComponentRegistry::Register<LimbexFabric>(
        "LimbexFabric", [](LimbexFabric& c, const json& f, TemplateReadContext& ctx) {
            c.ChainLength = TemplateFields::Int(f, "ChainLength", c.ChainLength);
            TemplateFields::ReadTransform(f, "Target", ctx, c.Target);
            TemplateFields::ReadTransform(f, "Pole", ctx, c.Pole);
            c.Iterations = TemplateFields::Int(f, "Iterations", c.Iterations);
            c.Delta = TemplateFields::Float(f, "Delta", c.Delta);
            c.SnapBackStrength = TemplateFields::Float(f, "SnapBackStrength", c.SnapBackStrength);
            c.StartLineWeight = TemplateFields::Float(f, "StartLineWeight", c.StartLineWeight);
        });
    ComponentRegistry::Register<LimbIKController>("LimbIKController",
                                                  [](LimbIKController& c, const json& f, TemplateReadContext& ctx) {
                                                      TemplateFields::ReadTransform(f, "Target", ctx, c.Target);
                                                      TemplateFields::ReadTransform(f, "BendGoal", ctx, c.BendGoal);
                                                  });
    ComponentRegistry::Register<LookAtIKController>("LookAtIKController",
                                                    [](LookAtIKController& c, const json& f, TemplateReadContext& ctx) {
                                                        // These two keys begin with a small letter, as the
                                                        // members do, unlike "Target" in the limb readers
                                                        // above. JSON keys are case-sensitive, so the
                                                        // spelling has to be kept in the templates.
                                                        TemplateFields::ReadRef(f, "lookAt", ctx, c.lookAt);
                                                        TemplateFields::ReadTransform(f, "target", ctx, c.target);
                                                    });
    ComponentRegistry::Register<GenericIK>("GenericIK", [](GenericIK& c, const json& f, TemplateReadContext& ctx) {
        TemplateFields::ReadTransform(f, "Root", ctx, c.Root);
        TemplateFields::ReadTransform(f, "Mid", ctx, c.Mid);
        TemplateFields::ReadTransform(f, "End", ctx, c.End);
        TemplateFields::ReadTransform(f, "EndIK", ctx, c.EndIK);
        TemplateFields::ReadTransform(f, "MidIK", ctx, c.MidIK);
    });
}

}  // namespace mx
