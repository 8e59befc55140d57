#pragma once
// The on-screen trick joystick: dragging the thumb into one of `ArrowCount` directions selects trick
// slot 0, 1, ... of the current tier, which the riding input reads every frame. Around it sit one arrow
// and one name label per slot, the tier buttons with their locks and highlights, and the button that
// hides or shows the names. It publishes its value on the virtual axes "Horizontal" and "Vertical",
// and reports pointer-up, tap and double-tap events (the tutorial waits on them). The catalogue side
// (trick names, which may show, the current tier and whether it is fixed) is handed in by the race's
// setup; the bought tiers come from the riding input's trick availability.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/VirtualInput.h"

namespace engine {
class Image;
class PointerEventData;
class RectTransform;
class Sprite;
class TextGraphic;
}  // namespace engine

namespace mx {

class ButtonExtended;

class TrickJoystik : public engine::MonoBehaviour {
public:
    enum class MovementAxes { XandY = 0, X = 1, Y = 2 };
    static constexpr int TricksInTier = 8;

    TrickJoystik();
    TrickJoystik(const TrickJoystik& other);

    // The selected slot, or -1 (no finger, inside the dead zone, or on a border between sectors).
    int GetTrickNumber() const;
    const engine::Vector2& Value() const { return m_value; }
    void set_Value(const engine::Vector2& v) { m_value = v; }

    void SetupJoystick(std::vector<std::string> names, std::function<bool(int)> check);
    void UpdateTrickNames(int tier);
    // The tier controller's change message: names and tier highlights for the current tier.
    void TierChangeHandle();
    void CheckTiersBought();

    // Pointer operations, as the drag listener on the touch area (or the thumb) forwards them.
    void OnPointerDown(const engine::PointerEventData& e);
    void OnDrag(const engine::PointerEventData& e);
    void OnPointerUp(const engine::PointerEventData& e);

    // A tap on the joystick: a single tap is reported after `timeBetweenTaps` unless a second comes.
    void OnJoystickTap();
    void SingleTap();
    void DoubleTap();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- scene fields ----
    engine::Ref<engine::Image> thumb;
    engine::Ref<engine::RectTransform> thumbTR;
    engine::Ref<engine::RectTransform> joystickTR;
    engine::Ref<engine::Image> background;
    MovementAxes movementAxes = MovementAxes::XandY;
    float movementAreaRadius = 75.0f;
    float valueMultiplier = 1.0f;
    bool isDynamicJoystick = false;
    engine::Ref<engine::RectTransform> dynamicJoystickMovementArea;
    int ArrowCount = 8;
    bool joystickHold = false;
    engine::Vector2 pointerInitialPos{0.0f};
    float _1OverMovementAreaRadius = 1.0f / 75.0f;
    float movementAreaRadiusSqr = 75.0f * 75.0f;
    float opacity = 1.0f;
    engine::Vector2 m_value{0.0f};
    std::vector<std::string> _tricks;
    std::function<bool(int)> CheckTrick;
    std::vector<engine::Ref<engine::TextGraphic>> ArrowsTricksNames;
    std::vector<engine::Ref<engine::Image>> ArrowsTricksImages;
    engine::Ref<ButtonExtended> HideTrickNamesButton;
    bool HideTrickNames = false;
    std::vector<engine::Ref<ButtonExtended>> Tiers;  // tier i at position i
    std::shared_ptr<engine::Sprite> tierLock;
    engine::Color defaultColor = engine::Color::white();
    engine::Color redColor = engine::Color::red();
    engine::Color yellowColor = engine::Color::yellow();
    bool doubleTapInitialized = false;
    float firstTapTime = 0.0f;
    float timeBetweenTaps = 0.3f;
    engine::Event<> PointerUpEvent;
    engine::Event<> TapEvent;
    engine::Event<> DoubleTapEvent;

    // ---- the tier controller, as the race's setup links it (tier 0, not fixed, without one) ----
    std::function<int()> CurrentTier;
    std::function<bool()> IsTierFixed;

private:
    void OnUpdate();
    void ApplyOpacity();
    void RefreshNamesButton();
    void OnHideNamesClicked();
    int Tier() const { return CurrentTier ? CurrentTier() : 0; }

    // The axes are per joystick and not copied with it.
    std::shared_ptr<engine::VirtualInput::AxisInput> xAxis;
    std::shared_ptr<engine::VirtualInput::AxisInput> yAxis;
    engine::Delegate<void()> updateHook_;
};

}  // namespace mx
