#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/content/holders/JsonLoadedItems.h"
#include "src/content/holders/SceneBundle.h"

namespace mx {

// The bundle catalogue: every bundle with its version, download group and the assets inside it, and
// which of them the app holds in their current version (entries without the mark).
class SceneBundles {
public:
    std::vector<SceneBundle> Bundles;

    // Some entry of group "main3" is marked.
    bool HasNotUpdatedInMain() const;
    std::vector<std::string> GetUpdatedNames() const { return JsonLoadedItems<SceneBundle>::GetUpdatedNames(Bundles); }
    // The marked entries of the group, in list order.
    std::vector<SceneBundle> GetNotUpdatedByGroup(std::string_view group) const;
    // The marked entries whose group is one of loadGroups, each once, in list order.
    std::vector<SceneBundle> GetNotUpdatedInGroups(const std::vector<std::string>& loadGroups) const;
    // The groups of the entries named in bundleNames, each once, in list order.
    std::vector<std::string> GetGroups(const std::vector<std::string>& bundleNames) const;
    // The first entry whose store path is fileName.
    SceneBundle* GetByFileName(std::string_view fileName);
    // In the first entry named bundleName, the first item named itemName; when that item has a
    // Parent, the name of the entry's first item with that Id. Nothing in every other case.
    std::optional<std::string> GetParentItem(std::string_view bundleName, std::string_view itemName) const;
    // The first entry listing an item of that name; nothing (with an information line) otherwise.
    const SceneBundle* GetBundleByItemName(std::string_view name) const;

    // Brings this local catalogue in line with the server's: moved groups, marks for newer, new and
    // empty entries, new entries appended; the entries the server no longer lists leave and are
    // handed out. Existing entries keep their own Version and items until their file arrives.
    void Sync(const SceneBundles& comparable, std::vector<SceneBundle>& removed);
    // The bundle file fileName arrived: the entry takes the server's record (when the server lists
    // it), its items are read from the bundle, and it is current when they read.
    void SetUpdated(std::string_view fileName, const SceneBundles& server);

    // Reads the entry's items from its bundle; the entry's mark says whether they read.
    static void UpdateBundleItems(SceneBundle& sceneBundle);
    // The "bundle_items" record of a bundle, read at once through a fresh opener; nothing when the
    // bundle does not open or the text does not decode.
    static std::optional<SceneBundle> UnpackSceneBundle(std::string_view bundleName);

    std::vector<SceneBundle> GetItemsClone() const { return JsonLoadedItems<SceneBundle>::GetItemsClone(Bundles); }
    SceneBundles Clone() const { return *this; }
};

MX_JSON_RECORD(SceneBundles, Bundles)

}  // namespace mx
