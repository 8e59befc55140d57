/*
 * Copies a bundled template's material onto this object's renderer when the component wakes. The
 * item name leads to a catalogue entry, the entry to its bundle, the bundle to a template, and a
 * temporary instance of that template to the material. A step that finds nothing ends the work and
 * leaves the renderer as it was.
 */
#include "src/content/holders/SetupBundleTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/ResourceUnpacker.h"

namespace mx {
namespace {

// A renderer on the object itself wins over one below it. A null object gives null, so callers
// need to check only the result.
engine::Renderer* FindRenderer(const engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* own = go->GetComponent<engine::Renderer>()) return own;
    return go->GetComponentInChildren<engine::Renderer>(true);
}

}  // namespace

void SetupBundleTexture::Awake() {
    if (_bundleItemName.empty()) return;
    if (const auto mouldset = GetMaterialMouldset()) CopyMaterial(*mouldset);
}

std::shared_ptr<engine::Template> SetupBundleTexture::GetMaterialMouldset() const {
    LoadedBundlesJson* catalogue = LoadedBundlesJson::Instance();
    if (catalogue == nullptr) return nullptr;
    const SceneBundle* bundle = catalogue->SceneBundlesCache.GetBundleByItemName(_bundleItemName);
    if (bundle == nullptr) return nullptr;
    BundleUnpacker unpacker;
    auto mouldset = ResourceUnpacker::Unpack<engine::Template>(unpacker, bundle->Name, _bundleItemName);
    unpacker.Dispose();
    return mouldset;
}

void SetupBundleTexture::CopyMaterial(const engine::Template& mouldset) {
    // Looked up first, so that no instance is made when nothing could receive the material.
    engine::Renderer* own = FindRenderer(gameObject());
    if (own == nullptr) return;
    // The template's renderer exists only on an instance; a short-lived one is made to read it.
    engine::GameObject* sample = engine::Object::Instantiate(mouldset);
    if (sample == nullptr) return;
    const engine::Renderer* source = FindRenderer(sample);
    // The shared pointer keeps the material alive past the destruction of the sample.
    std::shared_ptr<engine::Material> material = source != nullptr ? source->sharedMaterial() : nullptr;
    engine::Object::DestroyImmediate(sample);
    // A new Material is made, so later changes to this object's material do not reach the one the
    // template shares.
    if (material) own->set_sharedMaterial(std::make_shared<engine::Material>(*material));
}

}  // namespace mx
