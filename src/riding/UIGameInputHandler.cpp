/*
 * Merges keyboard keys with on-screen controls into static getters that other code can poll. The
 * getters reach the scene's controls through the handler registered in Awake, and most of them
 * also require the input gate to be open. Trick and tier reads ask the shared availability object
 * what is bought. Update polls the same getters once per frame to drive the button animations and
 * the accelerator events.
 */
#include "src/riding/UIGameInputHandler.h"

#include <cstddef>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/riding/ITrickAvailability.h"
#include "src/frame/buttons/ButtonExtended.h"
#include "src/riding/TrickJoystik.h"

namespace mx {

using engine::Input;
using engine::KeyCode;

namespace {

// Process-wide input state: the gate starts closed with the program and keeps its value across scenes.
bool gIsInput = false;
engine::Ref<UIGameInputHandler> gInstance;
std::shared_ptr<const ITrickAvailability> gTricks;

// A template so that it takes references to both Button and ButtonExtended; an empty reference
// counts as not pressed.
template <class B>
bool Pressed(const engine::Ref<B>& button) {
    const engine::Button* b = button.Get();
    return b != nullptr && b->IsPressed();
}

}  // namespace

UIGameInputHandler* UIGameInputHandler::Instance() {
    return gInstance.Get();
}
bool UIGameInputHandler::IsInput() {
    return gIsInput;
}
void UIGameInputHandler::set_IsInput(bool open) {
    gIsInput = open;
}

std::shared_ptr<const ITrickAvailability> UIGameInputHandler::TrickAvailability() {
    return gTricks;
}

void UIGameInputHandler::set_TrickAvailability(std::shared_ptr<const ITrickAvailability> availability) {
    gTricks = std::move(availability);
}

// Without a registered handler the key still works; only the on-screen button drops out. The brake
// and mass getters follow the same pattern.
bool UIGameInputHandler::AccelButtonRealyPressed() {
    const UIGameInputHandler* h = Instance();
    return Input::GetKey(KeyCode::UpArrow) || (h != nullptr && Pressed(h->AccelButton));
}

bool UIGameInputHandler::AccelButtonPressed() {
    return IsInput() && AccelButtonRealyPressed();
}

bool UIGameInputHandler::BreakButtonPressed() {
    const UIGameInputHandler* h = Instance();
    return IsInput() && (Input::GetKey(KeyCode::DownArrow) || (h != nullptr && Pressed(h->BreakButton)));
}

bool UIGameInputHandler::MassBackButtonPressed() {
    const UIGameInputHandler* h = Instance();
    return IsInput() && (Input::GetKey(KeyCode::LeftArrow) || (h != nullptr && Pressed(h->MassBackButton)));
}

bool UIGameInputHandler::MassForwardButtonPressed() {
    const UIGameInputHandler* h = Instance();
    return IsInput() && (Input::GetKey(KeyCode::RightArrow) || (h != nullptr && Pressed(h->MassForwardButton)));
}

float UIGameInputHandler::Scrub() {
    if (!IsInput()) return 0.0f;
    // The key wins over the slider and gives the full value 1.
    if (Input::GetKey(KeyCode::Z)) return 1.0f;
    const UIGameInputHandler* h = Instance();
    const engine::Slider* slider = h != nullptr ? h->ScrubSlider.Get() : nullptr;
    return slider != nullptr ? slider->value() : 0.0f;
}

bool UIGameInputHandler::_360ButtonPressed() {
    const UIGameInputHandler* h = Instance();
    // This check comes before the key, so RightShift does nothing when there is no handler or no
    // 360 button.
    if (h == nullptr || !h->_360Button) return false;
    if (!gTricks || !gTricks->CheckTrick(gTricks->Current360TrickIndex())) return false;
    return IsInput() && (Input::GetKey(KeyCode::RightShift) || Pressed(h->_360Button));
}

int UIGameInputHandler::TrickButtonPressed() {
    if (!IsInput()) return -1;
    // Tested first, so a held 360 wins over any slot chosen at the same time.
    if (_360ButtonPressed()) return _360TrickIndex;
    const UIGameInputHandler* h = Instance();
    const mx::TrickJoystik* joystick = h != nullptr ? h->TrickJoystik.Get() : nullptr;
    const int sector = joystick != nullptr ? joystick->GetTrickNumber() : -1;
    // Key and joystick are compared slot by slot, so the lowest slot wins whichever device it
    // comes from. With the joystick on slot 2, holding R (slot 3) still returns 2, while holding W
    // (slot 1) returns 1. A sector of -1 matches no slot.
    for (std::size_t i = 0; i < trickKeyCodes.size(); ++i) {
        if (Input::GetKey(trickKeyCodes[i])) return static_cast<int>(i);
        if (joystick != nullptr && sector == static_cast<int>(i)) return static_cast<int>(i);
    }
    return -1;
}

int UIGameInputHandler::TierButtonDown() {
    if (!IsInput()) return -1;
    for (std::size_t i = 0; i < tierKeyCodes.size(); ++i) {
        const int tier = static_cast<int>(i);
        // A held tier that is not bought is skipped and the search goes on, so the result is the
        // lowest bought tier being held.
        if (gTricks && gTricks->CheckTier(tier) && CheckTierPressed(tier)) return tier;
    }
    return -1;
}

// Looks at neither the gate nor whether the tier is bought; TierButtonDown checks both before
// calling it.
bool UIGameInputHandler::CheckTierPressed(int tier) {
    if (tier < 0 || tier >= static_cast<int>(tierKeyCodes.size())) return false;
    if (Input::GetKey(tierKeyCodes[static_cast<std::size_t>(tier)])) return true;
    const UIGameInputHandler* h = Instance();
    const mx::TrickJoystik* joystick = h != nullptr ? h->TrickJoystik.Get() : nullptr;
    // The joystick may carry fewer tier buttons than there are tier keys; the key was already
    // tested above, so it works for those tiers too.
    if (joystick == nullptr || tier >= static_cast<int>(joystick->Tiers.size())) return false;
    return Pressed(joystick->Tiers[static_cast<std::size_t>(tier)]);
}

void UIGameInputHandler::SetButtonLook(engine::Button* button, bool pressed) {
    if (button == nullptr) return;
    // The two flags are always written as opposites. A button without an animator is left alone,
    // yet the setters still record the new state.
    if (engine::Animator* animator = button->GetComponent<engine::Animator>()) {
        animator->SetBool("PressedAdd", pressed);
        animator->SetBool("NormalAdd", !pressed);
    }
}

void UIGameInputHandler::set_LeftArrowAnim(bool v) {
    // The stored flag is the look last applied, so the animator is touched only on a change and
    // not on every frame. The other four setters work the same way.
    if (v == leftArrow) return;
    SetButtonLook(MassBackButton.Get(), v);
    leftArrow = v;
}

void UIGameInputHandler::set_RightArrowAnim(bool v) {
    if (v == rightArrow) return;
    SetButtonLook(MassForwardButton.Get(), v);
    rightArrow = v;
}

void UIGameInputHandler::set_UpArrowAnim(bool v) {
    if (v == upArrow) return;
    SetButtonLook(AccelButton.Get(), v);
    upArrow = v;
}

void UIGameInputHandler::set_DownArrowAnim(bool v) {
    if (v == downArrow) return;
    SetButtonLook(BreakButton.Get(), v);
    downArrow = v;
}

void UIGameInputHandler::set__360Anim(bool v) {
    if (v == _360) return;
    SetButtonLook(_360Button.Get(), v);
    _360 = v;
}

void UIGameInputHandler::Awake() {
    // The handler that wakes last becomes the one all static getters read.
    gInstance = this;
}

void UIGameInputHandler::Update() {
    set_LeftArrowAnim(MassBackButtonPressed());
    set_RightArrowAnim(MassForwardButtonPressed());
    set_DownArrowAnim(BreakButtonPressed());
    set_UpArrowAnim(AccelButtonPressed());
    set__360Anim(_360ButtonPressed());
    const bool accel = AccelButtonPressed();
    // The previous state is compared before it is overwritten, so this fires once per press and
    // ahead of that frame's AccelHolded. Closing the gate counts as a release: if the button is
    // still held when the gate reopens, it fires again.
    if (accel && !_prevAccelPressed) AccelOnDown.Invoke();
    _prevAccelPressed = accel;
    if (accel) AccelHolded.Invoke(engine::Time::deltaTime());
}

}  // namespace mx
