#pragma once
// Scrubs and whips on the riding screen's slider, for the player's vehicle. Pulling the slider plays
// the first half of the scrub (or whip) in step with it and gives the bike its scrub torque; once the
// slider stops, the animation crossfades into its second half, the trick is reported to the scoring,
// its energy is charged (ScrubHalfDone) and the slider runs back down by itself. A scrub or whip held
// past half travel while a wheel is on the ground crashes the rider. A scrub started standing still,
// at the start or during a crash is only for show: no animation, trick or ground crash, but its energy
// is charged all the same.
//
// It sits in the race scene and takes the player's vehicle (the core that is not an AI) when it has
// none, so a respawned rider is found again; the slider is the riding input's unless linked, the
// scrub or whip choice the switch's (or its stored preference).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "src/frame/HelperEvents.h"
#include "src/race/scoring/ElementParameters.h"

namespace engine {
class Animator;
class Rigidbody;
class Slider;
}  // namespace engine

namespace mx {

class ButtonClickHolder;
class CoreMX;
class GroundMXController;
class SliderSwitchWrapper;

class ScrubController : public engine::MonoBehaviour {
public:
    static constexpr int ScrubCategory = 5;
    static constexpr int WhipCategory = 6;

    ScrubController();
    ScrubController(const ScrubController& other);

    bool GetSliderEnabled() const { return true; }
    bool IsWhip() const;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    engine::Ref<engine::Slider> ScrubSlider;
    engine::Ref<SliderSwitchWrapper> ScrubOrWhipSwitcher;
    engine::Ref<CoreMX> Core;
    engine::Ref<engine::Animator> Animator;
    int ScrubLayer = 1;
    // The whips play on a layer of their own, so each layer's variant blend needs one parameter.
    int WhipLayer = 3;
    std::vector<ElementParameters> ScrubsParamters{ElementParameters{}, ElementParameters{}};
    std::vector<ElementParameters> WhipsParamters{ElementParameters{}, ElementParameters{}};
    bool ForceCustomIndex = false;
    int CustomIndex = 0;
    ElementParameters currentParameters;
    engine::AnimationCurve CoreEffectorFunc = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<ButtonClickHolder> btnClickHolder;
    engine::Ref<GroundMXController> GroundMxController;
    engine::Ref<engine::Rigidbody> MainBody;
    float ForceDownPower = 0.5f;
    Helper::FloatVantraEvent ScrubValueSetted;
    Helper::FloatVantraEvent ScrubHalfDone;

    float current_slider_target = 0.0f;
    float prev_value = 0.0f;
    float delta = 0.0f;
    ScrubState currentScrubState = ScrubState::AwaitScrub;
    float currentInValue = 0.0f;
    float currentOutValue = 0.0f;
    float crossfadeTime = 0.0f;
    bool crossfadeCalled = false;
    bool holded = false;
    float latest_seted_value = 0.0f;
    bool _isNeedCheckSwitcher = false;
    bool _isCrashInProcess = false;
    bool _fakeScrub = false;

private:
    void ChooseParameters();
    bool FindVehicle();
    void Unbind();
    bool IsFakeScrub() const;
    void PlayLayer(const char* state, float normalizedTime);
    void SetLayerWeights(float weight);
    void SetSliderInteractable(bool on);
    void ReportTrick();
    void OnCrash();
    void OnTakeOff();
    void OnSwitch(bool whip);
    void OnPointerDown() { holded = true; }
    void OnPointerUp();

    engine::Ref<CoreMX> _bound;  // the vehicle whose events it listens to
    engine::Ref<GroundMXController> _boundGround;
    engine::Ref<SliderSwitchWrapper> _boundSwitch;
    engine::Ref<ButtonClickHolder> _boundHolder;
};

}  // namespace mx
