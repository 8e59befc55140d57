#pragma once
// Particles of the interface, in the local units of the object's rectangle: emitted around its pivot
// in bursts and at a rate, flying out within a spread about local up, pulled by gravity, shrinking and
// fading over their life. They run on the game clock (or the unscaled one) and draw their randomness
// from their own seed, never from the game's random state, so an effect on screen cannot change a
// race. The canvas renderer draws each one as a quad of the material's main texture and colour, tinted
// by the particle's colour and the graphic's draw colour; particles never catch pointers.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Material;

struct UIParticle {
    Vector2 position{0.0f};
    Vector2 velocity{0.0f};
    float startSize = 0.0f;
    float size = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    Color color = Color::white();
};

class UIParticleSystem : public Graphic {
public:
    UIParticleSystem();
    UIParticleSystem(const UIParticleSystem&) = default;

    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // Emission settings.
    bool playOnEnable = true;
    bool loop = false;
    float duration = 1.0f;      // one cycle, seconds
    int burstCount = 0;         // emitted at the start of each cycle
    float emissionRate = 0.0f;  // per second while the cycle runs
    int maxParticles = 100;
    float lifetime = 1.0f;
    Vector2 startSpeed{50.0f, 100.0f};  // min, max (units per second)
    Vector2 startSize{10.0f, 20.0f};    // min, max
    float endSizeFactor = 0.0f;         // size at the end of a life, times the start size
    float spreadAngle = 360.0f;         // degrees about local up
    float emitRadius = 0.0f;
    Vector2 gravity{0.0f};
    Color startColor = Color::white();
    bool useUnscaledTime = false;
    std::uint32_t randomSeed = 1;

    // Restarts the cycle (the seed too, so a replayed effect looks the same).
    void Play();
    // Ends emission; with `clear` the living particles go at once.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances by `seconds` as a frame would.
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<UIParticle>& particles() const { return particles_; }

    bool Raycast(Vector2) const override { return false; }
    void OnEnable() override;
    void Update() override;

private:
    float Next01();
    std::shared_ptr<Material> material_;
    std::vector<UIParticle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t rng_ = 1;
};

}  // namespace engine
