/*
 * Posts one counted event to the game service through the profile client, first moving the call to
 * the main thread when it comes from another.
 */
#include "src/account/MetricsManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/json/JsonText.h"
#include "engine/web/WebRequest.h"
#include "src/account/protocol/MetricsPostResponse.h"
#include "src/account/protocol/MetricsRequest.h"
#include "src/account/ProfileServerCommands.h"

namespace mx {

void MetricsManager::Awake() {
    _mainThread = std::this_thread::get_id();
}

void MetricsManager::SetMetrics(std::string eventType, AssignTypes assignType, int value) {
    // Awake must have run on the main thread first: a default thread id equals no running thread,
    // so until then each call would take the queue.
    if (std::this_thread::get_id() != _mainThread) {
        // The client, its routines and the scene objects belong to the main thread.
        engine::MainThreadDispatcher::Enqueue([eventType = std::move(eventType), assignType, value]() mutable {
            // The manager is looked up again when the queued call runs, since this one may be gone
            // by then; without one the event is dropped.
            if (MetricsManager* manager = MetricsManager::Instance()) {
                manager->SetMetrics(std::move(eventType), assignType, value);
            }
        });
        return;
    }
    MetricsRequest request{eventType, ToString(assignType), value};
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) return;
    client->SendMetrics(engine::json::JsonText::ToJson(request), [eventType](const engine::web::WebRequest& finished) {
        engine::Debug::Log("Metric sent: " + eventType);
        const auto reply = engine::json::JsonText::FromJson<MetricsPostResponse>(finished.text());
        // A reply that cannot be decoded counts as a failure, just like one whose success is
        // false.
        if (!reply || !reply->success) engine::Debug::LogError("Metrics not sent");
    });
}

}  // namespace mx
