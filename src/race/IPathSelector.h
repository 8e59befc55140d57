#pragma once
// The FMX ramp choice of the sudden death (the head-to-head code shows it); null when the scene has
// none. The chosen ramp stays for the rest of the level: the recorder posts it with the player's run
// and the ghost spawner picks the opponent's run of that ramp.
#include "engine/core/Event.h"

namespace mx {

class IPathSelector {
public:
    virtual ~IPathSelector() = default;
    static IPathSelector* Current();
    static void set_Current(IPathSelector* selector);

    // Switches to the current ramp again.
    virtual void SetCurrent() = 0;
    // Opens the ramp panel with its countdown.
    virtual void ShowPanel() = 0;
    // Switches to a ramp drawn at random.
    virtual void RandomSelect() = 0;
    // 0 the standard ramp, 1 the superkick ramp.
    virtual int CurrentPath() const = 0;
    // Raised when the ramp is confirmed (by its button or when its countdown runs out).
    virtual engine::Event<>& OnNextClick() = 0;
};

}  // namespace mx
