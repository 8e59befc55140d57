#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/levels/IDivisionDownloads.h"

namespace mx::standin {

// Stands for the bundle catalogue and download queue until they exist: nothing to queue.
class NoDivisionDownloads final : public IDivisionDownloads {
public:
    std::vector<std::string> GetGroups(const std::vector<std::string>&) override { return {}; }
    void DownloadGroups(const std::vector<std::string>& loadGroups) override {
        if (!loadGroups.empty()) engine::Debug::LogWarning("No download queue yet; division bundles not queued");
    }
    void KillDropAsync() override {}
};

}  // namespace mx::standin
