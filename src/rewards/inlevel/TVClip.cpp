/*
 * Cycles a list of materials on the object's renderer. Awake fills an empty list from the shipped
 * data, Update turns game time into frame steps, and both use Show, which records the frame and
 * applies its material.
 */
#include "src/rewards/inlevel/TVClip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "src/rewards/inlevel/InLevelAdsData.h"
#include "src/rewards/inlevel/OwnInLevelAds.h"

namespace mx {

void TVClip::Awake() {
    if (frames.empty()) {
        const InLevelAdsData data = InLevelAdsData::LoadShipped();
        for (int i = 0; i < data.TvClipFrames; ++i) {
            if (auto frame = OwnInLevelAds::Picture(data.TvClip + "_" + std::to_string(i))) frames.push_back(frame);
        }
        frameSeconds = data.TvClipFrameSeconds;
    }
    Show(0);
}

void TVClip::Update() {
    // With a frameSeconds of zero the loop below would not end.
    if (frames.empty() || !(frameSeconds > 0.0f)) return;
    _elapsed += engine::Time::deltaTime();
    // Several steps may be due at once: at 0.25 s a frame, 0.6 s gives two and leaves 0.1 s.
    while (_elapsed >= frameSeconds) {
        _elapsed -= frameSeconds;
        Show((currentFrame + 1) % static_cast<int>(frames.size()));
    }
}

void TVClip::Show(int frame) {
    if (frame < 0 || frame >= static_cast<int>(frames.size())) return;
    currentFrame = frame;
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) renderer->set_sharedMaterial(frames[frame]);
}

}  // namespace mx
