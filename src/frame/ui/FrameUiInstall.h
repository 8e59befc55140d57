#pragma once

namespace mx {

// Run once before the first scene: puts the popup manager into the start-up order (second bootstrap,
// its PopupController step).
void InstallFrameUi();

}  // namespace mx
