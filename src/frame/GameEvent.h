#pragma once

namespace mx {

// Base of every event on the bus. Each event class belongs to the subsystem that raises it.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

}  // namespace mx
