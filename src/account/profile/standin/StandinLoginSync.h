#pragma once

#include <string>

#include "src/account/profile/ILoginSync.h"

namespace mx::standin {

// The login sync until it exists: nothing is merged; each sync ends one frame later without differences,
// so the authorization completes and the start-game order goes on. `passesWithDifferences` lets a run
// (or a test) have that many passes find differences first, which reloads the menu for the resync.
class StandinLoginSync : public ILoginSync {
public:
    engine::Routine SyncProfile(engine::Ref<ProfileManager> manager) override;

    int passesWithDifferences = 0;
    int syncs = 0;
};

}  // namespace mx::standin
