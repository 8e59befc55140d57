/*
 * Turns the position of a slider into a scrub or whip animation and reports the finished trick to
 * the vehicle. Update first makes sure a player vehicle is bound, then lets a smoothed value chase
 * the slider and steps a state machine: wait, move in, crossfade, move back to zero. The events
 * bound in FindVehicle feed it between frames: a crash marks the run, a take-off lowers the jump,
 * the switch picks other parameters. A run marked fake still passes through its states, but plays
 * no animation from then on and reports no trick.
 */
#include "src/race/scoring/ScrubController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "src/account/MetricsManager.h"
#include "src/account/economy/EnergyController.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/buttons/ButtonClickHolder.h"
#include "src/frame/settings/SliderSwitchWrapper.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/SharedEventsHandler.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx {

namespace {

using engine::Mathf;

const int kScrubOrWhip = engine::Animator::StringToHash("ScrubOrWhip");
const int kCurrentScrub = engine::Animator::StringToHash("CurrentScrub");
const int kCurrentWhip = engine::Animator::StringToHash("CurrentWhip");

float LerpRange(const engine::Vector2& range, float t) {
    return Mathf::Lerp(range.x, range.y, Mathf::Clamp01(t));
}

}  // namespace

ScrubController::ScrubController() = default;

// Copies the references and settings only. The run state, the bound objects and the event
// listeners start at their defaults, so a copy subscribes for itself on its first Update. A new
// setting has to be added to this list by hand.
ScrubController::ScrubController(const ScrubController& o)
    : engine::MonoBehaviour(o),
      ScrubSlider(o.ScrubSlider),
      ScrubOrWhipSwitcher(o.ScrubOrWhipSwitcher),
      Core(o.Core),
      Animator(o.Animator),
      ScrubLayer(o.ScrubLayer),
      WhipLayer(o.WhipLayer),
      ScrubsParamters(o.ScrubsParamters),
      WhipsParamters(o.WhipsParamters),
      ForceCustomIndex(o.ForceCustomIndex),
      CustomIndex(o.CustomIndex),
      currentParameters(o.currentParameters),
      CoreEffectorFunc(o.CoreEffectorFunc),
      btnClickHolder(o.btnClickHolder),
      GroundMxController(o.GroundMxController),
      MainBody(o.MainBody),
      ForceDownPower(o.ForceDownPower) {}

// A present switch wins over the stored preference; without either the answer is scrub.
bool ScrubController::IsWhip() const {
    if (const SliderSwitchWrapper* s = ScrubOrWhipSwitcher.Get()) return s->isOn();
    return PrefsHelper::GetInt(PrefsKeys::ScrubWhipSwitcher, 0) == 1;
}

void ScrubController::ChooseParameters() {
    const bool whip = IsWhip();
    const int index = ForceCustomIndex ? CustomIndex : PrefsHelper::GetInt(whip ? "CurrentWhip" : "CurrentScrub", 0);
    const std::vector<ElementParameters>& list = whip ? WhipsParamters : ScrubsParamters;
    // An empty list ends here for any index. The default parameters replace the old ones, so
    // ranges of the other mode do not linger.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::Debug::LogError("Need to assign Ranges Arrays");
        currentParameters = ElementParameters{};
        return;
    }
    currentParameters = list[static_cast<std::size_t>(index)];
}

void ScrubController::Awake() {
    ChooseParameters();
}

void ScrubController::OnDisable() {
    Unbind();
}

