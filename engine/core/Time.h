#pragma once
// Frame and fixed-step clocks of the running engine. All values are seconds.
// Inside a fixed step deltaTime() reads the step length and time() the fixed-step clock.
namespace engine {

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedUnscaledTime();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float seconds);
    static float maximumDeltaTime();  // bound on one frame's scaled time (and so on fixed-step catch-up)
    static void set_maximumDeltaTime(float seconds);
    static float timeScale();
    static void set_timeScale(float scale);  // negative values are refused
    static int frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
    static float smoothDeltaTime();
    static bool inFixedTimeStep();
};

}  // namespace engine
