#pragma once
// Registers the template of the in-level pause popup with the engine, once.
namespace mx {

class PausePopupInstall {
public:
    static void RegisterTemplate();
};

}  // namespace mx
