#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "src/customization/mesh/CustomizableMeshParts.h"

namespace mx {

// Sits on a customizable model's root object and divides it into root parts, one per slot, each named
// like the slot's item; names are compared exactly. Misses return null or do nothing (logged with
// IsDebug).
class CustomizableMeshRoot : public engine::MonoBehaviour {
public:
    CustomizableMeshRoot() = default;
    CustomizableMeshRoot(const CustomizableMeshRoot&) = default;

    bool IsDebug = false;
    // Fill the root parts once when the model wakes without any.
    bool AutoFill = false;

    void Awake() override;

    // The root parts become the direct children that hold a skinned mesh among their own children; a
    // child that is a single skinned mesh is first turned into a slot with one part.
    void Setup();
    CustomizableMeshParts* GetRootPart(const std::string& name);
    bool ContainRootPart(const std::string& name) { return FindRootPart(name) != nullptr; }
    void AddModel(const std::string& name, const engine::Template* model, bool isActive);
    void SetActive(const std::string& name, const std::string& partName);
    void SetActiveRoot(const std::string& name, bool isActive);
    engine::Transform* GetModel(const std::string& name, const std::string& partName);
    engine::SkinnedMeshRenderer* GetCurrentMesh(const std::string& name);
    engine::Transform* GetTransform(const std::string& name);
    void EnableRenderer(const std::string& name, const std::string& partName);
    const std::vector<CustomizableMeshParts>& RootParts() const { return _rootParts; }

    static void PrepareSingleRendererObject(engine::Transform& partRoot);
    static engine::SkinnedMeshRenderer* GetFirstSkinnedMesh(const engine::Transform& parent);

private:
    CustomizableMeshParts* FindRootPart(const std::string& name);

    std::vector<CustomizableMeshParts> _rootParts;
};

}  // namespace mx
