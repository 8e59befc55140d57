#pragma once
// The track builder's sudden-death build, started between races when the series needs it; null when the
// scene has no builder. `done` runs once the track stands.
#include <functional>

namespace mx {

class ISuddenDeathTrack {
public:
    virtual ~ISuddenDeathTrack() = default;
    static ISuddenDeathTrack* Current();
    static void set_Current(ISuddenDeathTrack* builder);

    virtual void BuildSuddenDeath(std::function<void()> done) = 0;
};

}  // namespace mx
