#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/replays/ReplaysInstall.h"

namespace mx::root {

// The replays register no service of their own: the opponent-search popup's template, the note of a
// level's way back to the menu; the track scene places its race ghost and the menu its match entry
// (scenes/SceneBuilders). Their pictures and sounds are bound with social and presentation.
void ComposeReplays(AllServices&) {
    ReplaysInstall::RegisterTemplates();
    ReplaysInstall::ListenToLevels();
}

}  // namespace mx::root
