/*
 * Routes requests for a slot, given by name, to the CustomizableMeshParts that holds its meshes.
 * Setup builds the slots from the direct children, after PrepareSingleRendererObject has moved
 * lone renderers one level down. Awake runs Setup only when AutoFill is raised and no slot
 * survived copying. Most requests then pass through GetRootPart, so an unknown slot ends there
 * with null.
 */
#include "src/customization/mesh/CustomizableMeshRoot.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/customization/mesh/AutoCopyBones.h"

namespace mx {

void CustomizableMeshRoot::Awake() {
    // Parts destroyed while the object was being copied must not stay listed.
    for (CustomizableMeshParts& part : _rootParts) part.ClearNullable();
    if (AutoFill && _rootParts.empty()) {
        // Lowered before Setup, so a model in which no slot is found does not try again on a later
        // wake.
        AutoFill = false;
        Setup();
    }
}

void CustomizableMeshRoot::Setup() {
    // A copy of the child list, used by both passes. The first pass must finish preparing a child
    // before the second looks for a renderer below it.
    std::vector<engine::Transform*> candidates(transform()->children());
    for (engine::Transform* child : candidates) PrepareSingleRendererObject(*child);
    _rootParts.clear();
    for (engine::Transform* child : candidates) {
        engine::SkinnedMeshRenderer* mesh = GetFirstSkinnedMesh(*child);
        // The first renderer found below the child becomes the slot's default mesh; a child
        // without one gets no slot.
        if (mesh != nullptr) _rootParts.emplace_back(child, mesh, IsDebug);
    }
}

// The pointer leads into _rootParts, so it must not be kept across a Setup, which rebuilds that
// vector.
CustomizableMeshParts* CustomizableMeshRoot::FindRootPart(const std::string& name) {
    for (CustomizableMeshParts& part : _rootParts)
        if (part.RootMesh() != nullptr && part.RootMesh()->gameObject()->name() == name) return &part;
    return nullptr;
}

CustomizableMeshParts* CustomizableMeshRoot::GetRootPart(const std::string& name) {
    CustomizableMeshParts* part = FindRootPart(name);
    if (part == nullptr && IsDebug) engine::Debug::Log("GetRootPart " + name + " Faild");
    return part;
}

void CustomizableMeshRoot::AddModel(const std::string& name, const engine::Template* model, bool isActive) {
    if (CustomizableMeshParts* part = GetRootPart(name)) part->AddUniquePart(model, isActive);
}

void CustomizableMeshRoot::SetActive(const std::string& name, const std::string& partName) {
    if (CustomizableMeshParts* part = GetRootPart(name)) part->SetActive(partName);
}

void CustomizableMeshRoot::SetActiveRoot(const std::string& name, bool isActive) {
    if (CustomizableMeshParts* part = GetRootPart(name); part != nullptr && part->RootMesh() != nullptr)
        part->RootMesh()->gameObject()->SetActive(isActive);
}

engine::Transform* CustomizableMeshRoot::GetModel(const std::string& name, const std::string& partName) {
    CustomizableMeshParts* part = GetRootPart(name);
    return part ? part->GetPart(partName) : nullptr;
}

engine::SkinnedMeshRenderer* CustomizableMeshRoot::GetCurrentMesh(const std::string& name) {
    CustomizableMeshParts* part = GetRootPart(name);
    // If several parts are active, the first listed one counts as current.
    engine::Transform* active = part ? part->GetFirstActive() : nullptr;
    return active ? active->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

engine::Transform* CustomizableMeshRoot::GetTransform(const std::string& name) {
    CustomizableMeshParts* part = GetRootPart(name);
    return part ? part->RootMesh() : nullptr;
}

void CustomizableMeshRoot::EnableRenderer(const std::string& name, const std::string& partName) {
    CustomizableMeshParts* part = GetRootPart(name);
    engine::SkinnedMeshRenderer* renderer = part ? part->GetPartRenderer(partName) : nullptr;
    if (renderer == nullptr) {
        // Logged whatever IsDebug says, unlike the other misses here.
        engine::Debug::Log("Can`t find renderer by root " + name + " and part name " + partName);
        return;
    }
    renderer->set_enabled(true);
}

void CustomizableMeshRoot::PrepareSingleRendererObject(engine::Transform& partRoot) {
    engine::GameObject* object = partRoot.gameObject();
    // The copier runs before the duplication below, so the copy starts out with the bones already
    // bound.
    if (auto* copier = object->GetComponent<AutoCopyBones>()) copier->Set();
    // Existing children mean the slot already has its parts, so a repeated Setup adds no second
    // copy.
    if (partRoot.childCount() > 0) return;
    auto* renderer = object->GetComponent<engine::SkinnedMeshRenderer>();
    if (renderer == nullptr) return;
    // A childless object "Boots" with its own renderer becomes "Boots" holding a child "Boots".
    // The child carries the mesh, and both the slot and its single part answer to that name.
    engine::GameObject* copy = engine::Object::Instantiate(object, &partRoot);
    copy->set_name(object->name());
    // The copy must not carry the slot's own copier, or its wake would rebind the copy again.
    if (auto* copier = copy->GetComponent<AutoCopyBones>()) engine::Object::DestroyImmediate(copier);
    // Switched off first, because a renderer whose destruction is delayed would draw the mesh a
    // second time beside the copy.
    renderer->set_enabled(false);
    if (engine::Application::isPlaying()) {
        engine::Object::Destroy(renderer);
    } else {
        engine::Object::DestroyImmediate(renderer);
    }
}

engine::SkinnedMeshRenderer* CustomizableMeshRoot::GetFirstSkinnedMesh(const engine::Transform& parent) {
    for (engine::Transform* child : parent.children())
        if (auto* renderer = child->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()) return renderer;
    return nullptr;
}

}  // namespace mx
