#pragma once

#include <functional>
#include <string>

#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/IService.h"

namespace mx {

// Marks an item bought: the stored flag, the profile's synced bought set and, on request, an upload.
class PrefsUpdaterService : public IService {
public:
    // The profile manager is looked up through the getter on each use, so a profile manager that is
    // replaced or destroyed is never called through a stale pointer.
    explicit PrefsUpdaterService(std::function<IProfilePrefsSync*()> profileManager);

    void SetItemBought(const std::string& key, bool saveOnServer);
    // Uploads the profile's sets, for a purchase marked without an upload once it took.
    void SaveToServer();
    // A refunded purchase: the stored flag and the synced set's entry go.
    void SetItemNotBought(const std::string& key);

private:
    std::function<IProfilePrefsSync*()> _profileManager;
};

}  // namespace mx
