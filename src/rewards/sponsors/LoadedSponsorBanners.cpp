/*
 * Keeps the sponsor catalogue in step with its stored copy, the content files and the logo
 * downloads. The stored copy is read at wake, a local content copy fills in only when there is
 * none, and a server copy is merged over either. Banners marked as not updated after the merge are
 * queued for download, and each finished texture clears its mark. Changes are made in _local and
 * then cloned to _cache, so readers of the cache see a new state only after that clone.
 */
#include "src/rewards/sponsors/LoadedSponsorBanners.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/QuorExt.h"
#include "src/rewards/sponsors/SponsorServerLoader.h"

namespace mx {

namespace {
// The content root's sponsor member as a catalogue; nothing for another root or a missing member.
std::optional<SponsorBanners> SponsorsOf(IServerLoadable* loadable) {
    // The cast gives null both for a null loadable and for another root type, so one test covers
    // the two.
    auto* root = dynamic_cast<GameContentDTO*>(loadable);
    if (root == nullptr || !root->SponsorBanners || root->SponsorBanners->is_null()) return std::nullopt;
    return QuorExt::FromJson<SponsorBanners>(root->SponsorBanners->dump());
}
}  // namespace

void LoadedSponsorBanners::Awake() {
    // A second instance leaves before it reads or subscribes; its _isAddListeners stays false, so
    // its OnDestroy removes no listeners.
    if (Instance() != this) {
        engine::Object::Destroy(this);
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    // Reading comes before subscribing, because OnLoadLocalSuccess decides by whether _local
    // already has banners.
    ReadStored();
    AddAllListeners();
}

void LoadedSponsorBanners::OnDestroy() {
    if (_isAddListeners) {
        EventManager::Instance().RemoveListener<LoadLocalSuccess>(_localListener);
        EventManager::Instance().RemoveListener<LoadServerSuccess>(_serverListener);
        EventManager::Instance().RemoveListener<DownloadTextureDone>(_textureListener);
        _isAddListeners = false;
    }
    Singleton<LoadedSponsorBanners>::OnDestroy();
}

void LoadedSponsorBanners::ReadStored() {
    if (!PrefsHelper::HasKey(StoredKey)) return;
    auto stored = QuorExt::FromJson<SponsorBanners>(PrefsHelper::GetString(StoredKey));
    if (!stored) {
        engine::Debug::LogError("Sponsors: the stored catalogue \"mx_sponsors\" cannot be read; it is ignored");
        return;
    }
    _local = std::move(*stored);
    // ParseGroups has to run first: Setup and Clone work on Banners alone and would miss entries
    // still in the group lists.
    _local.ParseGroups();
    _local.Setup();
    _cache = _local.Clone();
}

void LoadedSponsorBanners::AddAllListeners() {
    // A repeated call would overwrite the stored delegates, and OnDestroy could then no longer
    // remove the first ones.
    if (_isAddListeners) return;
    _isAddListeners = true;
    _localListener =
        EventManager::Instance().AddListener<LoadLocalSuccess>(this, &LoadedSponsorBanners::OnLoadLocalSuccess);
    _serverListener =
        EventManager::Instance().AddListener<LoadServerSuccess>(this, &LoadedSponsorBanners::OnLoadServerSuccess);
    _textureListener = EventManager::Instance().AddListener<DownloadTextureDone>(
        this, &LoadedSponsorBanners::OnLoadSponsorBannerSuccess);
}

// Accepts at most one local copy. An event without sponsor data leaves the flag unset, so a later
// event can still supply them.
void LoadedSponsorBanners::OnLoadLocalSuccess(const LoadLocalSuccess& e) {
    if (_isLocalAlreadyLoaded) return;
    std::optional<SponsorBanners> local = SponsorsOf(e.Loadable);
    if (!local) return;
    // The stored copy read at wake is the last sync's, with its download marks: it stays over the
    // content copy's banners.
    if (!_local.Banners.empty()) {
        _isLocalAlreadyLoaded = true;
        return;
    }
    _local = std::move(*local);
    _local.ParseGroups();
    _local.Setup();
    _cache = _local.Clone();
    _isLocalAlreadyLoaded = true;
    LogCatalogue("local copy");
}

void LoadedSponsorBanners::LogCatalogue(const char* which) const {
    std::size_t logos = 0;
    for (const SponsorBanner& b : _local.Banners) logos += b.Texture ? 1 : 0;
    engine::Debug::Log(std::string("Sponsors: ") + which + " with " + std::to_string(_local.Banners.size()) +
                       " banners, " + std::to_string(logos) + " logos at hand");
}

void LoadedSponsorBanners::OnLoadServerSuccess(const LoadServerSuccess& e) {
    std::optional<SponsorBanners> server = SponsorsOf(e.Loadable);
    if (!server) return;
    // Setup is not called on the server copy; Sync clones its banners into _local and sets those
    // up, reusing textures already loaded.
    _server = std::move(*server);
    _server.ParseGroups();
    UpdateLocal();
}

// Runs on every server copy that carries sponsors. Sync must come first, as it produces both the
// removed list and the download marks used below.
void LoadedSponsorBanners::UpdateLocal() {
    std::vector<SponsorBanner> removed;
    _local.Sync(_server, removed);
    std::vector<std::pair<std::string, std::string>> keys;
    for (const SponsorBanner& b : removed) keys.emplace_back(b.Name.value_or(""), b.LoadGroup.value_or(""));
    if (!keys.empty()) LoadersQueue::Instance()->RemoveDownloading(keys);
    // From here a late local content copy is ignored and cannot replace the synced catalogue.
    _isLocalAlreadyLoaded = true;
    // The marks are stored before the downloads are queued, so a logo that never arrives is still
    // marked when the catalogue is next read.
    SaveLocal();
    LogCatalogue("server sync");
    for (const SponsorBanner& b : _local.Banners) {
        if (b.IsNotUpdated) AddToLoadersQueue(b);
    }
}

void LoadedSponsorBanners::OnLoadSponsorBannerSuccess(const DownloadTextureDone& e) {
    // The event may concern a texture that belongs to no banner; skipping it avoids a needless
    // save. FileName has to equal the banner's StorePath to count.
    if (!e.Texture || !_local.ContainsFileName(e.FileName)) return;
    _local.SetUpdated(e.FileName, e.Texture);
    SaveLocal();
}

void LoadedSponsorBanners::SaveLocal() {
    // Rebuilds the colour texts from BackColorsLocal, so the banners must have been through Setup
    // or their colours would be saved as an empty list.
    _local.SerializePrepare();
    JsonSaveLoad::Save(StoredKey, _local);
    _cache = _local.Clone();
}

void LoadedSponsorBanners::AddToLoadersQueue(const SponsorBanner& banner) {
    // The check also guarantees that Name has a value before it is dereferenced below.
    if (!banner.HasSafeName()) return;
    LoadersQueue::Instance()->Add(std::make_shared<SponsorServerLoader>(*banner.Name, SponsorServerLoader::Group));
}

}  // namespace mx
