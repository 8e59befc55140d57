#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mx {

class ProfileManager;

// Where the login sync, the statistics and the synced preference sets plug into the profile manager.
// Their owner registers an implementation in the service container under this type; until then the
// stand-in of ProfileInstall ends every sync at once without differences.
class ILoginSync {
public:
    virtual ~ILoginSync() = default;

    // When the profile manager wakes: the statistics are loaded from the store.
    virtual void LoadStats(ProfileManager& manager) = 0;
    // The login sync, run on the profile manager once the profile of a successful authorization (or of
    // the resync after a menu reload) has been downloaded; LatestProfileResponse holds it. It ends by
    // setting IsSyncEnded (no differences: the authorization completes) or IsResyncProfile (the menu is
    // reloaded and the sync runs again), or by stopping without either after a failure.
    virtual engine::Routine SyncProfile(engine::Ref<ProfileManager> manager) = 0;
    // The bought-item updater's calls through the profile manager: record a bought key in the synced
    // bought set, and upload the profile.
    virtual void UpdateBoughtPrefs(const std::string& key) = 0;
    virtual void SaveToServer() = 0;
};

}  // namespace mx
