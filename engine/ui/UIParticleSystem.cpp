/*
 * Simulates short-lived 2D particles, fed with frame time by Update. Each step moves and ages the
 * living ones, removes the dead and then runs the emission cycle over the same time, so new
 * particles first move in the following step. Random numbers come from one generator in call
 * order, so adding or reordering draws changes all later particles.
 */
#include "engine/ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float Between(const Vector2& range, float t) {
    return range.x + (range.y - range.x) * t;
}

}  // namespace

UIParticleSystem::UIParticleSystem() {
    set_raycastTarget(false);
}

// Gives a value from 0 up to but excluding 1: the top 24 bits over 2^24, which a float holds
// exactly. A zero state would stay zero under the shifts, so it is replaced first.
float UIParticleSystem::Next01() {
    // xorshift32: small, and the same sequence on every machine.
    if (rng_ == 0) rng_ = 0x9E3779B9u;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void UIParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    rng_ = randomSeed;
    Emit(burstCount);
}

void UIParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void UIParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) {
        UIParticle p;
        // Centred on local up: a spread of 90 gives -45 to 45 degrees, and angle 0 points along
        // (0, 1).
        const float angle = (Next01() - 0.5f) * std::clamp(spreadAngle, 0.0f, 360.0f) * kDegToRad;
        const Vector2 dir(-std::sin(angle), std::cos(angle));
        p.position = dir * (emitRadius * Next01());
        p.velocity = dir * Between(startSpeed, Next01());
        p.startSize = p.size = std::max(0.0f, Between(startSize, Next01()));
        // Kept above zero because Simulate divides by it.
        p.lifetime = std::max(1e-3f, lifetime);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void UIParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN returns too.
    if (!(seconds > 0.0f)) return;
    for (UIParticle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.size = p.startSize * (1.0f + (endSizeFactor - 1.0f) * t);
        p.color = startColor;
        p.color.a = startColor.a * (1.0f - t);
    }
    // Removing the dead before emitting makes room for new particles under maxParticles.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const UIParticle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    if (!playing_) return;
    const float cycle = std::max(1e-3f, duration);
    float left = seconds;
    // A long step is split at cycle ends so that no burst is lost: 2.5 seconds of a looping
    // 1-second cycle, from its start, run as 1, 1 and 0.5.
    while (left > 0.0f && playing_) {
        const float step = std::min(left, cycle - cycleTime_);
        // Fractions carry over: at 10 per second and 0.016-second steps each adds 0.16, so the
        // seventh reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += emissionRate * step;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ >= cycle) {
            if (loop) {
                cycleTime_ = 0.0f;
                Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
}

void UIParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void UIParticleSystem::Update() {
    Graphic::Update();
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