bool ScrubController::FindVehicle() {
    if (!Core) {
        for (CoreMX* core : engine::Object::FindObjectsOfType<CoreMX>()) {
            if (!core->AI) {
                Core = core;
                break;
            }
        }
    }
    CoreMX* core = Core.Get();
    if (core == nullptr) return false;
    // This runs every frame, so the early return is what keeps the listeners from being added
    // again and again.
    if (_bound.Get() == core) return true;
    Unbind();
    // A new vehicle (the first, or a respawned one): its parts, its events, a fresh slider run.
    if (!Animator || _bound) {
        const auto* animation = dynamic_cast<const AnimationMXController*>(core->_animation.Get());
        Animator = animation != nullptr ? animation->Animator : engine::Ref<engine::Animator>();
    }
    if (!GroundMxController || _bound) GroundMxController = core->_ground;
    if (!MainBody || _bound) MainBody = core->rigidBody;
    if (!ScrubSlider) {
        if (const UIGameInputHandler* input = UIGameInputHandler::Instance()) ScrubSlider = input->ScrubSlider;
    }
    _bound = core;
    core->OnCrash.Add(this, &ScrubController::OnCrash);
    if (GroundMXController* ground = GroundMxController.Get()) {
        ground->JumpEvent.Add(this, &ScrubController::OnTakeOff);
        // The object actually subscribed to is remembered, so Unbind reaches it even if the public
        // reference has been pointed elsewhere since.
        _boundGround = ground;
    }
    if (SliderSwitchWrapper* s = ScrubOrWhipSwitcher.Get()) {
        s->onValueChanged.Add(this, &ScrubController::OnSwitch);
        _boundSwitch = s;
    }
    if (ButtonClickHolder* h = btnClickHolder.Get()) {
        h->PDown.Add(this, &ScrubController::OnPointerDown);
        h->PUp.Add(this, &ScrubController::OnPointerUp);
        _boundHolder = h;
    }
    // The energy is charged for every finished half, as the scene's energy service does it.
    if (EnergyController* energy = EnergyController::Instance()) {
        // Unbind leaves this listener alone, so it is removed before it is added; a second binding
        // would otherwise charge each half twice.
        ScrubHalfDone.Remove(energy, &EnergyController::ScrubWhipHalfDone);
        ScrubHalfDone.Add(energy, &EnergyController::ScrubWhipHalfDone);
    }
    if (engine::Animator* animator = Animator.Get(); animator != nullptr && animator->isInitialized())
        animator->SetFloat(kScrubOrWhip, IsWhip() ? 1.0f : 0.0f);
    // A run cut short by a change of vehicle must not carry over: the smoothed value and its
    // predecessor both restart at 0, so a resting slider gives a delta of 0.
    currentScrubState = ScrubState::AwaitScrub;
    current_slider_target = prev_value = delta = 0.0f;
    _fakeScrub = _isCrashInProcess = false;
    return true;
}

// Can be called repeatedly, since each reference is tested and then reset. After OnDisable the
// empty _bound makes the next Update bind again from the waiting state.
void ScrubController::Unbind() {
    if (CoreMX* core = _bound.Get()) core->OnCrash.Remove(this, &ScrubController::OnCrash);
    if (GroundMXController* ground = _boundGround.Get()) ground->JumpEvent.Remove(this, &ScrubController::OnTakeOff);
    if (SliderSwitchWrapper* s = _boundSwitch.Get()) s->onValueChanged.Remove(this, &ScrubController::OnSwitch);
    if (ButtonClickHolder* h = _boundHolder.Get()) {
        h->PDown.Remove(this, &ScrubController::OnPointerDown);
        h->PUp.Remove(this, &ScrubController::OnPointerUp);
    }
    _bound.Reset();
    _boundGround.Reset();
    _boundSwitch.Reset();
    _boundHolder.Reset();
}

// True while a run must not count: no vehicle, a crash now or earlier in this run, or a vehicle
// still preparing for the start. Update latches the result in _fakeScrub, so a run that was fake
// for one frame stays fake to its end.
bool ScrubController::IsFakeScrub() const {
    const CoreMX* core = Core.Get();
    return core == nullptr || core->IsCrash() || _isCrashInProcess || core->PrepareForStart();
}

void ScrubController::SetLayerWeights(float weight) {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr || !animator->isInitialized()) return;
    // Only the chosen one of the two layers shows; the other stays out.
    const bool whip = IsWhip();
    animator->SetLayerWeight(whip ? WhipLayer : ScrubLayer, weight);
    animator->SetLayerWeight(whip ? ScrubLayer : WhipLayer, 0.0f);
}

void ScrubController::PlayLayer(const char* state, float normalizedTime) {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr || !animator->isInitialized()) return;
    // Called each frame with a new time, this sets the pose directly from the slider instead of
    // letting the clip run.
    animator->Play(state, IsWhip() ? WhipLayer : ScrubLayer, normalizedTime);
}

void ScrubController::SetSliderInteractable(bool on) {
    if (engine::Slider* slider = ScrubSlider.Get()) slider->set_interactable(on);
}

