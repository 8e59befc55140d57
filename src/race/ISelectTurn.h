#pragma once
// The FMX who-goes-first panel of a track scene (the head-to-head code shows it); null when the scene
// has none.

namespace mx {

class ISelectTurn {
public:
    virtual ~ISelectTurn() = default;
    static ISelectTurn* Current();
    static void set_Current(ISelectTurn* panel);

    // Fills and opens the panel; its arrow spins for rotateTime seconds and stops on the drawn side.
    virtual void ShowPanel(bool isPlayerTurn, float rotateTime) = 0;
    // The ghost's turn of the sudden death: the panel says the opponent is choosing a ramp.
    virtual void AwaitGhostSelectPath() = 0;
};

}  // namespace mx
