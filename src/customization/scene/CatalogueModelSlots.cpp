/*
 * Creates placeholder slots and skinned parts under a model from a catalogue record, then has the
 * mesh root take stock of them. The overload taking an id only finds the record and passes it on.
 * Repeated calls on one model are expected: existing children are found by name, so several
 * records can add to the same model.
 */
#include "src/customization/scene/CatalogueModelSlots.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/mesh/CustomizableMeshRoot.h"

namespace mx {

namespace {

// Looks at direct children only and returns the first match, so a part of the same name deeper in
// the model is not mistaken for a slot.
engine::Transform* ChildNamed(engine::Transform* parent, const std::string& name) {
    for (engine::Transform* child : parent->children())
        if (child->gameObject()->name() == name) return child;
    return nullptr;
}

void AddPart(engine::Transform* slot, const std::string& name) {
    // Also drops repeats within one record, as when two equipments name the same model.
    if (name.empty() || ChildNamed(slot, name) != nullptr) return;
    engine::GameObject* part = engine::GameObject::Create(name);
    part->transform()->SetParent(slot, false);
    auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->set_sharedMesh(engine::Mesh::Create(name));
    renderer->set_sharedMaterial(engine::Material::Create("Standard", name));
}

}  // namespace

CustomizableMeshRoot* CatalogueModelSlots::Add(engine::Transform* model, const CustomizatorDTO& record) {
    if (model == nullptr) return nullptr;
    for (const EquipTypeDTO& type : record.EquipTypes) {
        if (type.Name.empty()) continue;
        // For a type "Helmet" with one equipment without a model name and one naming "Open", the
        // list becomes "Helmet", "Open", followed by any painted models in the order of their
        // equipments.
        std::vector<std::string> parts;
        for (const EquipmentDto& equipment : record.Equipments) {
            if (equipment.Type != type.Id) continue;
            parts.push_back(equipment.ModelName.empty() ? type.Name : equipment.ModelName);
            for (const std::string& painted : equipment.PaintedModels.value_or(std::vector<std::string>{}))
                parts.push_back(painted);
        }
        // A type without equipments gets no slot at all, rather than an empty one.
        if (parts.empty()) continue;
        engine::Transform* slot = ChildNamed(model, type.Name);
        if (slot == nullptr) {
            slot = engine::GameObject::Create(type.Name)->transform();
            slot->SetParent(model, false);
        }
        for (const std::string& part : parts) AddPart(slot, part);
    }
    auto* root = model->gameObject()->GetComponent<CustomizableMeshRoot>();
    if (root == nullptr) root = model->gameObject()->AddComponent<CustomizableMeshRoot>();
    // Runs after the parts are in, and again on a root that was already there, since new slots
    // would otherwise be unknown to it.
    root->Setup();
    return root;
}

CustomizableMeshRoot* CatalogueModelSlots::Add(engine::Transform* model, const std::string& controllerId) {
    const LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered();
    if (holder == nullptr || !holder->Initialized) return nullptr;
    const CustomizatorDTO* record = holder->Local().GetEquipById(controllerId);
    return record != nullptr ? Add(model, *record) : nullptr;
}

}  // namespace mx