void ScrubController::Update() {
    if (!FindVehicle()) return;
    engine::Slider* slider = ScrubSlider.Get();
    if (slider == nullptr) return;
    CoreMX* core = Core.Get();
    const float dt = engine::Time::deltaTime();
    const ElementParameters& p = currentParameters;

    // The value chases the slider by at most InSpeed * dt. With InSpeed 4 and dt 0.02 the step is
    // 0.08, so a slider pushed from 0 to 1 is caught in the 13th frame, and the 14th has a delta
    // of 0.
    const float current = Mathf::MoveTowards(current_slider_target, slider->value(), p.InSpeed * dt);
    delta = current - prev_value;
    prev_value = current;
    current_slider_target = current;

    switch (currentScrubState) {
        case ScrubState::AwaitScrub: {
            _isCrashInProcess = false;
            SetSliderInteractable(true);
            if (_isNeedCheckSwitcher) {
                if (engine::Animator* a = Animator.Get(); a != nullptr && a->isInitialized())
                    a->SetFloat(kScrubOrWhip, IsWhip() ? 1.0f : 0.0f);
                _isNeedCheckSwitcher = false;
            }
            SetLayerWeights(0.0f);
            if (delta > 0.0f) {
                currentInValue = currentOutValue = 0.0f;
                // EndTrick answers this once the value is back at 0.
                SharedEventsHandler::Broadcast(core->gameObject(), SharedEventsHandler::Notification::StartTrick);
                currentScrubState = ScrubState::MoveToTargetValue;
                if (core->IsStanding() || IsFakeScrub()) _fakeScrub = true;
                latest_seted_value = slider->value();
                ScrubValueSetted.Invoke(latest_seted_value);
            }
            break;
        }
        case ScrubState::MoveToTargetValue: {
            if (IsFakeScrub()) _fakeScrub = true;
            currentInValue = LerpRange(p.RangeIn, current);
            if (!_fakeScrub) {
                SetLayerWeights(1.0f);
                PlayLayer("ScrubIn", currentInValue);
            }
            // The coefficient depends on where the smoothed value lies in RangeIn, not on the
            // animation time: with (0.2, 0.8) and 0.35 the curve is read at 0.25. It is set for
            // fake runs too.
            core->currentScrubCoef =
                CoreEffectorFunc.Evaluate(Mathf::Clamp01(Mathf::InverseLerp(p.RangeIn.x, p.RangeIn.y, current)));
            if (slider->interactable() && slider->value() != latest_seted_value) {
                latest_seted_value = slider->value();
                ScrubValueSetted.Invoke(latest_seted_value);
            }
            // The value has caught up with the slider, so the way in is over. MoveTowards lands
            // exactly on its target, which makes the exact comparison work. The slider is locked
            // because the way back moves it from code.
            if (delta == 0.0f) {
                SetSliderInteractable(false);
                currentScrubState = ScrubState::Crossfade;
                crossfadeTime = 0.0f;
                // A partial scrub enters the way out part-way: stopped at 0.7, it begins 0.3 into
                // RangeOut.
                currentOutValue = LerpRange(p.RangeOut, 1.0f - current);
                crossfadeCalled = false;
            }
            break;
        }
        case ScrubState::Crossfade: {
            if (IsFakeScrub()) _fakeScrub = true;
            currentOutValue = LerpRange(p.RangeOut, 1.0f - current);
            latest_seted_value = 0.0f;
            crossfadeTime += dt;
            if (!crossfadeCalled) {
                // Set before the fake test, so the crossfade is requested once per run; asking
                // each frame would keep restarting the blend.
                crossfadeCalled = true;
                if (!_fakeScrub) {
                    if (engine::Animator* a = Animator.Get(); a != nullptr && a->isInitialized())
                        a->CrossFade("ScrubOut", p.CrossfadeDuration, IsWhip() ? WhipLayer : ScrubLayer,
                                     currentOutValue, crossfadeTime);
                }
            }
            if (crossfadeTime >= p.CrossfadeDuration) {
                crossfadeTime = 0.0f;
                currentScrubState = ScrubState::MoveToStartValue;
                // The trick counts at the end of the crossfade, not when the slider is released.
                // Both crash tests are needed, as the vehicle may have recovered since the crash
                // that marked this run.
                if (!core->IsCrash() && !_isCrashInProcess && !_fakeScrub) ReportTrick();
                if (MetricsManager* metrics = MetricsManager::Instance())
                    metrics->SetMetrics(IsWhip() ? "PlayerWhip" : "PlayerScrub", AssignTypes::inc, 1);
                ScrubHalfDone.Invoke(IsWhip() ? 1.0f : 0.0f);
            }
            break;
        }
        case ScrubState::MoveToStartValue: {
            if (IsFakeScrub()) _fakeScrub = true;
            crossfadeCalled = false;
            // The slider is driven down and the smoothed value follows through MoveTowards from
            // the next frame on. With OutSpeed 2 and dt 0.02 it drops 0.04 a frame, about 25
            // frames from 1. The run ends when the smoothed value, not the slider, reaches 0.
            slider->set_value(slider->value() - p.OutSpeed * dt);
            currentOutValue = LerpRange(p.RangeOut, 1.0f - current);
            if (!_fakeScrub) PlayLayer("ScrubOut", currentOutValue);
            if (current <= 0.0f) {
                currentOutValue = currentInValue = 0.0f;
                _fakeScrub = false;
                currentScrubState = ScrubState::AwaitScrub;
                if (!holded) SetSliderInteractable(true);
                SharedEventsHandler::Broadcast(core->gameObject(), SharedEventsHandler::Notification::EndTrick);
            }
            break;
        }
    }

    // Touching the ground with the bike still laid over crashes the rider. Both values must be
    // above half, so pulling the slider back to 0.4 prevents it even while the smoothed value is
    // still 0.6.
    if (!core->IsCrash() && currentScrubState != ScrubState::AwaitScrub && !_fakeScrub && core->IsGround() &&
        current > 0.5f && slider->value() > 0.5f) {
        engine::Debug::Log("!!!!!!!!!!!!!!");
        if (CrashMXController* crash = core->_crash.Get()) crash->DoCrash();
    }
}

