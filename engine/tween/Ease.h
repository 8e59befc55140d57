#pragma once

namespace engine {

// Easing shapes of the tweening library. Unset means "use the library default" (OutQuad),
// so a tween that never calls SetEase gets the same feel as every other default tween.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Set internally when a tween eases through an AnimationCurve.
    INTERNAL_Custom
};

}  // namespace engine
