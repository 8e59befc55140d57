#include "src/riding/rig/RigVisualModel.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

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

// A data template's description with only its bodies (kinematic) and solid shapes, every object on the
// visual layer: the copy never builds a behaviour, so building it changes nothing of the running game.
nlohmann::json ShowOnly(const nlohmann::json& node) {
    nlohmann::json out = nlohmann::json::object();
    for (const char* key : {"name", "active", "tag", "position", "rotation", "quaternion", "scale"}) {
        if (node.contains(key)) out[key] = node[key];
    }
    out["layer"] = RidingLayers::GhostVisual;
    nlohmann::json components = nlohmann::json::array();
    for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
        const std::string type = component.value("type", "");
        const nlohmann::json fields = component.value("fields", nlohmann::json::object());
        if (type == "Rigidbody") {
            nlohmann::json body = component;
            body["fields"] = fields;
            body["fields"]["isKinematic"] = true;
            components.push_back(std::move(body));
        } else if (type.size() > 8 && type.compare(type.size() - 8, 8, "Collider") == 0 &&
                   !fields.value("isTrigger", false)) {
            components.push_back(component);
        }
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
        children.push_back(ShowOnly(child));
    out["children"] = std::move(children);
    return out;
}

}  // namespace

// A copy of the model that only shows: no joints or behaviours, its bodies kinematic, its shapes touching
// nothing. Built inside an inactive holder, so nothing of the model wakes before it is stripped.
engine::GameObject* RigVisualModel::Instantiate(const engine::Template& model, engine::Transform* parent) {
    // Normally set by the layers' install before any body exists (a change refilters the whole world).
    for (int layer = 0; layer < 32; ++layer) {
        if (!engine::Physics::GetIgnoreLayerCollision(RidingLayers::GhostVisual, layer)) {
            engine::Physics::IgnoreLayerCollision(RidingLayers::GhostVisual, layer, true);
        }
    }
    engine::GameObject* holder = engine::GameObject::Create("buf");
    holder->SetActive(false);
    std::shared_ptr<engine::Template> stripped;
    if (const nlohmann::json* description = model.description()) {
        stripped = engine::Template::FromJson(model.name(), ShowOnly(*description));
    }
    engine::GameObject* instance = engine::Object::Instantiate(stripped ? *stripped : model, holder->transform());
    if (instance == nullptr) {
        engine::Object::DestroyImmediate(holder);
        return nullptr;
    }
    for (auto* joint : instance->GetComponentsInChildren<engine::Joint>(true)) engine::Object::DestroyImmediate(joint);
    // The bodies stay, kinematic: a moving part is drawn as one (the scene's static shapes are not).
    for (auto* body : instance->GetComponentsInChildren<engine::Rigidbody>(true)) body->set_isKinematic(true);
    for (auto* component : instance->GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<engine::Transform*>(component) != nullptr) continue;
        // Sensors are not drawn: they go with the behaviours.
        if (auto* shape = dynamic_cast<engine::Collider*>(component); shape != nullptr && !shape->isTrigger()) continue;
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
