#pragma once
// Decides a bike's engine sound at each physics step from its speed, whether its rear wheel is in the
// air and the accelerator's presses and releases, and schedules the sound kinds with their delays,
// start positions, volumes and fades on the bike's sounds player. Every bike in a race has one: the
// player's reads its riding core, a ghost's its replay.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/presentation/sound/SoudsDB.h"
#include "src/presentation/sound/VehicleSoundInputs.h"

namespace mx {

class VehicleSoundsPlayer;

class VehicleSoundsManager final : public engine::MonoBehaviour {
public:
    VehicleSoundsManager() = default;
    VehicleSoundsManager(const VehicleSoundsManager& other);

    // Waits `delay` seconds of game time (a zero delay still waits a frame), then plays the kind.
    void SheduledCall(SoundType kind, float delay, float eval, bool loop, float from_time, float volume_scale,
                      bool one_shot, float fade_in, float fade_out_previous);
    void CancelAll() { _pending.clear(); }
    // Clamped to 0..1: speed over top speed.
    float SpeedFactor() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    float StartDelay = 2.0f;
    std::shared_ptr<const SoudsDB> _soundsDB;  // none: the shipped table
    bool _ai = false;                          // a ghost's bike
    float _incFactor = 4.0f;
    float _decFactor = 1.0f;
    // Read at each use; the player's are taken from the riding core above at start when not set.
    VehicleSoundInputs Inputs;
    bool _prev_accelIsPressed = false;
    bool prev_rearInAir = false;
    engine::Ref<VehicleSoundsPlayer> _soundsPlayer;
    VehicleSoundState SoundState = VehicleSoundState::NotMove;
    VehicleSoundState prevSoundState = VehicleSoundState::NotMove;
    EngineStroke _currentEngineStroke = EngineStroke::Stroke4;
    float current_engine_rps = 0.0f;
    float hold_accel_time = 0.0f;
    bool hold_rev = false;
    bool started = false;
    SoundType latest_called = SoundType::Start;

private:
    struct Pending {
        SoundType kind;
        float due;  // game time
        int frame;  // fires only in a later frame
        float eval;
        bool loop;
        float from_time;
        float volume;
        bool one_shot;
        float fade_in;
        float fade_out;
    };
    enum class Boot { Waiting, FirstWait, SecondWait, Done };

    void Step(float dt);
    void Tap(float dt);
    void Release();
    void InAirStart();
    void Grounded();
    void Idle(float delay);
    bool Accel() const { return Inputs.accelHeld && Inputs.accelHeld(); }
    bool RearInAir() const { return Inputs.rearInAir && Inputs.rearInAir(); }
    float VerticalSpeed() const { return Inputs.verticalSpeed ? Inputs.verticalSpeed() : 0.0f; }

    std::vector<Pending> _pending;
    Boot _boot = Boot::Waiting;
    float _bootDue = 0.0f;
    int _bootFrame = 0;
    bool _tutorial = false;
};

}  // namespace mx
