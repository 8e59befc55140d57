#pragma once

#include <string>
#include <thread>

#include "src/account/protocol/AssignTypes.h"
#include "src/frame/Singleton.h"

namespace mx {

// Counts named events on the game service ("/metrics"). Application-wide, created on first use and
// kept across scene loads.
class MetricsManager : public Singleton<MetricsManager> {
public:
    MetricsManager() = default;
    MetricsManager(const MetricsManager&) = default;

    void Awake() override;

    // Sends {eventType, assignType name, value} with the bearer token and returns at once; before the
    // first authorization the call is dropped unanswered. Safe from any thread: a call off the main
    // thread is handed to the main thread and sent from there.
    void SetMetrics(std::string eventType, AssignTypes assignType, int value);

private:
    std::thread::id _mainThread;
};

}  // namespace mx
