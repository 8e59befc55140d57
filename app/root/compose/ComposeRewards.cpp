#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"

namespace mx::root {

// The rewards register no service of their own yet: their stand-ins are in the stand-in block.
void ComposeRewards(AllServices&) {}

}  // namespace mx::root
