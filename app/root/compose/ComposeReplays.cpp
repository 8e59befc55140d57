#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/frame/AllServices.h"
#include "src/levels/IMultiplayerReplaysLoader.h"
#include "src/race/results/IGhostRuns.h"
#include "src/replays/GhostRuns.h"
#include "src/replays/MatchEntryLink.h"
#include "src/replays/ReplaysInstall.h"

namespace mx::root {

// The replays: the level menus' match flow (answered by the menu's match entry), the opponent-search
// popup's template, the note of a level's way back to the menu; the track scene places its race ghost
// and the menu its match entry (scenes/SceneBuilders). The search's pictures and sounds are bound with
// social and presentation.
void ComposeReplays(AllServices& c) {
    Put<IMultiplayerReplaysLoader>(c, Make<IMultiplayerReplaysLoader, MatchEntryLink>());
    ReplaysInstall::RegisterTemplates();
    ReplaysInstall::ListenToLevels();
    Put<IGhostRuns>(c, Make<IGhostRuns, GhostRuns>());  // the race results read the ghosts' runs
}

}  // namespace mx::root
