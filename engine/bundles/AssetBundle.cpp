#include "engine/bundles/AssetBundle.h"

#include <algorithm>
#include <future>

#include <nlohmann/json.hpp>

#include "engine/bundles/DecodedAsset.h"
#include "engine/bundles/TemplateAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"

namespace engine {
namespace {

// Opening checks the header and the whole index; each payload's checksum is checked when that
// asset is loaded, so opening a large bundle to take one asset does not read all of it (a small
// file, read whole anyway, has its payloads checked right after the read).
constexpr bool kVerifyPayloadsAtOpen = false;

// Never destroyed: bundles held by other statics (the built-in resources) unload during exit, after
// function-local statics constructed later than theirs would already be gone.
std::mutex& RegistryMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<std::weak_ptr<AssetBundle>>& Registry() {
    static auto* list = new std::vector<std::weak_ptr<AssetBundle>>;
    return *list;
}

// The path's last part, as std::filesystem::path::filename gives it ("" after a final '/'), without
// building a path: every bundle opened is named so.
std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(path.find_last_of('/') + 1));
}

// Asynchronous work: `work` runs on a worker thread at once; `finish` runs on the main
// thread at the start of the next frame, waiting there for the worker if it is not done
// yet. So a request always completes exactly one frame after it was made: the same frame
// on every run (the headless loop stays deterministic) while the inflating overlaps the
// rest of the frame that asked for it.
template <class R, class Work, class Finish>
void RunThenFinishNextFrame(Work work, Finish finish) {
    auto promise = std::make_shared<std::promise<std::shared_ptr<R>>>();
    std::shared_future<std::shared_ptr<R>> result = promise->get_future().share();
    MainThreadDispatcher::RunOnWorker([promise, work = std::move(work)]() mutable {
        auto r = std::make_shared<R>();
        try {
            work(*r);
        } catch (...) {
            // Out of memory in a decoder: finish with what there is rather than never.
        }
        promise->set_value(std::move(r));
    });
    MainThreadDispatcher::Enqueue([result, finish = std::move(finish)]() mutable { finish(*result.get()); });
}

}  // namespace

AssetBundle::AssetBundle(std::string path, std::shared_ptr<BundleFile> file)
    : Object(FileNameOf(path)), path_(std::move(path)), file_(std::move(file)) {
    loaded_.resize(file_->entries().size());
}

std::size_t AssetBundle::SlotOf(const BundleIndexEntry& entry) const {
    if (!file_) return kNoSlot;
    if (const std::size_t at = file_->PositionOf(entry); at != BundleLookup::kNone) return at;
    const BundleIndexEntry* same = file_->FindById(entry.id);  // an entry copied out of the index
    return same ? static_cast<std::size_t>(same - file_->entries().data()) : kNoSlot;
}

const std::shared_ptr<Object>* AssetBundle::Loaded(const BundleIndexEntry& entry) const {
    const std::size_t slot = SlotOf(entry);
    return slot != kNoSlot && loaded_[slot] ? &loaded_[slot] : nullptr;
}

AssetBundle::~AssetBundle() {
    std::lock_guard lock(RegistryMutex());
    auto& list = Registry();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
}

