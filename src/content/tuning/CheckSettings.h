#pragma once
// Device grading once per launch: frame rate, sleep time-out, a screen resolution bounded in width and
// the default graphics quality (stored only when the player has not chosen one).
#include "engine/core/MonoBehaviour.h"

namespace mx {

class CheckSettings : public engine::MonoBehaviour {
public:
    static constexpr int DEVICE_RATING_0 = 3000;
    static constexpr int DEVICE_RATING_1 = 4000;
    static constexpr int DEVICE_RATING_2 = 5000;

    int TargetResHeight = 1386;

    struct Resolution {
        int width;
        int height;
    };
    // The size scaled by 0.95 until its width is no longer above the bound, truncated.
    static Resolution BoundedResolution(int width, int height, int bound);
    static int Grade(int graphicsMemoryMb, int screenHeight, int processorCount);
    static int GradeFramerate(int grade);

    void Awake() override;
    void Start() override;

    int currentDeviceGrade() const { return _currentDeviceGrade; }
    int currentGradeFramerate() const { return _currentGradeFramerate; }

private:
    int _currentDeviceGrade = 0;
    int _currentGradeFramerate = 60;
    // The device's own screen height, before the resolution is bounded: the grade is the device's.
    int _deviceScreenHeight = 0;
};

}  // namespace mx
