#pragma once
// The main job's match entry: once the menu is ready, the first MX division's card (MainJobDivisionCard)
// starts the match through the menu's head-to-head entry (coin and fuel checks, the opponent search against the
// embedded backend, the entry fee) into the track scene, where the race runs against the found opponent's ghost. The
// search popup's error view is retried a few times like a player would, then closed; the race is then
// ridden without a ghost so the road goes on.
namespace mx::app {

class MainJobSearch {
public:
    // Starts the way in through the division card; false (logged) when the menu has no level panels.
    static bool Enter();
    // Each frame in the menu: answers the search popup's error view.
    static void Update();
    // Logs the found opponent and the fee the race was entered with.
    static void OnTrackSceneLoaded();
    // Whether the race ran against a found opponent's ghost.
    static bool RacedFoundGhost();
    static void Reset();
};

}  // namespace mx::app
