#include "src/riding/rig/RigVisualModel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/rig/RigNameMap.h"
#include "src/riding/rig/StickRig.h"

namespace mx {

namespace {

void StripName(engine::GameObject* go) {
    std::string name = go->name();
    const std::string clone = "(Clone)";
    if (const auto at = name.find(clone); at != std::string::npos) name.erase(at, clone.size());
    go->set_name(name);
}

void SetLayer(engine::Transform* node, int layer) {
    node->gameObject()->set_layer(layer);
    for (int i = 0; i < node->childCount(); ++i) SetLayer(node->GetChild(i), layer);
}

}  // namespace

// A copy of the model that only shows: no joints or behaviours, its bodies kinematic, its shapes touching
// nothing. Built inside an inactive holder, so nothing of the model wakes before it is stripped.
engine::GameObject* RigVisualModel::Instantiate(const engine::Template& model, engine::Transform* parent) {
    for (int layer = 0; layer < 32; ++layer) {
        engine::Physics::IgnoreLayerCollision(RidingLayers::GhostVisual, layer, true);
    }
    engine::GameObject* holder = engine::GameObject::Create("buf");
    holder->SetActive(false);
    engine::GameObject* instance = engine::Object::Instantiate(model, holder->transform());
    if (instance == nullptr) {
        engine::Object::DestroyImmediate(holder);
        return nullptr;
    }
    for (auto* joint : instance->GetComponentsInChildren<engine::Joint>(true)) engine::Object::DestroyImmediate(joint);
    // The bodies stay, kinematic: a moving part is drawn as one (the scene's static shapes are not).
    for (auto* body : instance->GetComponentsInChildren<engine::Rigidbody>(true)) body->set_isKinematic(true);
    for (auto* component : instance->GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<engine::Transform*>(component) != nullptr) continue;
        if (dynamic_cast<engine::Collider*>(component) != nullptr) continue;
        if (dynamic_cast<engine::Rigidbody*>(component) != nullptr) continue;
        engine::Object::DestroyImmediate(component);
    }
    SetLayer(instance->transform(), RidingLayers::GhostVisual);
    StripName(instance);
    instance->transform()->SetParent(parent, false);
    engine::Object::DestroyImmediate(holder);
    return instance;
}

StickRig* RigVisualModel::Stick(engine::GameObject* instance, engine::Transform* physical, engine::Transform* visual) {
    instance->SetActive(false);
    auto* stick = instance->AddComponent<StickRig>();
    stick->PhysicalRig = physical;
    stick->VisualRig = visual;
    instance->SetActive(true);
    return stick;
}

bool RigVisualModel::Assemble(const engine::Template& model, const std::string& modelId, engine::Transform* physical,
                              engine::Transform* meshParent, const std::string& rigJack, const std::string& rigBike,
                              int physicalDepth, engine::Ref<engine::GameObject>& instance, Rigs& rigs) {
    rigs = Rigs{};
    RigNameMap::FindRigsJackBike(physical, rigJack, rigBike, rigs.physicalJack, rigs.physicalBike, physicalDepth);
    if (rigs.physicalJack == nullptr || rigs.physicalBike == nullptr) {
        engine::Debug::LogError("Cant find rigJack || rigBike in PhysicalVisual");
        return false;
    }
    if (engine::GameObject* previous = instance.Get()) engine::Object::DestroyImmediate(previous);
    instance.Reset();
    engine::GameObject* shown = meshParent != nullptr ? Instantiate(model, meshParent) : nullptr;
    if (shown == nullptr) {
        engine::Debug::LogError("Rig: the model of bike " + modelId + " does not instantiate");
        return false;
    }
    instance = shown;
    RigNameMap::FindRigsJackBike(meshParent, rigJack, rigBike, rigs.visualJack, rigs.visualBike);
    if (rigs.visualJack == nullptr || rigs.visualBike == nullptr) {
        engine::Debug::LogError("Cant find rigJack || rigBike in Visual mouldset");
        return false;
    }
    // The rider and the bike are one model here: both stick rigs sit on it.
    rigs.riderStick = Stick(shown, rigs.physicalJack, rigs.visualJack);
    rigs.bikeStick = Stick(shown, rigs.physicalBike, rigs.visualBike);
    return true;
}

}  // namespace mx
