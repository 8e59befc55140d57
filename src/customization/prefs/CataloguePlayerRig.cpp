/*
 * Builds preference sources for the player's rider and applied bike from cached catalogues,
 * without any display model. Both public calls go through Source, which either starts a catalogue
 * conversion and returns null, or builds a fresh tree and keeps it in _trees. Callers therefore
 * have to ask again after a null.
 */
#include "src/customization/prefs/CataloguePlayerRig.h"

#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/model/CustomizationPreferences.h"
#include "src/customization/model/CustomizationTree.h"
#include "src/customization/model/ICustomizationOwner.h"
#include "src/customization/prefs/AppliedBikePreference.h"

namespace mx {

namespace {

// The player's own tree, without a model.
class PreferencesOwner final : public ICustomizationOwner {
public:
    explicit PreferencesOwner(std::string id) : _id(std::move(id)) {}
    std::string ControllerId() const override { return _id; }
    bool IsGhost() const override { return false; }
    CustomizableMeshRoot* MeshRoot() const override { return nullptr; }

private:
    std::string _id;
};

}  // namespace

// Keeps together what one source depends on. Members are destroyed in reverse order, so
// preferences goes before the catalogue and the owner its items were built from.
struct CataloguePlayerRig::Tree {
    explicit Tree(const std::string& id) : owner(id) {}
    PreferencesOwner owner;
    CustomiztionControllerDTO catalogue;
    std::unique_ptr<CustomizationPreferences> preferences;
};

CataloguePlayerRig::CataloguePlayerRig() = default;
CataloguePlayerRig::~CataloguePlayerRig() = default;

const ICustomizePrefsSource* CataloguePlayerRig::RiderCustomizeController() const {
    return Source("rider");
}

const ICustomizePrefsSource* CataloguePlayerRig::BikeCustomizeController() const {
    // The bike id is read on each call, so a newly applied bike is followed at once.
    return Source(AppliedBikePreference().GetAppliedPref(false));
}

const ICustomizePrefsSource* CataloguePlayerRig::Source(const std::string& controllerId) const {
    LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered();
    if (holder == nullptr || !holder->Initialized) return nullptr;
    std::optional<CustomiztionControllerDTO> cached = holder->GetCustomiztionControllerCache(controllerId);
    if (!cached) {
        // Asked once per object; a conversion that delivers nothing (bundles not current) is asked again
        // after the cache is emptied by a new catalogue.
        if (_asked.insert(controllerId).second)
            holder->StartCoroutine(holder->GetCustomiztionController(controllerId, nullptr));
        return nullptr;
    }
    // Forgotten once delivered, so that a cache emptied later leads to a new request.
    _asked.erase(controllerId);
    // On the heap before anything is built from it: the owner and catalogue handed to BuildAll
    // keep their addresses when the pointer moves into the map.
    auto tree = std::make_unique<Tree>(controllerId);
    tree->catalogue = std::move(*cached);
    auto items = CustomizationTree::BuildAll(tree->catalogue, tree->owner);
    tree->preferences = std::make_unique<CustomizationPreferences>(controllerId, false, std::move(items));
    const ICustomizePrefsSource* source = tree->preferences.get();
    // Replaces the object's earlier tree and destroys it, which ends the life of the source
    // returned last time.
    _trees[controllerId] = std::move(tree);
    return source;
}

}  // namespace mx
