#pragma once

#include <functional>

namespace mx {

// A scene's full-screen crossfade, as the loading cover uses it. The camera effects' crossfade
// component implements it; the cover finds it among the scene's components.
class ISceneCrossfade {
public:
    virtual ~ISceneCrossfade() = default;
    // The image's alpha to 1 over the seconds, then the callback (may be empty).
    virtual void Fade(float duration, std::function<void()> callback) = 0;
    // The same towards alpha 0.
    virtual void UnFade(float duration, std::function<void()> callback) = 0;
};

}  // namespace mx
