/*
 * Static access to display values that live in the application state, so no Screen object is
 * needed and every caller sees the same size.
 */
#pragma once
#include "engine/core/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static Rect safeArea();
    static int sleepTimeout();
    static void set_sleepTimeout(int value);
};

}  // namespace engine
