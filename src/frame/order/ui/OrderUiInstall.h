#pragma once

namespace mx {

// Puts the start-game order's popups on the popup manager (in place of the recording stand-in). Run once
// at start-up, after OrderInstall.
class OrderUiInstall {
public:
    OrderUiInstall() = delete;

    static void Install();
};

}  // namespace mx
