#include "src/frame/ApplicationQuitWatch.h"

#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

namespace mx {

namespace {

class QuitState final : public engine::EngineSystem {
public:
    bool quitting = false;
};

void WatchOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::Application::quitting.Add([] {
            if (auto* runtime = engine::Runtime::Current()) runtime->GetSystem<QuitState>().quitting = true;
        });
    });
}

}  // namespace

bool ApplicationQuitWatch::IsQuitting() {
    WatchOnce();
    auto* runtime = engine::Runtime::Current();
    if (runtime == nullptr) return true;
    return runtime->GetSystem<QuitState>().quitting;
}

}  // namespace mx
