#pragma once

namespace mx {

// The rewards' scene parts, as the composition root's scene builders place them.
class RewardsInstall {
public:
    RewardsInstall() = delete;

    // The race results' spin wheel (hidden until the results open it) with its spin counter, the ads
    // manager, the scene's interstitial pacer, the in-level ad factory and the second in-level ad network's
    // settings.
    static void BuildTrackScene();
    // The menu's lootbox row with its opening panel and effects, and the free-coins offer.
    static void BuildMenu();
    // The trackside sponsor surface ("SponsorPlace") of the track bundles' templates.
    static void RegisterComponentTypes();
};

}  // namespace mx
