#pragma once

// The local backend as the suites that talk to it start it.
#include <filesystem>
#include <memory>

#include "tools/backend/Backend.h"
#include "tools/backend/BackendOptions.h"

namespace mx::test {

// The local backend with its data under folder/"backend", started on a free loopback port; Port() is 0
// when it could not start (LastError() says why).
inline std::unique_ptr<backend::Backend> StartLocalBackend(const std::filesystem::path& folder,
                                                           backend::BackendOptions options = {}) {
    options.data_folder = folder / "backend";
    auto server = std::make_unique<backend::Backend>(options);
    server->Start();
    return server;
}

}  // namespace mx::test
