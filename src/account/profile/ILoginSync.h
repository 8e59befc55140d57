#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mx {

class ProfileManager;

// Where the login sync plugs into the profile manager. Its owner registers an implementation in the
// service container under this type; until then the stand-in of ProfileInstall ends every sync at once
// without differences.
class ILoginSync {
public:
    virtual ~ILoginSync() = default;

    // The login sync, run on the profile manager once the profile of a successful authorization (or of
    // the resync after a menu reload) has been downloaded; LatestProfileResponse holds it. It ends by
    // setting IsSyncEnded (no differences: the authorization completes) or IsResyncProfile (the menu is
    // reloaded and the sync runs again).
    virtual engine::Routine SyncProfile(engine::Ref<ProfileManager> manager) = 0;
};

}  // namespace mx
