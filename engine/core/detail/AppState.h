#pragma once
// Mutable application-service values of the running Runtime (seeded from its settings).
#include <string>
#include <vector>

#include "engine/core/RuntimeSettings.h"

namespace engine::detail {

struct AppState {
    RuntimeSettings settings;
    int sleepTimeout = -2;
    bool fullScreen = true;
    std::vector<std::string> openedUrls;
    std::string resolvedPersistentPath;
};

AppState& App();
void ResetApp(const RuntimeSettings& s);

}  // namespace engine::detail
