/*
 * Sets up frame rate, resolution and quality for the device in two steps. Awake applies a
 * provisional 30 frames per second, notes the screen height and shrinks the resolution; Start then
 * grades the device from that height, its graphics memory and processor count, and derives the
 * final frame rate from the grade.
 */
#include "src/content/tuning/CheckSettings.h"

#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "src/frame/GameSettingsController.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

CheckSettings::Resolution CheckSettings::BoundedResolution(int width, int height, int bound) {
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // Both sides shrink by the same factor, which keeps the aspect ratio: 1920x1080 with bound
    // 1386 takes seven steps and ends at 1340x754.
    while (w > static_cast<float>(bound) && w > 0.0f) {
        w *= 0.95f;
        h *= 0.95f;
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

int CheckSettings::Grade(int graphicsMemoryMb, int screenHeight, int processorCount) {
    // Ample graphics memory decides alone, so even a low screen gets the top grade.
    if (graphicsMemoryMb > 1024) return 3;
    if (screenHeight < 700) return 0;
    if (screenHeight < 800) return 1;
    // For example, 1024 MB with 4 processors gives 4096, above 4000 but not above 5000, hence
    // grade 2.
    const long long p = static_cast<long long>(graphicsMemoryMb) * processorCount;
    if (p <= DEVICE_RATING_0) return 0;
    if (p <= DEVICE_RATING_1) return 1;
    if (p <= DEVICE_RATING_2) return 2;
    return 3;
}

int CheckSettings::GradeFramerate(int grade) {
    switch (grade) {
        case 0:
            return 30;
        case 1:
            return 45;
        default:
            return 60;
    }
}

void CheckSettings::Awake() {
    engine::Application::set_targetFrameRate(30);
    engine::Screen::set_sleepTimeout(engine::Screen::NeverSleep);
    _deviceScreenHeight = engine::Screen::height();
    const auto size = BoundedResolution(engine::Screen::width(), engine::Screen::height(), TargetResHeight);
    engine::Screen::SetResolution(size.width, size.height, true);
}

void CheckSettings::Start() {
    _currentDeviceGrade =
        Grade(engine::SystemInfo::graphicsMemorySize(), _deviceScreenHeight, engine::SystemInfo::processorCount());
    _currentGradeFramerate = GradeFramerate(_currentDeviceGrade);
    engine::Application::set_targetFrameRate(_currentGradeFramerate);
    if (!PrefsHelper::HasKey(PrefsKeys::QualityLevel))
        PrefsHelper::SetInt(PrefsKeys::QualityLevel, _currentDeviceGrade);
    // The engine has no vertical sync to switch off; the frame rate bound is what holds.
    engine::QualitySettings::SetQualityLevel(GameSettingsController::LatestSettedQuality());
}

}  // namespace mx
