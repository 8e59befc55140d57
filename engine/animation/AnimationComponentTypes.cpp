/*
 * Registers, under each component's type name, a reader that fills the component from its JSON
 * fields in a template. Plain settings fall back to the default given beside them when the key is
 * absent, while a present key of the wrong type makes the JSON library throw. References to other
 * objects go through the read context, which turns them into transforms.
 */
#include "engine/animation/AnimationComponentTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FabrikIK.h"
#include "engine/animation/LimbIK.h"
#include "engine/animation/LookAtIK.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Gives null both for an absent key and for a reference that resolves to no object, so the callers
// can assign the result straight to an optional bone.
Transform* Bone(const nlohmann::json& f, const char* key, TemplateReadContext& ctx) {
    if (!f.contains(key)) return nullptr;
    GameObject* go = ctx.ResolveObject(f.at(key));
    return go ? go->transform() : nullptr;
}

}  // namespace

void RegisterAnimationComponentTypes() {
    ComponentRegistry::Register<Animator>("Animator", [](Animator& a, const nlohmann::json& f, TemplateReadContext&) {
        if (f.contains("controller")) {
            // A controller that fails to load is passed over, and the speed and layer weights are
            // still read.
            if (auto c = AnimatorController::Load(f.at("controller").get<std::string>()))
                a.set_runtimeAnimatorController(c);
        }
        a.set_speed(f.value("speed", 1.0f));
        if (f.contains("layerWeights")) {
            int i = 0;
            // Weights go by position: [1, 0.5] gives layer 0 the weight 1 and layer 1 the weight
            // 0.5.
            for (const auto& w : f.at("layerWeights")) a.SetLayerWeight(i++, w.get<float>());
        }
    });
    ComponentRegistry::Register<Animation>("Animation",
                                           [](Animation& a, const nlohmann::json& f, TemplateReadContext&) {
                                               // Read before the first OnEnable if it is to matter,
                                               // since Animation checks the flag only then.
                                               a.set_playAutomatically(f.value("playAutomatically", true));
                                           });
    ComponentRegistry::Register<LimbIK>("LimbIK", [](LimbIK& l, const nlohmann::json& f, TemplateReadContext& ctx) {
        l.solver.bone1 = Bone(f, "bone1", ctx);
        l.solver.bone2 = Bone(f, "bone2", ctx);
        l.solver.bone3 = Bone(f, "bone3", ctx);
        l.solver.IKPositionWeight = f.value("positionWeight", 1.0f);
        l.solver.IKRotationWeight = f.value("rotationWeight", 1.0f);
        l.solver.bendModifierWeight = f.value("bendModifierWeight", 1.0f);
    });
    ComponentRegistry::Register<LookAtIK>(
        "LookAtIK", [](LookAtIK& l, const nlohmann::json& f, TemplateReadContext& ctx) {
            l.solver.head = Bone(f, "head", ctx);
            // An absent list reads as an empty array, so the loop does nothing. An entry that
            // resolves to no object is left out, and the bones after it move up a place.
            for (const auto& p : f.value("spine", nlohmann::json::array())) {
                if (GameObject* go = ctx.ResolveObject(p)) l.solver.spine.emplace_back(go->transform());
            }
            for (const auto& p : f.value("eyes", nlohmann::json::array())) {
                if (GameObject* go = ctx.ResolveObject(p)) l.solver.eyes.emplace_back(go->transform());
            }
            l.solver.IKPositionWeight = f.value("weight", 1.0f);
            l.solver.bodyWeight = f.value("bodyWeight", 0.5f);
            l.solver.headWeight = f.value("headWeight", 1.0f);
            l.solver.eyesWeight = f.value("eyesWeight", 0.0f);
            l.solver.clampWeight = f.value("clampWeight", 0.5f);
            // The head's local forward (a side-on rider looks along x).
            if (f.contains("axis") && f.at("axis").is_array() && f.at("axis").size() >= 3 &&
                f.at("axis")[0].is_number() && f.at("axis")[1].is_number() && f.at("axis")[2].is_number()) {
                // Reached only with three leading numbers; otherwise the solver keeps the axis it
                // already has. Further entries are ignored.
                const auto& a = f.at("axis");
                l.solver.axis = Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
            }
        });
    ComponentRegistry::Register<FabrikIK>("FabrikIK",
                                          [](FabrikIK& k, const nlohmann::json& f, TemplateReadContext& ctx) {
                                              k.ChainLength = f.value("chainLength", 2);
                                              // Target and pole may each stay null when the
                                              // template does not name them.
                                              k.Target = Bone(f, "target", ctx);
                                              k.Pole = Bone(f, "pole", ctx);
                                              k.Iterations = f.value("iterations", 10);
                                              k.Delta = f.value("delta", 0.001f);
                                              k.SnapBackStrength = f.value("snapBackStrength", 1.0f);
                                          });
}

}  // namespace engine
