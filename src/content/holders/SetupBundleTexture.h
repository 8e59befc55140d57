#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Template.h"

namespace mx {

// Gives this object's renderer the material of an object template found in the bundles by its name
// (the bundle that lists it, from the catalogue's cached copy). Done once, when it wakes.
class SetupBundleTexture : public engine::MonoBehaviour {
public:
    std::string _bundleItemName;

    void Awake() override;

    // The template named _bundleItemName from its bundle; null when no bundle lists it or it is missing.
    std::shared_ptr<engine::Template> GetMaterialMouldset() const;
    // This object's renderer takes a copy of the template's material (the template's own renderer,
    // else the first one below it); nothing when either has none.
    void CopyMaterial(const engine::Template& mouldset);
};

}  // namespace mx
