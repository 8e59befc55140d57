#pragma once

#include <functional>

namespace mx {

// Options of the nickname popup. In rider-setup mode the popup shows the setup title, has no close
// buttons and closes itself after an apply; otherwise it stays open after an apply and its close
// buttons close it.
struct ChangeNameInfoCallbackProvider {
    bool IsRiderSetup = false;
    std::function<void()> ApplyCallback;
};

}  // namespace mx
