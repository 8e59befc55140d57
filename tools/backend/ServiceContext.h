#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "tools/backend/BackendLog.h"
#include "tools/backend/BackendOptions.h"
#include "tools/backend/Clock.h"
#include "tools/backend/ContentStore.h"
#include "tools/backend/SocialVerifier.h"
#include "tools/backend/Store.h"
#include "tools/backend/TrophyRules.h"

namespace backend {

// What every service shares: settings, clock, log, store, content, and the run state.
struct ServiceContext {
    explicit ServiceContext(BackendOptions opts)
        : options(std::move(opts)), trophies(options.trophies_per_win, options.trophies_per_loss) {}

    BackendOptions options;
    Clock clock;
    BackendLog log;
    SocialVerifier social;
    ContentStore content;
    TrophyRules trophies;  // read from the content's levels catalogue with each scan
    std::unique_ptr<Store> store;
    std::atomic<bool> running{true};  // GET "/status" member
    std::atomic<int> port{0};

    Store& Db() const;            // throws StoreError when the store is not open
    std::string BaseUrl() const;  // advertised address without a trailing "/"
};

}  // namespace backend
