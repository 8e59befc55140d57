#pragma once

#include <string>
#include <vector>

#include "src/frame/IService.h"

namespace mx {

// What the level menus need of the bundle catalogue and the download queue to fetch a division's
// bundles. The content holders register an implementation under this type in the service container;
// the stand-in of LevelsInstall queues nothing until then.
class IDivisionDownloads : public IService {
public:
    // The distinct load groups of those bundles.
    virtual std::vector<std::string> GetGroups(const std::vector<std::string>& bundleNames) = 0;
    // Queues every bundle of those groups that is not up to date.
    virtual void DownloadGroups(const std::vector<std::string>& loadGroups) = 0;
    // Ends a stalled transfer: the queue leaves its pause and the item goes back to be retried.
    virtual void KillDropAsync() = 0;
    // The named bundles that are not up to date (a name the catalogue lacks is missing), each once.
    virtual std::vector<std::string> GetNotUpdatedBundles(const std::vector<std::string>& bundleNames) = 0;
    // Bytes of those bundles as the content network's manifest lists them; 0 for a bundle it lacks.
    virtual long long GetDownloadSize(const std::vector<std::string>& bundleNames) = 0;
    // Lets a paused queue go on.
    virtual void ResumeQueue() = 0;
};

}  // namespace mx
