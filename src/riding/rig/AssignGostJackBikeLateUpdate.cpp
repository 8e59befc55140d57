#include "src/riding/rig/AssignGostJackBikeLateUpdate.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/RiderTemplates.h"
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

// A copy of the model that only shows: no joints or behaviours, its bodies kinematic, its shapes touching
// nothing. Built inside an inactive holder, so nothing of the model wakes before it is stripped.
engine::GameObject* InstantiateVisual(const engine::Template& model, engine::Transform* parent) {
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

// The stick rig is added while the instance is inactive, so it wakes with its links set.
StickRig* Stick(engine::GameObject* instance, engine::Transform* physical, engine::Transform* visual) {
    instance->SetActive(false);
    auto* stick = instance->AddComponent<StickRig>();
    stick->PhysicalRig = physical;
    stick->VisualRig = visual;
    instance->SetActive(true);
    return stick;
}

}  // namespace

std::vector<AssignGostJackBikeLateUpdate::AssignModel> AssignGostJackBikeLateUpdate::RiderTemplateModels(
    const std::vector<std::string>& bikeIds) {
    std::vector<AssignModel> models;
    for (const std::string& id : bikeIds) {
        if (auto tpl = RiderTemplates::Find(id)) models.push_back({id, std::move(tpl)});
    }
    return models;
}

const AssignGostJackBikeLateUpdate::AssignModel* AssignGostJackBikeLateUpdate::ChooseModel() const {
    for (const AssignModel& model : AssignMXModels) {
        if (model.Id == BikeId) return &model;
    }
    return AssignMXModels.empty() ? nullptr : &AssignMXModels.front();
}

bool AssignGostJackBikeLateUpdate::Assign() {
    const AssignModel* model = ChooseModel();
    if (model == nullptr || !model->Model) return false;
    engine::Transform* physicalJack = nullptr;
    engine::Transform* physicalBike = nullptr;
    RigNameMap::FindRigsJackBike(Visual.Get(), _rigJack, _rigBike, physicalJack, physicalBike);
    if (physicalJack == nullptr || physicalBike == nullptr) {
        engine::Debug::LogError("Cant find rigJack || rigBike in PhysicalVisual");
        return false;
    }
    if (engine::GameObject* previous = BikeInst.Get()) engine::Object::DestroyImmediate(previous);
    BikeInst.Reset();
    engine::Transform* meshParent = VisualMesh.Get();
    engine::GameObject* instance = meshParent != nullptr ? InstantiateVisual(*model->Model, meshParent) : nullptr;
    if (instance == nullptr) {
        engine::Debug::LogError("Ghost rig: the model of bike " + model->Id + " does not instantiate");
        return false;
    }
    BikeInst = instance;
    engine::Transform* visualJack = nullptr;
    engine::Transform* visualBike = nullptr;
    RigNameMap::FindRigsJackBike(meshParent, _rigJack, _rigBike, visualJack, visualBike);
    if (visualJack == nullptr || visualBike == nullptr) {
        engine::Debug::LogError("Cant find rigJack || rigBike in Visual mouldset");
        return false;
    }
    // The rider and the bike are one model here: both stick rigs sit on it.
    RiderStick = Stick(instance, physicalJack, visualJack);
    BikeStick = Stick(instance, physicalBike, visualBike);
    return true;
}

}  // namespace mx
