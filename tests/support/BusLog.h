#pragma once

#include <vector>

#include "src/frame/EventManager.h"

namespace mx::test {

// Keeps every event of one bus type raised while it lives.
template <class T>
class BusLog {
public:
    BusLog() {
        listener_ = EventManager::EventDelegate<T>::Lambda([this](const T& e) { events.push_back(e); });
        EventManager::Instance().AddListener<T>(listener_);
    }
    ~BusLog() { EventManager::Instance().RemoveListener<T>(listener_); }
    BusLog(const BusLog&) = delete;
    BusLog& operator=(const BusLog&) = delete;
    std::vector<T> events;

private:
    EventManager::EventDelegate<T> listener_;
};

}  // namespace mx::test
