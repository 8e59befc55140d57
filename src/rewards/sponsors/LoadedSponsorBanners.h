#pragma once

#include <memory>

#include "src/frame/EventManager.h"
#include "src/frame/Singleton.h"
#include "src/rewards/sponsors/SponsorBanner.h"
#include "src/rewards/sponsors/SponsorBanners.h"

namespace mx {

class DownloadTextureDone;
class LoadLocalSuccess;
class LoadServerSuccess;

// The application's sponsor catalogue: the local copy (stored as "mx_sponsors" and read back when the
// keeper wakes), the server copy of each content sync, the queued logo downloads, and the cache the
// trackside surfaces read. It listens to the content events from its wake.
class LoadedSponsorBanners : public Singleton<LoadedSponsorBanners> {
public:
    static constexpr const char* StoredKey = "mx_sponsors";

    LoadedSponsorBanners() = default;
    LoadedSponsorBanners(const LoadedSponsorBanners&) = default;

    void Awake() override;
    void OnDestroy() override;

    void AddAllListeners();
    void OnLoadLocalSuccess(const LoadLocalSuccess& e);
    void OnLoadServerSuccess(const LoadServerSuccess& e);
    void OnLoadSponsorBannerSuccess(const DownloadTextureDone& e);
    void UpdateLocal();
    void SaveLocal();
    void AddToLoadersQueue(const SponsorBanner& banner);
    bool HasNotUpdated() const { return _local.HasNotUpdated(); }

    const SponsorBanners& SponsorBannersCache() const { return _cache; }
    const SponsorBanners& Local() const { return _local; }

private:
    void ReadStored();
    void LogCatalogue(const char* which) const;

    bool _isLocalAlreadyLoaded = false;
    bool _isAddListeners = false;
    SponsorBanners _server;
    SponsorBanners _local;
    SponsorBanners _cache;
    EventManager::EventDelegate<LoadLocalSuccess> _localListener;
    EventManager::EventDelegate<LoadServerSuccess> _serverListener;
    EventManager::EventDelegate<DownloadTextureDone> _textureListener;
};

}  // namespace mx
