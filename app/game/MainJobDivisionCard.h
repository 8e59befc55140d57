#pragma once
// The main job's way into the race: once the menu is ready it opens the MX divisions panel, asks for
// the first division's download when its bundles are missing (answering the download dialog's yes),
// waits for the bundles, and then taps the card's button of its first track, which hands the series to
// the match flow. Every step is logged.

namespace mx::app {

class MainJobDivisionCard {
public:
    // Starts the way in; false (logged) when the menu has no level panels.
    static bool Enter();
    // The way in gave up (no card, no download, the card refused).
    static bool Failed();
    // Back to the start, for a second run in the same process.
    static void Reset();
};

}  // namespace mx::app
