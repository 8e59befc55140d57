#pragma once
// The one place where the player's riding input is read: hardware keys merged with the on-screen
// controls, all behind one process-wide input gate. While the gate is closed every riding getter
// reports nothing pressed. The handler never opens or closes the gate itself; the race flow does.
#include <array>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "src/frame/HelperEvents.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace mx {

class ITrickAvailability;
class TrickJoystik;

class UIGameInputHandler : public engine::MonoBehaviour {
public:
    UIGameInputHandler() = default;
    UIGameInputHandler(const UIGameInputHandler&) = default;

    // ---- process-wide ----
    static UIGameInputHandler* Instance();
    static bool IsInput();
    static void set_IsInput(bool open);
    // The trick catalogue's answers for bought tricks and tiers (nothing is bought without one).
    static void set_TrickAvailability(std::shared_ptr<const ITrickAvailability> availability);
    static std::shared_ptr<const ITrickAvailability> TrickAvailability();

    static bool AccelButtonRealyPressed();  // ignores the gate
    static bool AccelButtonPressed();
    static bool BreakButtonPressed();
    static bool MassBackButtonPressed();
    static bool MassForwardButtonPressed();
    static float Scrub();
    static bool _360ButtonPressed();
    // -1, a trick slot 0..7 of the current tier, or 64 for the 360.
    static int TrickButtonPressed();
    // -1 or a bought tier 0..7.
    static int TierButtonDown();
    static bool CheckTierPressed(int tier);

    static constexpr std::array<engine::KeyCode, 8> trickKeyCodes = {
        engine::KeyCode::Q, engine::KeyCode::W, engine::KeyCode::E, engine::KeyCode::R,
        engine::KeyCode::T, engine::KeyCode::Y, engine::KeyCode::U, engine::KeyCode::I};
    static constexpr std::array<engine::KeyCode, 8> tierKeyCodes = {
        engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3, engine::KeyCode::Alpha4,
        engine::KeyCode::Alpha5, engine::KeyCode::Alpha6, engine::KeyCode::Alpha7, engine::KeyCode::Alpha8};
    static constexpr int _360TrickIndex = 64;

    // ---- the buttons' pressed look ----
    bool LeftArrowAnim() const { return leftArrow; }
    void set_LeftArrowAnim(bool v);
    bool RightArrowAnim() const { return rightArrow; }
    void set_RightArrowAnim(bool v);
    bool UpArrowAnim() const { return upArrow; }
    void set_UpArrowAnim(bool v);
    bool DownArrowAnim() const { return downArrow; }
    void set_DownArrowAnim(bool v);
    bool _360Anim() const { return _360; }
    void set__360Anim(bool v);

    void Awake() override;
    void Update() override;

    // On-screen controls (scene values; the 360 button, joystick and slider may be absent).
    engine::Ref<engine::Button> MassBackButton;
    engine::Ref<engine::Button> MassForwardButton;
    engine::Ref<engine::Button> AccelButton;
    engine::Ref<engine::Button> BreakButton;
    engine::Ref<engine::Button> _360Button;
    engine::Ref<::mx::TrickJoystik> TrickJoystik;
    engine::Ref<engine::Slider> ScrubSlider;
    bool leftArrow = false;
    bool rightArrow = false;
    bool upArrow = false;
    bool downArrow = false;
    bool _360 = false;
    bool _prevAccelPressed = false;
    engine::Event<> AccelOnDown;
    Helper::FloatVantraEvent AccelHolded;  // every frame the accelerator is held, with the frame time

private:
    static void SetButtonLook(engine::Button* button, bool pressed);
};

}  // namespace mx