std::shared_ptr<AssetBundle> AssetBundle::Register(std::string path, std::shared_ptr<BundleFile> file, bool exclusive) {
    // The same file under any path (links, "..", another spelling): the device and inode the file
    // was opened with, no second look-up of the path.
    const std::string key = exclusive ? file->fileIdentity() : std::string();
    std::lock_guard lock(RegistryMutex());
    auto& list = Registry();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    if (!key.empty())
        for (const auto& w : list)
            if (auto other = w.lock(); other && other->isLoaded() && other->registryKey_ == key) {
                Debug::LogError("AssetBundle: cannot load '" + path +
                                "': this file is already open as another bundle; unload that one first");
                return nullptr;
            }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(path), std::move(file)));
    bundle->registryKey_ = key;
    list.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string error;
    auto file = BundleFile::OpenPath(path, &error, kVerifyPayloadsAtOpen);
    if (!file) {
        Debug::LogError("AssetBundle: unable to open '" + path + "': " + error);
        return nullptr;
    }
    return Register(path, std::move(file), /*exclusive=*/true);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<unsigned char> bytes, std::string name) {
    std::string error;
    auto file = BundleFile::Open(ByteSource::FromMemory(std::move(bytes), name), &error, kVerifyPayloadsAtOpen);
    if (!file) {
        Debug::LogError("AssetBundle: unable to open '" + name + "': " + error);
        return nullptr;
    }
    return Register(std::move(name), std::move(file), /*exclusive=*/false);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    struct Opened {
        std::shared_ptr<BundleFile> file;
        std::string error;
    };
    RunThenFinishNextFrame<Opened>(
        [path](Opened& opened) { opened.file = BundleFile::OpenPath(path, &opened.error, kVerifyPayloadsAtOpen); },
        [path, request](Opened& opened) {
            if (!opened.file) {
                Debug::LogError("AssetBundle: unable to open '" + path + "': " + opened.error);
                request->Finish(nullptr);
                return;
            }
            request->Finish(Register(path, std::move(opened.file), /*exclusive=*/true));
        });
    return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::lock_guard lock(RegistryMutex());
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& w : Registry())
        if (auto b = w.lock(); b && b->isLoaded()) out.push_back(std::move(b));
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    for (const auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

bool AssetBundle::CheckLoaded(const char* operation) const {
    if (file_) return true;
    Debug::LogError(std::string("AssetBundle: ") + operation + " on bundle '" + name() + "', which is unloaded");
    return false;
}

bool AssetBundle::Contains(std::string_view name) const {
    bool found = false;
    if (file_) file_->VisitByName(name, [&](const BundleIndexEntry&) { found = true; });
    return found;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    if (!file_) return out;
    for (const auto& e : file_->entries())
        if (!e.isSubAsset()) out.emplace_back(e.name);
    return out;
}

const BundleIndexEntry* AssetBundle::PickOne(std::string_view name, std::optional<AssetType> kind) const {
    // Several assets may answer to one name (a template "Ground" and a mesh "ground"): the
    // one spelled exactly as asked wins, else the first in index order. Nothing is gathered: a
    // template looks up every text in its fields this way when it loads.
    const BundleIndexEntry* exact = nullptr;
    const BundleIndexEntry* first = nullptr;
    file_->VisitByName(name, [&](const BundleIndexEntry& e) {
        if (kind && e.type != *kind) return;
        const BundleIndexEntry*& best = e.name == name || e.shortName() == name ? exact : first;
        if (!best || &e < best) best = &e;
    });
    return exact ? exact : first;
}

std::vector<const BundleIndexEntry*> AssetBundle::SelectOne(std::string_view name,
                                                            std::optional<AssetType> kind) const {
    if (const BundleIndexEntry* e = PickOne(name, kind)) return {e};
    return {};
}

std::vector<const BundleIndexEntry*> AssetBundle::SelectWithSubAssets(std::string_view name,
                                                                      std::optional<AssetType> kind) const {
    std::vector<const BundleIndexEntry*> out;
    for (const BundleIndexEntry* e : file_->FindByName(name)) {
        if (e->isSubAsset()) continue;
        if (!kind || e->type == *kind) out.push_back(e);
        for (const BundleIndexEntry* child : file_->Children(e->id))
            if (!kind || child->type == *kind) out.push_back(child);
        break;
    }
    return out;
}

std::vector<const BundleIndexEntry*> AssetBundle::SelectAll(std::optional<AssetType> kind) const {
    std::vector<const BundleIndexEntry*> out;
    for (const auto& e : file_->entries())
        if (!kind || e.type == *kind) out.push_back(&e);
    return out;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name, std::optional<AssetType> kind) {
    if (!CheckLoaded("LoadAsset")) return nullptr;
    const BundleIndexEntry* hit = PickOne(name, kind);
    return hit ? LoadEntry(*hit) : nullptr;
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAssetWithSubAssets(std::string_view name,
                                                                         std::optional<AssetType> kind) {
    if (!CheckLoaded("LoadAssetWithSubAssets")) return {};
    return LoadEntries(SelectWithSubAssets(name, kind));
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllAssets(std::optional<AssetType> kind) {
    if (!CheckLoaded("LoadAllAssets")) return {};
    return LoadEntries(SelectAll(kind));
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadEntries(const std::vector<const BundleIndexEntry*>& entries) {
    // Inflate what is not loaded yet in one batch (sprites' textures first), then make the
    // objects here in index order.
    std::vector<const BundleIndexEntry*> missing = Missing(entries);
    if (missing.size() > 1) DecodedAsset::DecodeMany(*file_, missing, [this](DecodedAsset& d) { Keep(std::move(d)); });
    std::vector<std::shared_ptr<Object>> out;
    out.reserve(entries.size());
    if (WholeIndex(entries)) {
        // The slots are the entries: each one's object straight from its slot.
        for (std::size_t i = 0; i < loaded_.size(); ++i)
            if (loaded_[i])
                out.push_back(loaded_[i]);
            else if (auto o = LoadEntry(file_->entries()[i]))
                out.push_back(std::move(o));
        return out;
    }
    for (const BundleIndexEntry* e : entries)
        if (auto o = LoadEntry(*e)) out.push_back(std::move(o));
    return out;
}

bool AssetBundle::WholeIndex(const std::vector<const BundleIndexEntry*>& entries) const {
    if (!file_ || entries.size() != file_->entries().size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] != &file_->entries()[i]) return false;
    return true;
}

std::vector<const BundleIndexEntry*> AssetBundle::Missing(const std::vector<const BundleIndexEntry*>& entries) const {
    // What still needs inflating, sprites' textures included, in index order so a texture
    // is made before its sprites, templates last: a template loads the assets it names when it is
    // made, and those must be made already, or they would be decoded once for it and once more
    // for the batch.
    std::vector<const BundleIndexEntry*> out;
    if (!file_) return out;
    const BundleIndexEntry* first = file_->entries().data();
    if (WholeIndex(entries)) {
        // Every entry, a sprite's texture with it: no parents to gather, nothing to sort.
        out.reserve(entries.size());
        for (const bool templates : {false, true})
            for (std::size_t i = 0; i < loaded_.size(); ++i)
                if (!loaded_[i] && (first[i].type == AssetType::Template) == templates) out.push_back(first + i);
        return out;
    }
    std::vector<bool> seen(file_->entries().size());
    auto want = [&](const BundleIndexEntry* e) {
        if (seen[static_cast<std::size_t>(e - first)]) return;
        seen[static_cast<std::size_t>(e - first)] = true;
        if (!Loaded(*e)) out.push_back(e);
    };
    for (const BundleIndexEntry* e : entries) {
        if (e->type == AssetType::Sprite)
            if (const auto* parent = file_->FindById(static_cast<std::uint32_t>(e->parent))) want(parent);
        want(e);
    }
    const auto before = [](const auto* a, const auto* b) {
        const bool ta = a->type == AssetType::Template, tb = b->type == AssetType::Template;
        return ta != tb ? tb : a < b;
    };
    // A whole bundle of textures and sprites asks in that order already.
    if (!std::is_sorted(out.begin(), out.end(), before)) std::sort(out.begin(), out.end(), before);
    return out;
}

std::shared_ptr<Object> AssetBundle::LoadEntry(const BundleIndexEntry& entry) {
    if (!file_) return nullptr;
    if (const auto* have = Loaded(entry)) return *have;
    std::vector<unsigned char> stored;
    return Materialize(DecodedAsset::Decode(*file_, entry, stored));
}

std::shared_ptr<Object> AssetBundle::Materialize(DecodedAsset&& d) {
    const std::size_t slot = SlotOf(*d.entry);
    if (slot == kNoSlot) return Make(std::move(d));
    Keep(std::move(d));
    return loaded_[slot];
}

void AssetBundle::Keep(DecodedAsset&& d) {
    const BundleIndexEntry& e = *d.entry;
    if (const std::size_t slot = SlotOf(e); slot != kNoSlot && !loaded_[slot])
        if (std::shared_ptr<Object> made = Make(std::move(d))) {
            loaded_[slot] = std::move(made);
            ++loadedCount_;
        }
}

std::shared_ptr<Object> AssetBundle::Make(DecodedAsset&& d) {
    const BundleIndexEntry& e = *d.entry;
    if (!d.ok()) {
        Debug::LogError("AssetBundle: " + d.error);
        return nullptr;
    }
    std::string name(e.shortName());  // each kind below takes it once
    std::shared_ptr<Object> made;
    switch (e.type) {
        case AssetType::Text:
            made = TextAsset::Create(std::move(name), std::move(d.text));
            break;
        case AssetType::Texture: {
            const int w = static_cast<int>(d.texture.width), h = static_cast<int>(d.texture.height);
            // Pixels stored as they are stay in the bundle's bytes, which the texture keeps.
            auto tex = !d.texture.inPlace.empty()
                           ? Texture2D::FromSharedPixels(w, h, d.texture.inPlace, file_->bytesOwner())
                           : Texture2D::FromPixels(w, h, std::move(d.texture.pixels));
            if (!tex) return nullptr;
            tex->set_name(std::move(name));
            tex->set_wrapMode(d.texture.wrapMode == 1 ? TextureWrapMode::Clamp : TextureWrapMode::Repeat);
            tex->set_filterMode(d.texture.filterMode == 0 ? FilterMode::Point : FilterMode::Bilinear);
            made = std::move(tex);
            break;
        }
        case AssetType::Sprite: {
            const BundleIndexEntry* parent = file_->FindById(static_cast<std::uint32_t>(e.parent));
            // A texture entry is only ever made into a Texture2D.
            auto tex = parent && parent->type == AssetType::Texture
                           ? std::static_pointer_cast<Texture2D>(LoadEntry(*parent))
                           : nullptr;
            if (!tex) {
                Debug::LogError("AssetBundle: sprite '" + std::string(e.name) + "' in bundle '" + this->name() +
                                "' has no loadable texture");
                return nullptr;
            }
            made = std::make_shared<Sprite>(std::move(name), std::move(tex), d.sprite);
            break;
        }
        case AssetType::Mesh: {
            auto mesh = std::make_shared<Mesh>();
            mesh->set_name(std::move(name));
            mesh->set_vertices(std::move(d.mesh.positions));
            if (!d.mesh.normals.empty()) mesh->set_normals(std::move(d.mesh.normals));
            if (!d.mesh.colors.empty()) mesh->set_colors(std::move(d.mesh.colors));
            if (!d.mesh.uv.empty()) mesh->set_uv(std::move(d.mesh.uv));
            for (const MeshStream& s : d.mesh.streams) {
                // A stream's floats are its vectors one after another: built once, then moved in.
                const std::size_t n = mesh->vertices().size();
                const float* f = s.values.data();
                if (s.components == 2) {
                    std::vector<Vector2> v;
                    v.reserve(n);
                    for (std::size_t i = 0; i < n; ++i, f += 2) v.emplace_back(f[0], f[1]);
                    mesh->SetUVs(static_cast<int>(s.channel), std::move(v));
                } else {
                    std::vector<Vector4> v;
                    v.reserve(n);
                    for (std::size_t i = 0; i < n; ++i, f += 4) v.emplace_back(f[0], f[1], f[2], f[3]);
                    mesh->SetUVs(static_cast<int>(s.channel), std::move(v));
                }
            }
            // The one check of the indices against the vertices (set_vertices has computed the bounds).
            if (!mesh->SetTrianglesIfValid(std::move(d.mesh.triangles))) {
                Debug::LogError("AssetBundle: bundle '" + file_->description() + "': asset '" + std::string(e.name) +
                                "' (Mesh) is damaged: mesh triangle index is outside the vertices");
                return nullptr;
            }
            made = std::move(mesh);
            break;
        }
        case AssetType::Template: {
            // The assets a template's fields name are loaded with it and kept by it, so it
            // still instantiates whole after the bundle is closed. The fields' texts point into
            // the template's own tree.
            if (!d.templateTree) {
                Debug::LogError("Template '" + name + "': " + d.templateProblem);
                return nullptr;
            }
            auto tpl = Template::FromTree(std::move(name), std::move(*d.templateTree));
            auto assets = std::make_shared<TemplateAssets>(tpl->tree(), weak_from_this());
            loading_.push_back(e.id);
            tpl->tree()->VisitFieldTexts([&](std::string_view text) {
                const auto [kind, refName] = TemplateAssets::SplitTypedName(text);
                if (const BundleIndexEntry* hit = PickOne(refName, kind);
                    hit && hit->id != e.id && std::find(loading_.begin(), loading_.end(), hit->id) == loading_.end())
                    if (auto obj = LoadEntry(*hit)) assets->Add(text, std::move(obj));
            });
            loading_.pop_back();
            assets->Finish();
            tpl->assetResolver = [assets](std::string_view text) { return assets->Resolve(text); };
            made = std::move(tpl);
            break;
        }
    }
    return made;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, std::optional<AssetType> kind) {
    if (!CheckLoaded("LoadAssetAsync")) return StartAsync({});
    return StartAsync(SelectOne(name, kind));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetWithSubAssetsAsync(std::string_view name,
                                                                             std::optional<AssetType> kind) {
    if (!CheckLoaded("LoadAssetWithSubAssetsAsync")) return StartAsync({});
    return StartAsync(SelectWithSubAssets(name, kind));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(std::optional<AssetType> kind) {
    if (!CheckLoaded("LoadAllAssetsAsync")) return StartAsync({});
    return StartAsync(SelectAll(kind));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::StartAsync(std::vector<const BundleIndexEntry*> entries) {
    auto request = std::make_shared<AssetBundleRequest>();
    std::vector<const BundleIndexEntry*> toDecode = Missing(entries);
    struct Batch {
        std::vector<DecodedAsset> decoded;
    };
    std::shared_ptr<BundleFile> file = file_;
    std::weak_ptr<AssetBundle> weak = weak_from_this();
    RunThenFinishNextFrame<Batch>(
        [file, toDecode](Batch& batch) {
            if (file) batch.decoded = DecodedAsset::DecodeMany(*file, toDecode);
        },
        [weak, file, request, entries = std::move(entries)](Batch& batch) {
            auto bundle = weak.lock();
            if (!bundle || !file || bundle->file_ != file) {
                if (file)
                    Debug::LogWarning("AssetBundle: '" + file->description() +
                                      "' was unloaded before an asynchronous load finished");
                request->Finish({});
                return;
            }
            for (DecodedAsset& d : batch.decoded) bundle->Keep(std::move(d));
            request->Finish(bundle->LoadEntries(entries));
        });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!file_) return;
    if (unloadAllLoadedObjects)
        for (auto& obj : loaded_)
            if (obj && !obj->destroyed()) Object::DestroyImmediate(obj.get());
    loaded_.clear();
    loadedCount_ = 0;
    file_.reset();
}

}  // namespace engine
