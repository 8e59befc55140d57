#pragma once

// Frame loops of the suites that wait on the local backend or on worker tasks.
#include <functional>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/web/WebRequestSystem.h"

namespace mx::test {

// Runs frames until `done` holds; each frame first waits briefly for network activity, so the
// server's wall-clock speed does not change what a test sees.
inline bool PumpFrames(engine::Runtime& runtime, const std::function<bool()>& done, int maxFrames) {
    auto& web = runtime.GetSystem<engine::web::WebRequestSystem>();
    for (int i = 0; i < maxFrames && !done(); ++i) {
        web.WaitForActivity(5);
        runtime.Step();
    }
    return done();
}

// Like PumpFrames, but a frame spent waiting on the network costs no game time (otherwise the clock
// moves at 60 frames a second), so only the game's own delays move the virtual clock.
inline bool PumpFramesNetworkFree(engine::Runtime& runtime, const std::function<bool()>& done, int maxFrames) {
    auto& web = runtime.GetSystem<engine::web::WebRequestSystem>();
    for (int i = 0; i < maxFrames && !done(); ++i) {
        if (web.activeCount() > 0) {
            web.WaitForActivity(5);
            runtime.Step(0.0f);
        } else {
            engine::MainThreadDispatcher::WaitForWorkers();
            runtime.Step(1.0f / 60.0f);
        }
    }
    return done();
}

// Pumps until every transfer has finished, then runs `framesAfter` more frames so their callbacks
// land; true when the transfers finished within `maxFrames`.
inline bool SettleTransfers(engine::Runtime& runtime, int maxFrames, int framesAfter) {
    auto& web = runtime.GetSystem<engine::web::WebRequestSystem>();
    const bool idle = PumpFrames(
        runtime, [&] { return web.activeCount() == 0; }, maxFrames);
    for (int i = 0; i < framesAfter; ++i) runtime.Step();
    return idle;
}

}  // namespace mx::test
