#pragma once
// The track scene's own objects: the level manager with the rider's spawn point, the race clock, the
// scoring, the start lights and sequence, the lap counter, and the track builders, which build the
// series' track from its bundles (the track object brings its start gate, finish and end point) and
// then tell the level manager the level stands.
namespace mx {

class TrackSceneObjects {
public:
    TrackSceneObjects() = delete;
    // Builds them in the active scene.
    static void Build();
    // The trick catalogue, tier selector, scoring and scrub controller (the tutorial scene has them too).
    static void BuildScoring();
};

}  // namespace mx
