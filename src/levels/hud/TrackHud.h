#pragma once
// The track scene's interface around the race: the score labels, the jump popup, the start banner
// and the pause button.
namespace mx {

class TrackHud {
public:
    static void Build();
};

}  // namespace mx
