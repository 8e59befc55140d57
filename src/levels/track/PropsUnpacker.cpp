/*
 * Turns the texts stored in level and background bundles into records paired with the objects they
 * name. Track and background reads open one bundle, parse its text and load the named object from
 * that same bundle, while props and sky boxes first ask the registered catalogue which bundle
 * lists the name. A missing piece leaves an empty optional or pointer, so callers must test the
 * record and the object separately.
 */
#include "src/levels/track/PropsUnpacker.h"

#include "engine/core/Debug.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/SceneBundles.h"

namespace mx {

namespace {
// A builder without a bundle of that kind (no background for a series without division) reads nothing.
int OpenNamed(BundleUnpacker& opener, const std::string& bundle) {
    // The three callers pass -1 on to LoadJson unchecked, so the opener has to accept it as no
    // bundle.
    return bundle.empty() ? -1 : opener.Open(bundle);
}
}  // namespace

PropsUnpacker::Track PropsUnpacker::GetTrack(BundleUnpacker& opener, const std::string& levelBundle) const {
    Track out;
    const int index = OpenNamed(opener, levelBundle);
    out.items = opener.LoadJson<TrackItems>(index, "track_items");
    if (!out.items) return out;
    if (out.items->Track && !out.items->Track->Name.empty()) {
        out.tpl = opener.LoadAsset<engine::Template>(index, out.items->Track->Name);
    } else {
        // The parsed items are still returned, so the props and background adjustment stay usable
        // when only the track's name is missing.
        engine::Debug::Log("track_items from AssetBundle " + levelBundle + " don't have level name'");
    }
    return out;
}

PropsUnpacker::Back PropsUnpacker::GetBack(BundleUnpacker& opener, const std::string& backBundle) const {
    Back out;
    const int index = OpenNamed(opener, backBundle);
    out.item = opener.LoadJson<BackItem>(index, "bg_item");
    if (!out.item) return out;
    if (!out.item->Name.empty()) {
        out.tpl = opener.LoadAsset<engine::Template>(index, out.item->Name);
    } else {
        engine::Debug::Log("bg_item from AssetBundle " + backBundle + " don't have background name'");
    }
    return out;
}

std::optional<UniqueItems> PropsUnpacker::GetUnique(BundleUnpacker& opener, const std::string& backBundle) const {
    return opener.LoadJson<UniqueItems>(OpenNamed(opener, backBundle), "unique_items");
}

std::vector<PropsUnpacker::Placement> PropsUnpacker::GetProps(BundleUnpacker& opener,
                                                              const std::vector<PropsItem>& props) const {
    std::vector<Placement> out;
    out.reserve(props.size());
    for (const PropsItem& item : props) {
        // Skipped entries shift the later ones: if the second of three is not found, index 1 of
        // the result holds the third entry.
        if (auto tpl = FindInCatalogue(opener, item.Name)) out.emplace_back(item, std::move(tpl));
    }
    return out;
}

std::shared_ptr<engine::Template> PropsUnpacker::GetSkyBox(BundleUnpacker& opener, const std::string& name) const {
    if (name.empty()) return nullptr;
    return FindInCatalogue(opener, name);
}

std::shared_ptr<engine::Template> PropsUnpacker::FindInCatalogue(BundleUnpacker& opener,
                                                                 const std::string& name) const {
    const LoadedBundlesJson* catalogue = LoadedBundlesJson::Registered();
    if (catalogue == nullptr) {
        engine::Debug::Log("Cant find bundle for " + name + " item");
        return nullptr;
    }
    const SceneBundle* bundle = catalogue->SceneBundlesCache.GetBundleByItemName(name);
    // A name no bundle lists is dropped without a log line, unlike a missing catalogue.
    if (bundle == nullptr) return nullptr;
    return opener.LoadAsset<engine::Template>(opener.Open(bundle->Name), name);
}

}  // namespace mx
