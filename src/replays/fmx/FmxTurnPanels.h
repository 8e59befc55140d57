#pragma once
// The FMX turn parts of a track scene's interface, built when the race is an FMX series: the
// who-goes-first panel with its spinning arrow, the sudden death's ramp choice and the label shown while
// the ghost rides its turn (in the HUD's lone-ghost group).
namespace mx {

class PathSelector;

class FmxTurnPanels {
public:
    FmxTurnPanels() = delete;
    // The ramp choice, for the scene's ramp camera; null when the race is no FMX series.
    static PathSelector* BuildTrackScene();
};

}  // namespace mx
