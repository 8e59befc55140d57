#include "src/presentation/sound/VehicleSoundsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/customization/garage/BikeStrokeToggle.h"
#include "src/presentation/sound/VehicleSoundsPlayer.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/riding/CoreMX.h"

namespace mx {

namespace {

constexpr float kStandstill = 0.01f;    // speed factor below which the bike stands
constexpr float kHoldRevAfter = 0.15f;  // seconds of throttle at standstill before the high-rev loop

float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

VehicleSoundsManager::VehicleSoundsManager(const VehicleSoundsManager& other)
    : engine::MonoBehaviour(other),
      StartDelay(other.StartDelay),
      _soundsDB(other._soundsDB),
      _ai(other._ai),
      _incFactor(other._incFactor),
      _decFactor(other._decFactor) {}

float VehicleSoundsManager::SpeedFactor() const {
    if (!Inputs.speed) return 0.0f;
    const float top = Inputs.topSpeed ? Inputs.topSpeed() : 0.0f;
    return top > 0.0f ? Clamp01(Inputs.speed() / top) : 0.0f;
}

void VehicleSoundsManager::SheduledCall(SoundType kind, float delay, float eval, bool loop, float from_time,
                                        float volume_scale, bool one_shot, float fade_in, float fade_out_previous) {
    _pending.push_back({kind, engine::Time::time() + std::max(0.0f, delay), engine::Time::frameCount(), eval, loop,
                        from_time, volume_scale, one_shot, fade_in, fade_out_previous});
}

void VehicleSoundsManager::Start() {
    if (!Inputs.valid() && !_ai) {
        if (CoreMX* core = GetComponentInParent<CoreMX>()) Inputs = VehicleSoundInputs::OfCore(*core);
    }
    if (!_soundsPlayer) _soundsPlayer = GetComponent<VehicleSoundsPlayer>();
    if (!_soundsDB) _soundsDB = SoudsDB::Shipped();
    _currentEngineStroke = BikeStrokeToggle::CurrentStroke() == static_cast<int>(EngineStroke::Stroke2)
                               ? EngineStroke::Stroke2
                               : EngineStroke::Stroke4;
    if (VehicleSoundsPlayer* player = _soundsPlayer.Get()) player->Init(_soundsDB->For(_currentEngineStroke));
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    _tutorial = start != nullptr && start->IsTutorialLevel();
    // A ghost without a respawn starts after the start lights; everything else in the next frame.
    const bool lateGhost = _ai && !Inputs.hasRespawn && !_tutorial;
    _bootDue = engine::Time::time() + (lateGhost ? StartDelay + 1.5f : 0.0f);
    _bootFrame = engine::Time::frameCount();
    _boot = Boot::FirstWait;
}

void VehicleSoundsManager::Update() {
    const float now = engine::Time::time();
    const int frame = engine::Time::frameCount();
    if (_boot == Boot::FirstWait && frame > _bootFrame && now >= _bootDue) {
        SheduledCall(SoundType::Start, 0.0f, 0.0f, false, 0.0f, 1.0f, false, 0.0f, 0.1f);
        Idle(_tutorial ? 0.0f : 0.5f);
        const bool lateGhost = _ai && !Inputs.hasRespawn && !_tutorial;
        _bootDue = now + (lateGhost ? 0.5f : 0.0f);
        _bootFrame = frame;
        _boot = Boot::SecondWait;
    } else if (_boot == Boot::SecondWait && frame > _bootFrame && now >= _bootDue) {
        _boot = Boot::Done;
        started = true;
    }
    VehicleSoundsPlayer* player = _soundsPlayer.Get();
    // Fired calls leave the list before they play: a play never schedules, but keep the walk simple.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->frame < frame && now >= it->due) {
            due.push_back(*it);
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (const Pending& p : due) {
        latest_called = p.kind;
        if (player != nullptr)
            player->Play(p.kind, p.eval, p.loop, p.from_time, p.volume, p.one_shot, p.fade_in, p.fade_out);
    }
}

void VehicleSoundsManager::FixedUpdate() {
    if (started) Step(engine::Time::fixedDeltaTime());
}

void VehicleSoundsManager::Idle(float delay) {
    SheduledCall(SoundType::Bike_Idle, delay, 0.0f, true, 0.0f, 1.0f, false, 0.0f, 0.1f);
}

void VehicleSoundsManager::Step(float dt) {
    current_engine_rps = Clamp01(current_engine_rps - dt / _decFactor);
    const bool accel = Accel();
    hold_accel_time = accel ? hold_accel_time + dt : 0.0f;
    const bool rearInAir = RearInAir();
    const float speedFactor = SpeedFactor();
    SoundState = speedFactor < kStandstill ? VehicleSoundState::NotMove
                 : rearInAir               ? VehicleSoundState::InAir
                                           : VehicleSoundState::MoveOnGround;
    if (prevSoundState == VehicleSoundState::NotMove && SoundState == VehicleSoundState::MoveOnGround) Tap(dt);
    if (hold_accel_time > kHoldRevAfter && SoundState == VehicleSoundState::NotMove && !hold_rev) {
        hold_rev = true;
        CancelAll();
        SheduledCall(SoundType::In_Air_Hold, 0.0f, 0.0f, true, 0.0f, 0.45f, false, 0.1f, 0.3f);
    }
    if (prevSoundState != VehicleSoundState::NotMove && SoundState == VehicleSoundState::NotMove) {
        CancelAll();
        Idle(0.0f);
    }
    prevSoundState = SoundState;
    if (accel && !_prev_accelIsPressed) Tap(dt);
    if (!accel && _prev_accelIsPressed) Release();
    if (rearInAir && !prev_rearInAir) InAirStart();
    if (!rearInAir && prev_rearInAir) Grounded();
    _prev_accelIsPressed = accel;
    prev_rearInAir = rearInAir;
}

void VehicleSoundsManager::Tap(float dt) {
    CancelAll();
    switch (SoundState) {
        case VehicleSoundState::NotMove:
            SheduledCall(SoundType::Bike_Idle_Tap_Accelerate, 0.0f, current_engine_rps, false, 0.0f, 1.0f, false, 0.1f,
                         0.3f);
            Idle(1.0f);
            current_engine_rps = Clamp01(current_engine_rps + dt / _incFactor);
            break;
        case VehicleSoundState::MoveOnGround:
            SheduledCall(SoundType::Accelerate, 0.0f, 0.0f, false, SpeedFactor() * 0.7f, 0.6f, false, 0.0f, 0.1f);
            break;
        case VehicleSoundState::InAir:
            SheduledCall(SoundType::In_Air_Start, 0.0f, 0.0f, false, 0.0f, 0.4f, false, 0.0f, 0.1f);
            SheduledCall(SoundType::In_Air_Hold, 0.3f, 0.0f, true, 0.0f, 0.45f, false, 0.2f, 0.1f);
            break;
    }
}

void VehicleSoundsManager::Release() {
    const float speedFactor = SpeedFactor();
    switch (SoundState) {
        case VehicleSoundState::InAir:
            CancelAll();
            SheduledCall(SoundType::In_Air_Start_Hold_Stop, 0.0f, 0.0f, false, 0.0f, 0.35f, false, 0.2f, 0.2f);
            Idle(0.5f);
            break;
        case VehicleSoundState::MoveOnGround:
            CancelAll();
            if (VerticalSpeed() < 0.5f) {
                SheduledCall(SoundType::Let_Go_Accelerate_Brake, 0.0f, 0.0f, false, 0.8f - 0.5f * speedFactor, 0.6f,
                             false, 0.2f, 0.2f);
                Idle(speedFactor * 10.0f);
            } else {
                SheduledCall(SoundType::In_Air_Start_Hold_Stop, 0.0f, 0.0f, false, 0.0f, 0.35f, false, 0.4f, 0.2f);
                Idle(1.5f);
            }
            break;
        case VehicleSoundState::NotMove:
            if (!hold_rev) break;  // a blip without the high-rev loop: its own idle follows
            CancelAll();
            SheduledCall(SoundType::In_Air_Start_Hold_Stop, 0.0f, 0.0f, false, 0.0f, 0.35f, false, 0.1f, 0.2f);
            Idle(1.5f);
            hold_rev = false;
            break;
    }
}

void VehicleSoundsManager::InAirStart() {
    if (Accel()) {
        CancelAll();
        SheduledCall(SoundType::In_Air_Start, 0.0f, 0.0f, false, 0.0f, 0.4f, false, 0.0f, 0.1f);
        SheduledCall(SoundType::In_Air_Hold, 0.35f, 0.0f, true, 0.0f, 0.45f, false, 0.2f, 0.1f);
    } else if (latest_called != SoundType::In_Air_Start_Hold_Stop) {
        CancelAll();
        SheduledCall(SoundType::In_Air_Start_Hold_Stop, 0.0f, 0.0f, false, 0.0f, 0.35f, false, 0.4f, 0.4f);
        Idle(1.5f);
    }
}

void VehicleSoundsManager::Grounded() {
    CancelAll();
    if (Accel()) {
        SheduledCall(SoundType::Accelerate, 0.0f, 0.0f, false, SpeedFactor() * 0.7f, 0.6f, false, 0.0f, 0.1f);
    } else {
        SheduledCall(SoundType::Let_Go_Accelerate_Brake, 0.0f, 0.0f, false, 0.8f - 0.5f * SpeedFactor(), 0.6f, false,
                     0.1f, 0.1f);
        Idle(2.0f);
    }
}

}  // namespace mx
