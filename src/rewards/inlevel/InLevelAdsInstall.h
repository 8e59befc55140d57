#pragma once

namespace mx {

// The in-level ad surfaces of the track scenes, as the composition root's scene builders place them.
class InLevelAdsInstall {
public:
    InLevelAdsInstall() = delete;

    // The scene's ad factory (the shipped distance range and fallback boards, the scene's discipline tag)
    // with its parked prebaked banners and the rider's distance target, and the plain ad surfaces' logos.
    // The placements and surfaces themselves come with the track's props.
    static void BuildTrackScene();
    // The placements, TVs and plain surfaces of the track bundles' props ("AdmixAdsRegistrator",
    // "TVService", "TVClip", "AdsRegistrator")
    // and the ad network's placement objects ("InLevelBanner", "InLevelVideo").
    static void RegisterComponentTypes();
};

}  // namespace mx
