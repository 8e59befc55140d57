/*
 * Finds built-in assets by path across the bundle files of one folder. Lookups go through Select,
 * which normalizes the path, asks Exact for entries of that full name and, when all matches are
 * wanted and none was found, treats the path as a folder. Load and LoadAll then load the hits from
 * their bundles, while LoadAsync queues a Load for later. They share one State, filled by the
 * first lookup and emptied by UnloadAll.
 */
#include "engine/bundles/Resources.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"

namespace engine {
namespace {

// `opened` means the folder was looked at, not that it held anything. The order of `bundles`
// decides which of two equal names wins.
struct State {
    std::string root;  // empty: the default
    bool opened = false;
    std::vector<std::shared_ptr<AssetBundle>> bundles;
};

State& S() {
    static State s;
    return s;
}

std::string DefaultRoot() {
    return (std::filesystem::path(Application::streamingAssetsPath()) / "Resources").string();
}

const std::vector<std::shared_ptr<AssetBundle>>& Bundles() {
    State& s = S();
    if (s.opened) return s.bundles;
    // Set before the folder is checked, so a missing one is warned about once and not on every
    // lookup, until UnloadAll clears the flag.
    s.opened = true;
    const std::filesystem::path root = s.root.empty() ? DefaultRoot() : s.root;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        Debug::LogWarning("Resources: no built-in resources folder at '" + root.string() + "'");
        return s.bundles;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".bundle") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the winner among duplicate names the
    // same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        if (auto b = AssetBundle::LoadFromFile(f.string())) s.bundles.push_back(std::move(b));
    return s.bundles;
}

std::string Normalize(std::string_view path) {
    std::string p = BundleFile::FoldName(path);
    // "/icons\a/" ends as "icons/a", and "/" as "", which Select takes as the folder holding
    // everything.
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

// Both pointers are borrowed from the open bundles, so a Hit must not be kept across UnloadAll.
struct Hit {
    AssetBundle* bundle;
    const BundleIndexEntry* entry;
};

// Entries whose full path is `path`, in bundle and index order.
std::vector<Hit> Exact(const std::string& path) {
    // `path` must already be normalized: only the entry's name is folded in the comparison.
    std::vector<Hit> out;
    for (const auto& b : Bundles()) {
        if (!b->file()) continue;
        for (const BundleIndexEntry* e : b->file()->FindByName(path))
            if (BundleFile::FoldName(e->name) == path) out.push_back({b.get(), e});
    }
    return out;
}

std::vector<Hit> Select(std::string_view rawPath, std::optional<AssetType> kind, bool all) {
    const std::string path = Normalize(rawPath);
    std::vector<Hit> out;
    auto take = [&](AssetBundle* b, const BundleIndexEntry* e) {
        if (!kind || e->type == *kind) out.push_back({b, e});
    };
    for (const Hit& h : Exact(path)) {
        // Sub-assets are reached through their parent's children below; taking them here too would
        // list them twice.
        if (h.entry->isSubAsset()) continue;
        take(h.bundle, h.entry);
        // Sprites answer to their texture's path.
        for (const BundleIndexEntry* child : h.bundle->file()->Children(h.entry->id)) take(h.bundle, child);
        // Checked after the children, so a match with nothing of the wanted kind leaves the search
        // to go on to the next one.
        if (!all && !out.empty()) return {out.front()};
    }
    if (!all || !out.empty()) return out;
    // A folder: everything below it.
    const std::string prefix = path.empty() ? std::string() : path + "/";
    for (const auto& b : Bundles()) {
        if (!b->file()) continue;
        for (const auto& e : b->file()->entries()) {
            if (e.isSubAsset()) continue;
            // The prefix ends in a slash, so folder "icons" takes "icons/a" but not "icons2/a".
            if (!prefix.empty() && BundleFile::FoldName(e.name).rfind(prefix, 0) != 0) continue;
            // Left out of folder listings only; Exact still finds it by name.
            if (BundleFile::FoldName(e.name) == "bundle_items") continue;
            take(b.get(), &e);
            for (const BundleIndexEntry* child : b->file()->Children(e.id)) take(b.get(), child);
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<Object> Resources::Load(std::string_view path, std::optional<AssetType> kind) {
    const auto hits = Select(path, kind, false);
    return hits.empty() ? nullptr : hits.front().bundle->LoadEntry(*hits.front().entry);
}

std::vector<std::shared_ptr<Object>> Resources::LoadAll(std::string_view path, std::optional<AssetType> kind) {
    std::vector<std::shared_ptr<Object>> out;
    // Entries that fail to load are dropped, so the result can be shorter than the list of hits.
    for (const Hit& h : Select(path, kind, true))
        if (auto o = h.bundle->LoadEntry(*h.entry)) out.push_back(std::move(o));
    return out;
}

std::shared_ptr<AssetBundleRequest> Resources::LoadAsync(std::string_view path, std::optional<AssetType> kind) {
    auto request = std::make_shared<AssetBundleRequest>();
    // Resource payloads are small; the load itself runs at the start of the next frame.
    MainThreadDispatcher::Enqueue([request, p = std::string(path), kind] {
        // A failed load still finishes the request, with an empty list, so nobody waits on it
        // forever.
        auto obj = Load(p, kind);
        std::vector<std::shared_ptr<Object>> list;
        if (obj) list.push_back(std::move(obj));
        request->Finish(std::move(list));
    });
    return request;
}

std::string Resources::rootFolder() {
    return S().root.empty() ? DefaultRoot() : S().root;
}

void Resources::set_rootFolder(std::string folder) {
    // Comes first because it also clears `opened`, which makes the next lookup scan the new
    // folder.
    UnloadAll();
    S().root = std::move(folder);
}

void Resources::UnloadAll() {
    State& s = S();
    for (auto& b : s.bundles) b->Unload(false);
    s.bundles.clear();
    s.opened = false;
}

}  // namespace engine
