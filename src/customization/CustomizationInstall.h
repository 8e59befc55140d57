#pragma once

namespace mx {

// The customization subsystem is not built yet: its stand-ins answer what the account side asks of the
// garage (the customizators, the bike selector, the additional animations) and what the replays ask
// (the garage's bikes, the applied bike, the rider's rig). What the first rider setup asks of the
// rider's customization is answered here too. Once at start-up, before the first scene.
class CustomizationInstall {
public:
    CustomizationInstall() = delete;

    // The first rider setup's services (IRiderSetupServices), then the stand-ins.
    static void Install();
    // Registers each stand-in whose interface has no service in the container yet, and the replays'
    // neighbours.
    static void RegisterStandIns();
    // The replays' garage, applied bike and rig stand-ins alone (what their tests start from).
    static void SetReplayNeighbours();
};

}  // namespace mx
