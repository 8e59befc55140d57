/*
 * Answers queries on the bundle catalogue and keeps it in step with the server's. Sync merges a
 * new server catalogue and marks what must be downloaded; SetUpdated follows when a bundle's file
 * arrives and takes the item list from the bundle itself. An entry counts as current only after
 * that list has been read.
 */
#include "src/content/holders/SceneBundles.h"

#include <algorithm>

#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/holders/BundleUnpacker.h"

namespace mx {
namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool SceneBundles::HasNotUpdatedInMain() const {
    return std::any_of(Bundles.begin(), Bundles.end(),
                       [](const SceneBundle& b) { return b.IsNotUpdated && b.LoadGroup == "main3"; });
}

// Returns copies, so changing them leaves the catalogue as it is.
std::vector<SceneBundle> SceneBundles::GetNotUpdatedByGroup(std::string_view group) const {
    std::vector<SceneBundle> result;
    for (const SceneBundle& b : Bundles) {
        if (b.IsNotUpdated && b.LoadGroup == group) result.push_back(b);
    }
    return result;
}

std::vector<SceneBundle> SceneBundles::GetNotUpdatedInGroups(const std::vector<std::string>& loadGroups) const {
    std::vector<SceneBundle> result;
    for (const SceneBundle& b : Bundles) {
        if (b.IsNotUpdated && Contains(loadGroups, b.LoadGroup)) result.push_back(b);
    }
    return result;
}

// Gives each group once, in catalogue order; names the catalogue lacks are ignored.
std::vector<std::string> SceneBundles::GetGroups(const std::vector<std::string>& bundleNames) const {
    std::vector<std::string> groups;
    for (const SceneBundle& b : Bundles) {
        if (Contains(bundleNames, b.Name) && !Contains(groups, b.LoadGroup)) groups.push_back(b.LoadGroup);
    }
    return groups;
}

// Compares resource paths, not bare bundle names. The pointer leads into Bundles and is invalid
// once Sync rebuilds the list.
SceneBundle* SceneBundles::GetByFileName(std::string_view fileName) {
    for (SceneBundle& b : Bundles) {
        if (PathKeys::GetBundlesResourcePath(b.Name) == fileName) return &b;
    }
    return nullptr;
}

// Goes from item name to parent id to parent name within one bundle: an item with Parent 3 yields
// the Name of the item whose Id is 3. An unknown bundle or item, an item without a parent and a
// parent id not listed all give nothing.
std::optional<std::string> SceneBundles::GetParentItem(std::string_view bundleName, std::string_view itemName) const {
    const auto bundle =
        std::find_if(Bundles.begin(), Bundles.end(), [&](const SceneBundle& b) { return b.Name == bundleName; });
    if (bundle == Bundles.end()) return std::nullopt;
    const auto& items = bundle->BundleItems;
    const auto item = std::find_if(items.begin(), items.end(), [&](const BundleItem& i) { return i.Name == itemName; });
    if (item == items.end() || !item->Parent) return std::nullopt;
    const auto parent =
        std::find_if(items.begin(), items.end(), [&](const BundleItem& i) { return i.Id == *item->Parent; });
    if (parent == items.end()) return std::nullopt;
    return parent->Name;
}

// When several bundles hold an item of this name, the first in catalogue order wins.
const SceneBundle* SceneBundles::GetBundleByItemName(std::string_view name) const {
    for (const SceneBundle& b : Bundles) {
        const bool holds = std::any_of(b.BundleItems.begin(), b.BundleItems.end(),
                                       [&](const BundleItem& i) { return i.Name == name; });
        if (holds) return &b;
    }
    engine::Debug::Log("Cant find bundle for " + std::string(name) + " item");
    return nullptr;
}

void SceneBundles::Sync(const SceneBundles& comparable, std::vector<SceneBundle>& removed) {
    using Items = JsonLoadedItems<SceneBundle>;
    removed.clear();
    // A bundle that moved to another group keeps its entry but downloads with its new group.
    for (const SceneBundle& s : comparable.Bundles) {
        const auto local =
            std::find_if(Bundles.begin(), Bundles.end(), [&](const SceneBundle& l) { return l.Name == s.Name; });
        if (local != Bundles.end()) local->LoadGroup = s.LoadGroup;
    }
    // Both id lists are taken before Bundles is rebuilt, while it still holds the old local
    // entries to compare with.
    const std::vector<std::int32_t> stale = Items::GetNotUpdatedIds(Bundles, comparable.Bundles);
    const std::vector<std::int32_t> fresh = Items::GetNewestIds(Bundles, comparable.Bundles);

    std::vector<SceneBundle> kept;
    for (SceneBundle& l : Bundles) {
        // With local ids 1 and 2 and server ids 1 and 3, entry 1 is kept, 2 goes to removed for
        // the caller, and 3 is appended below if it is among the fresh ids.
        const bool listed = std::any_of(comparable.Bundles.begin(), comparable.Bundles.end(),
                                        [&](const SceneBundle& s) { return s.Id == l.Id; });
        (listed ? kept : removed).push_back(std::move(l));
    }
    Bundles = std::move(kept);
    for (const SceneBundle& s : comparable.Bundles) {
        if (Contains(fresh, s.Id)) Bundles.push_back(s);
    }

    // An entry that claims to be current but lists nothing was never really read.
    std::vector<std::int32_t> empty;
    for (const SceneBundle& l : Bundles) {
        if (!l.IsNotUpdated && l.BundleItems.empty()) empty.push_back(l.Id);
    }
    std::vector<std::int32_t> marked = stale;
    marked.insert(marked.end(), fresh.begin(), fresh.end());
    marked.insert(marked.end(), empty.begin(), empty.end());
    Items::SetNotUpdated(Bundles, marked);
}

void SceneBundles::SetUpdated(std::string_view fileName, const SceneBundles& server) {
    SceneBundle* entry = GetByFileName(fileName);
    if (entry == nullptr) return;
    const auto serverEntry = std::find_if(server.Bundles.begin(), server.Bundles.end(),
                                          [&](const SceneBundle& s) { return s.Id == entry->Id; });
    // The server's entry brings the new Version. Its item list and mark do not last, as
    // UpdateBundleItems sets both from the file. A bundle the server no longer lists keeps its
    // entry and is only read again.
    if (serverEntry != server.Bundles.end()) *entry = *serverEntry;
    UpdateBundleItems(*entry);
}

void SceneBundles::UpdateBundleItems(SceneBundle& sceneBundle) {
    const std::optional<SceneBundle> read = UnpackSceneBundle(sceneBundle.Name);
    sceneBundle.BundleItems = read ? read->BundleItems : std::vector<BundleItem>();
    // A failed read leaves the list empty and the mark set, so the bundle is still due for
    // download. A record that reads but lists no items passes here and is marked again by the next
    // Sync.
    sceneBundle.IsNotUpdated = !read.has_value();
}

std::optional<SceneBundle> SceneBundles::UnpackSceneBundle(std::string_view bundleName) {
    std::optional<SceneBundle> record;
    {
        BundleUnpacker unpacker;
        const int index = unpacker.Open(bundleName);
        const auto text = unpacker.LoadAsset<engine::TextAsset>(index, PathKeys::BundleItemsJsonName);
        if (text && !text->text().empty()) record = JsonSaveLoad::JsonDecode<SceneBundle>(text->text());
        unpacker.Dispose();
    }
    // Runs after the inner block, when the unpacker and the text asset have been released and no
    // longer hold the bundle in use.
    BundleUnpacker::CloseUnused();
    return record;
}

}  // namespace mx