void ScrubController::ReportTrick() {
    CoreMX* core = Core.Get();
    const bool whip = IsWhip();
    int position = 0;
    // The animator keeps the chosen variant as a float, which is cut to a whole number; without a
    // ready animator variant 0 is used.
    if (const engine::Animator* a = Animator.Get(); a != nullptr && a->isInitialized())
        position = static_cast<int>(a->GetFloat(whip ? kCurrentWhip : kCurrentScrub));
    // With no look-up set on the vehicle, -1 goes out to the listeners.
    const int index = core->GetTrickIndexByCategory
                          ? core->GetTrickIndexByCategory(position, whip ? WhipCategory : ScrubCategory)
                          : -1;
    core->OnStartTrick.Invoke(index);
}

void ScrubController::OnCrash() {
    // Marks only a run in progress; the waiting state clears the mark. It outlasts the vehicle's
    // own crash flag, so the rest of the run stays fake after a recovery.
    _isCrashInProcess = currentScrubState != ScrubState::AwaitScrub;
}

void ScrubController::OnTakeOff() {
    // A scrub held at take-off flattens the jump; a whip leaves it.
    if (IsWhip()) return;
    engine::Rigidbody* body = MainBody.Get();
    const engine::Slider* slider = ScrubSlider.Get();
    const CoreMX* core = Core.Get();
    if (body == nullptr || slider == nullptr || core == nullptr || core->IsGround()) return;
    engine::Vector3 v = body->velocity();
    // Takes off a share of the vertical speed: at 8 with power 0.5 and the slider at 0.5 it loses
    // 2 and leaves 6. A product of 1 cancels the climb, and more than 1 turns it downward.
    v.y -= v.y * ForceDownPower * slider->value();
    body->set_velocity(v);
}

void ScrubController::OnSwitch(bool) {
    // The animator's ScrubOrWhip value waits for the next waiting state, while the parameters
    // change at once. The event's argument is not needed, as IsWhip reads the switch itself.
    _isNeedCheckSwitcher = true;
    ChooseParameters();
}

void ScrubController::OnPointerUp() {
    holded = false;
    // Letting go during a run must not unlock the slider, which is then being moved back from
    // code.
    if (currentScrubState == ScrubState::AwaitScrub) SetSliderInteractable(true);
}

}  // namespace mx
