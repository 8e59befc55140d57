/*
 * Builds the larger helpers out of the small ones: Clamp01 bounds blend factors, Repeat wraps
 * angle differences, and the angle versions of stepping and damping restate the target as current
 * plus the shortest difference, then call the linear version. Nothing is kept between calls. The
 * damping functions store their velocity in the caller's variable, and only they may read the
 * frame clock.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cfenv>

#include "engine/core/Time.h"

namespace engine {

float Mathf::Clamp(float v, float min, float max) {
    return v < min ? min : (v > max ? max : v);
}
int Mathf::Clamp(int v, int min, int max) {
    return v < min ? min : (v > max ? max : v);
}
float Mathf::Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // The result isn't wrapped: from 350 to 10 delta is 20, so t = 0.5 gives 360, not 0.
    return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns the target as given once in reach. Until then the value follows current's own turn:
    // 350 towards 10 with maxDelta 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (deltaTime < 0.0f) deltaTime = Time::deltaTime();
    // A zero step leaves the velocity untouched and keeps the division by deltaTime below valid.
    if (deltaTime <= 0.0f) return current;
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x, the decay over this step.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Limiting the distance limits the speed; originalTo keeps the real target for the overshoot
    // test.
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the real target from either side; it then lands there
    // with velocity 0.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The absolute floor lets 0 equal 0, where the relative tolerance is 0 and the strict
    // comparison would fail.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::Round(float f) {
    return std::nearbyint(f);
}

int Mathf::ClosestPowerOfTwo(int v) {
    if (v <= 1) return 1;
    int lower = 1;
    while (lower * 2 <= v && lower < (1 << 30)) lower *= 2;
    int upper = lower * 2;
    // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4.
    return (v - lower) < (upper - v) ? lower : upper;
}

}  // namespace engine
