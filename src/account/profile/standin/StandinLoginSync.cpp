#include "src/account/profile/standin/StandinLoginSync.h"

#include "engine/core/Debug.h"
#include "engine/core/Waits.h"
#include "src/account/profile/ProfileManager.h"

namespace mx::standin {

engine::Routine StandinLoginSync::SyncProfile(engine::Ref<ProfileManager> manager) {
    // Decided before the first wait: the routine must not reach this object afterwards, which the
    // container may have replaced meanwhile.
    ++syncs;
    const bool differs = passesWithDifferences > 0;
    if (differs) --passesWithDifferences;
    co_await engine::NextFrame{};
    ProfileManager* profile = manager.Get();
    if (profile == nullptr) co_return;
    if (differs) {
        engine::Debug::Log("Login sync stand-in: differences found, the menu reloads");
        profile->set_IsResyncProfile(true);
    } else {
        engine::Debug::Log("Login sync stand-in: nothing to merge");
        profile->set_IsSyncEnded(true);
    }
}

}  // namespace mx::standin
