#pragma once

#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace mx {

// One slot of a customizable model: its root object (named like the slot), the alternative meshes
// below it (its direct children, shown one at a time) and the default skinned mesh whose skeleton every
// new mesh of the slot is bound to.
class CustomizableMeshParts {
public:
    CustomizableMeshParts() = default;
    CustomizableMeshParts(engine::Transform* rootMesh, engine::SkinnedMeshRenderer* defaultSkinnedMesh, bool isDebug);

    engine::Transform* RootMesh() const { return _rootMesh.Get(); }
    engine::SkinnedMeshRenderer* DefaultSkinnedMesh() const { return _defaultSkinnedMesh.Get(); }
    std::vector<engine::Transform*> Parts() const;

    void RefreshParts();
    // Drops parts whose objects were destroyed.
    void ClearNullable();
    engine::Transform* GetPart(const std::string& name) const;
    engine::SkinnedMeshRenderer* GetPartRenderer(const std::string& name) const;
    engine::Transform* GetFirstActive() const;
    // Shows that part and hides the others; an unknown name changes nothing.
    void SetActive(const std::string& name);
    void SetInactiveAll();
    // A copy of the template becomes a part of the slot, bound to the slot's skeleton; it replaces a
    // part of the same name.
    void AddUniquePart(const engine::Template* model, bool isActive);
    void SetupSkinnedMeshRender(engine::Transform& part);
    void RemovePartExcept(const std::string& name, const engine::Transform* keep);

private:
    bool _isDebug = false;
    // Kept with the record as it came from the model; no operation reads it.
    std::vector<engine::Matrix4x4> _bindposes;
    engine::Ref<engine::SkinnedMeshRenderer> _defaultSkinnedMesh;
    engine::Ref<engine::Transform> _rootMesh;
    std::vector<engine::Ref<engine::Transform>> _parts;
};

}  // namespace mx
