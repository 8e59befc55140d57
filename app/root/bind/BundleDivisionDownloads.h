#pragma once

#include <string>
#include <vector>

#include "src/levels/IDivisionDownloads.h"

namespace mx::root {

// A division's bundles through the bundle catalogue's groups and the download queue.
class BundleDivisionDownloads final : public IDivisionDownloads {
public:
    std::vector<std::string> GetGroups(const std::vector<std::string>& bundleNames) override;
    void DownloadGroups(const std::vector<std::string>& loadGroups) override;
    void KillDropAsync() override;
    std::vector<std::string> GetNotUpdatedBundles(const std::vector<std::string>& bundleNames) override;
    long long GetDownloadSize(const std::vector<std::string>& bundleNames) override;
    void ResumeQueue() override;
};

}  // namespace mx::root
