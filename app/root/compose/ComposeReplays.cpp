#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"

namespace mx::root {

// The replays register no service yet: the track scene places its race ghost (scenes/SceneBuilders).
void ComposeReplays(AllServices&) {}

}  // namespace mx::root
