#pragma once

namespace mx {

// The FMX scenario's turn: whether the run that just finished was the player's. The results find it
// among the scene's components; without one every run is the player's.
class IFmxTurn {
public:
    virtual ~IFmxTurn() = default;
    virtual bool IsPlayerTurn() const = 0;
};

}  // namespace mx
