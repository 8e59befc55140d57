#include "src/frame/ApplicationQuitWatch.h"

#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

namespace mx {

namespace {

// Per engine instance: it subscribes to the quit notification when first asked for, which every
// singleton does before it finds or creates anything, so the state is there when the quit comes.
class QuitState final : public engine::EngineSystem {
public:
    QuitState() { engine::Application::quitting.Add(this, &QuitState::OnQuitting); }
    ~QuitState() override { engine::Application::quitting.Remove(this, &QuitState::OnQuitting); }
    void OnQuitting() { quitting = true; }
    bool quitting = false;
};

}  // namespace

bool ApplicationQuitWatch::IsQuitting() {
    auto* runtime = engine::Runtime::Current();
    if (runtime == nullptr) return true;
    return runtime->GetSystem<QuitState>().quitting;
}

}  // namespace mx
