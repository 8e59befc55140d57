#pragma once

namespace mx {

// The scene-placed account components' types for data templates, for the composition root.
class AccountInstall {
public:
    AccountInstall() = delete;

    static void RegisterComponentTypes();
};

}  // namespace mx
