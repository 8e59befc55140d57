#include "src/account/sync/ProfileCoinsEarned.h"

#include "src/account/profile/ProfileManager.h"

namespace mx {

void ProfileCoinsEarned::AddCoinsEarned(int change) {
    if (change <= 0) return;  // nothing to count: no need to find (or make) the profile manager
    if (ProfileManager* profile = ProfileManager::Instance()) profile->PlayerStats().AddCoinsEarned(change);
}

}  // namespace mx
