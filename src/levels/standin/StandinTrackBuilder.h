#pragma once
// The track scene until the track builder exists: whatever the series' level, the race runs on the
// riding test track, with a start gate, the start lights and sequence, the race clock, the scoring, a
// finish volume and an end point added; once the scene has started the level manager is told the track
// stands. A sudden-death race runs on the same track.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "src/race/ISuddenDeathTrack.h"

namespace mx::standin {

class StandinTrackBuilder final : public engine::MonoBehaviour, public ISuddenDeathTrack {
public:
    // Where the race objects stand along the test track (metres of x).
    static constexpr float kStartGateX = 1.2f;
    static constexpr float kFinishX = 300.0f;
    static constexpr float kFinishDelay = 0.1f;

    // Builds the track scene's objects in the active scene; false (logged) when the track is missing.
    static bool Build();

    void BuildSuddenDeath(std::function<void()> done) override { done(); }

    void Awake() override { ISuddenDeathTrack::set_Current(this); }
    void Start() override;
    void OnDestroy() override {
        if (ISuddenDeathTrack::Current() == this) ISuddenDeathTrack::set_Current(nullptr);
    }
};

}  // namespace mx::standin
