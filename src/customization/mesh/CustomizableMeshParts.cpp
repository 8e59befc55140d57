/*
 * Manages the alternative meshes of one slot: it lists them, finds them by object name, switches
 * the visible one and swaps in new ones. A listed reference can outlive its object, so lookups
 * test for null first. A new mesh enters through AddUniquePart, which copies the template, binds
 * the copy to the default skeleton, removes older parts of that name and then lists the copy.
 * Children added by other code appear in the list only after RefreshParts.
 */
#include "src/customization/mesh/CustomizableMeshParts.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/customization/mesh/BoneBinding.h"

namespace mx {

namespace {

void DestroyPart(engine::GameObject* object) {
    if (engine::Application::isPlaying()) {
        engine::Object::Destroy(object);
    } else {
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace

CustomizableMeshParts::CustomizableMeshParts(engine::Transform* rootMesh,
                                             engine::SkinnedMeshRenderer* defaultSkinnedMesh, bool isDebug)
    : _isDebug(isDebug), _defaultSkinnedMesh(defaultSkinnedMesh), _rootMesh(rootMesh) {
    RefreshParts();
}

std::vector<engine::Transform*> CustomizableMeshParts::Parts() const {
    std::vector<engine::Transform*> result;
    for (const auto& part : _parts)
        if (part.Get() != nullptr) result.push_back(part.Get());
    return result;
}

void CustomizableMeshParts::RefreshParts() {
    _parts.clear();
    if (engine::Transform* root = _rootMesh.Get())
        for (engine::Transform* child : root->children()) _parts.emplace_back(child);
}

void CustomizableMeshParts::ClearNullable() {
    std::erase_if(_parts, [](const engine::Ref<engine::Transform>& part) {
        // An object marked for destruction can still be reachable, so the pending flag is tested
        // as well as null.
        return part.Get() == nullptr || part->gameObject()->destroyPending();
    });
}

engine::Transform* CustomizableMeshParts::GetPart(const std::string& name) const {
    // With duplicate names the first listed part wins.
    for (const auto& part : _parts)
        if (part.Get() != nullptr && part->gameObject()->name() == name) return part.Get();
    if (_isDebug) {
        const std::string root = _rootMesh.Get() ? _rootMesh->gameObject()->name() : std::string();
        engine::Debug::Log("Get sub part " + name + " in " + root + " Faild");
    }
    return nullptr;
}

engine::SkinnedMeshRenderer* CustomizableMeshParts::GetPartRenderer(const std::string& name) const {
    engine::Transform* part = GetPart(name);
    return part ? part->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

engine::Transform* CustomizableMeshParts::GetFirstActive() const {
    for (const auto& part : _parts)
        if (part.Get() != nullptr && part->gameObject()->activeSelf()) return part.Get();
    return nullptr;
}

void CustomizableMeshParts::SetActive(const std::string& name) {
    // The lookup comes before the hiding, otherwise an unknown name would leave the slot with
    // nothing shown.
    engine::Transform* shown = GetPart(name);
    if (shown == nullptr) return;
    SetInactiveAll();
    shown->gameObject()->SetActive(true);
}

void CustomizableMeshParts::SetInactiveAll() {
    for (const auto& part : _parts)
        if (part.Get() != nullptr) part->gameObject()->SetActive(false);
}

void CustomizableMeshParts::AddUniquePart(const engine::Template* model, bool isActive) {
    engine::Transform* root = _rootMesh.Get();
    if (model == nullptr || root == nullptr) return;
    engine::GameObject* copy = engine::Object::Instantiate(*model, root);
    if (copy == nullptr) return;
    copy->SetActive(isActive);
    // The copy takes the template's name, because GetPart and the replacement below match parts by
    // object name.
    copy->set_name(model->name());
    // Binding precedes the removal, since the default mesh may sit on the very part being
    // replaced.
    SetupSkinnedMeshRender(*copy->transform());
    RemovePartExcept(model->name(), copy->transform());
    // Listed last, because RemovePartExcept unlists the kept part too when it finds it in the
    // list.
    _parts.emplace_back(copy->transform());
}

void CustomizableMeshParts::SetupSkinnedMeshRender(engine::Transform& part) {
    const engine::SkinnedMeshRenderer* skeleton = _defaultSkinnedMesh.Get();
    auto* renderer = part.gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (skeleton == nullptr || renderer == nullptr) return;
    // CopyBones does not carry the root bone, so it is set here.
    renderer->set_rootBone(skeleton->rootBone());
    BoneBinding::CopyBones(*skeleton, *renderer);
}

void CustomizableMeshParts::RemovePartExcept(const std::string& name, const engine::Transform* keep) {
    std::vector<engine::Transform*> removed;
    // Unlisting and destroying are separate steps. With parts A, B and a second A as keep, the
    // list shrinks to B, the first A is destroyed and the kept one lives on unlisted.
    std::erase_if(_parts, [&](const engine::Ref<engine::Transform>& part) {
        if (part.Get() == nullptr || part->gameObject()->name() != name) return false;
        removed.push_back(part.Get());
        return true;
    });
    for (engine::Transform* part : removed) {
        if (part == keep) continue;
        // Hidden at once, as destruction during play may leave the object in place for a while.
        part->gameObject()->SetActive(false);
        DestroyPart(part->gameObject());
    }
}

}  // namespace mx
