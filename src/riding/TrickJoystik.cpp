/*
 * Turns touches on an on-screen stick into two virtual axes, a trick number and tap events, and
 * keeps the trick labels and tier buttons up to date. Awake works out the radius figures that
 * OnDrag needs, and Start puts a drag listener on the object that takes the touches. A press sets
 * the hold flag and the origin, a drag sets the value, and a release clears both flag and value.
 * GetTrickNumber reads that shared state. The axes and the update hook live from OnEnable to
 * OnDisable.
 */
#include "src/riding/TrickJoystik.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextGraphic.h"
#include "src/frame/buttons/ButtonExtended.h"
#include "src/riding/ITrickAvailability.h"
#include "src/riding/TrickJoystikDragListener.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

using engine::Vector2;

namespace {

std::string WithoutSideMarks(std::string name) {
    // The search resumes at the same index because erasing moves the tail down onto it: "Flip_S_S"
    // becomes "Flip_S" and then "Flip".
    for (std::size_t at = name.find("_S"); at != std::string::npos; at = name.find("_S", at)) name.erase(at, 2);
    return name;
}

// Looks through inactive children as well. The object's own image is passed over, since
// GetComponentsInChildren includes the object it is called on.
engine::Image* ChildImage(engine::GameObject* go, const char* name) {
    for (engine::Image* img : go->GetComponentsInChildren<engine::Image>(true))
        if (img->gameObject() != go && img->gameObject()->name() == name) return img;
    return nullptr;
}

void SetAlpha(engine::Image* img, float a) {
    if (img == nullptr) return;
    engine::Color c = img->color();
    c.a = a;
    img->set_color(c);
}

}  // namespace

TrickJoystik::TrickJoystik() {
    // SingleTap is later started by its name through Invoke, so the name has to be registered with
    // the object.
    RegisterMethod("TierChangeHandle", &TrickJoystik::TierChangeHandle);
    RegisterMethod("SingleTap", &TrickJoystik::SingleTap);
}

// A copy (a spawned scene object) gets axes and an update hook of its own.
TrickJoystik::TrickJoystik(const TrickJoystik& other)
    : engine::MonoBehaviour(other),
      thumb(other.thumb),
      thumbTR(other.thumbTR),
      joystickTR(other.joystickTR),
      background(other.background),
      movementAxes(other.movementAxes),
      movementAreaRadius(other.movementAreaRadius),
      valueMultiplier(other.valueMultiplier),
      isDynamicJoystick(other.isDynamicJoystick),
      dynamicJoystickMovementArea(other.dynamicJoystickMovementArea),
      ArrowCount(other.ArrowCount),
      opacity(other.opacity),
      _tricks(other._tricks),
      CheckTrick(other.CheckTrick),
      ArrowsTricksNames(other.ArrowsTricksNames),
      ArrowsTricksImages(other.ArrowsTricksImages),
      HideTrickNamesButton(other.HideTrickNamesButton),
      HideTrickNames(other.HideTrickNames),
      Tiers(other.Tiers),
      tierLock(other.tierLock),
      defaultColor(other.defaultColor),
      redColor(other.redColor),
      yellowColor(other.yellowColor),
      timeBetweenTaps(other.timeBetweenTaps),
      CurrentTier(other.CurrentTier),
      IsTierFixed(other.IsTierFixed) {
    // Names are registered for the copy as well. Members missing from the list above, such as the
    // hold flag, the tap state and the current value, start at their defaults, and Awake works out
    // the radius figures again.
    RegisterMethod("TierChangeHandle", &TrickJoystik::TierChangeHandle);
    RegisterMethod("SingleTap", &TrickJoystik::SingleTap);
}

// Maps the stick's direction to one of ArrowCount equal sectors, or -1 when there is no choice.
// With 4 arrows w is 90 and h is 45: a push right is 90 degrees and gives 1, a push left is 270
// and gives 3.
int TrickJoystik::GetTrickNumber() const {
    // Pushes shorter than 0.3 count as no choice, so a resting thumb picks nothing. The ArrowCount
    // test also guards the division below.
    if (!joystickHold || glm::length(m_value) < 0.3f || ArrowCount < 1) return -1;
    // 0 points up and grows clockwise, 0..360.
    float angle = std::atan2(m_value.x, m_value.y) * engine::Mathf::Rad2Deg;
    // atan2 answers from -180 to 180, so the left half is shifted: -90 becomes 270.
    if (m_value.x < 0.0f) angle += 360.0f;
    const int w = 360 / ArrowCount;
    const int h = w / 2;
    for (int i = 0; i < ArrowCount; ++i) {
        // Sector 0 lies across the jump from 360 to 0 and needs two ranges joined by "or"; the
        // others are one plain range each.
        if (i == 0) {
            if (angle > static_cast<float>(360 - h) || angle < static_cast<float>(h)) return 0;
        } else if (angle > static_cast<float>(w * i - h) && angle < static_cast<float>(w * i + h)) {
            return i;
        }
    }
    return -1;
}

// Only stores the list and the check. The labels show them after the next UpdateTrickNames, which
// Start and TierChangeHandle call.
void TrickJoystik::SetupJoystick(std::vector<std::string> names, std::function<bool(int)> check) {
    _tricks = std::move(names);
    CheckTrick = std::move(check);
}

void TrickJoystik::UpdateTrickNames(int tier) {
    for (std::size_t i = 0; i < ArrowsTricksNames.size(); ++i) {
        // Tiers lie one after another in _tricks. If a tier held 8 tricks, arrow 2 of tier 1 would
        // show entry 10. An index outside the list blanks the label and turns the arrow off.
        const int index = static_cast<int>(i) + tier * TricksInTier;
        engine::Image* arrow = i < ArrowsTricksImages.size() ? ArrowsTricksImages[i].Get() : nullptr;
        engine::TextGraphic* label = ArrowsTricksNames[i].Get();
        if (index >= 0 && index < static_cast<int>(_tricks.size())) {
            // Without a check function every listed trick counts as available.
            if (arrow != nullptr) arrow->set_enabled(!CheckTrick || CheckTrick(index));
            if (label != nullptr) label->set_text(WithoutSideMarks(_tricks[static_cast<std::size_t>(index)]));
        } else {
            if (arrow != nullptr) arrow->set_enabled(false);
            if (label != nullptr) label->set_text("");
        }
    }
}

void TrickJoystik::TierChangeHandle() {
    const int tier = Tier();
    UpdateTrickNames(tier);
    // The labels above are refreshed even for a joystick that has no tier buttons.
    if (Tiers.empty()) return;
    // An unset IsTierFixed counts as not fixed; calling an empty std::function would throw.
    const bool fixed = IsTierFixed && IsTierFixed();
    for (std::size_t i = 0; i < Tiers.size(); ++i) {
        ButtonExtended* button = Tiers[i].Get();
        if (button == nullptr) continue;
        const bool current = static_cast<int>(i) == tier;
        if (engine::Image* img = button->image() ? button->image() : button->GetComponent<engine::Image>())
            img->set_color(current ? (fixed ? redColor : yellowColor) : defaultColor);
        engine::Image* yellow = ChildImage(button->gameObject(), "yellow");
        engine::Image* red = ChildImage(button->gameObject(), "red");
        if (yellow == nullptr || red == nullptr) engine::Debug::Log("There is no highlight images on tiers");
        // At most one of the two highlights is on, and only on the current tier: red when the tier
        // is fixed, yellow otherwise.
        if (yellow != nullptr) yellow->set_enabled(current && !fixed);
        if (red != nullptr) red->set_enabled(current && fixed);
    }
}

void TrickJoystik::CheckTiersBought() {
    const std::shared_ptr<const ITrickAvailability> tricks = UIGameInputHandler::TrickAvailability();
    for (std::size_t i = 0; i < Tiers.size(); ++i) {
        ButtonExtended* button = Tiers[i].Get();
        // With no availability source each tier counts as not bought. This method only locks;
        // nothing in it makes a button usable again.
        if (button == nullptr || (tricks && tricks->CheckTier(static_cast<int>(i)))) continue;
        button->set_interactable(false);
        if (engine::Image* img = button->image() ? button->image() : button->GetComponent<engine::Image>())
            img->set_sprite(tierLock);
    }
}

void TrickJoystik::OnPointerDown(const engine::PointerEventData& e) {
    // Set ahead of the early return, so the hold is noted even without a joystick rectangle.
    joystickHold = true;
    engine::RectTransform* rect = joystickTR.Get();
    if (rect == nullptr) return;
    if (isDynamicJoystick) {
        // The joystick comes to the finger and measures from its own centre.
        engine::Vector3 world;
        const engine::RectTransform* area = dynamicJoystickMovementArea.Get();
        // If the point cannot be placed on the area, the joystick stays where it is.
        if (area != nullptr &&
            engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(area, e.position, world))
            rect->transform()->set_position(world);
        pointerInitialPos = Vector2(0.0f);
    } else {
        // Remembers where inside the joystick the finger landed, so OnDrag measures travel from
        // there and the thumb does not jump on the first move.
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, pointerInitialPos);
    }
}

void TrickJoystik::OnDrag(const engine::PointerEventData& e) {
    engine::RectTransform* rect = joystickTR.Get();
    if (rect == nullptr) return;
    Vector2 local(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, local);
    Vector2 d = local - pointerInitialPos;
    if (movementAxes == MovementAxes::X) d.y = 0.0f;
    if (movementAxes == MovementAxes::Y) d.x = 0.0f;
    // Limits the thumb to a circle and keeps its direction. With radius 75 and a multiplier of 1,
    // a travel of (100, 0) has 10000 > 5625, becomes (75, 0) and gives the value (1, 0).
    if (glm::dot(d, d) > movementAreaRadiusSqr) d = glm::normalize(d) * movementAreaRadius;
    m_value = d * _1OverMovementAreaRadius * valueMultiplier;
    if (engine::RectTransform* t = thumbTR.Get()) t->transform()->set_localPosition(engine::Vector3(d.x, d.y, 0.0f));
    if (xAxis) xAxis->set_value(m_value.x);
    if (yAxis) yAxis->set_value(m_value.y);
}

void TrickJoystik::OnPointerUp(const engine::PointerEventData&) {
    joystickHold = false;
    if (engine::RectTransform* t = thumbTR.Get()) t->transform()->set_localPosition(engine::Vector3(0.0f));
    m_value = Vector2(0.0f);
    if (xAxis) xAxis->set_value(0.0f);
    if (yAxis) yAxis->set_value(0.0f);
    // Comes last, so listeners find the stick already released: GetTrickNumber answers -1 to them.
    PointerUpEvent.Invoke();
}

// Each tap schedules a SingleTap, which is held back long enough for a second tap to replace it.
// With 0.3 s between taps, a tap at 1.0 would fire at 1.3, but another at 1.2 makes a double tap
// instead.
void TrickJoystik::OnJoystickTap() {
    Invoke("SingleTap", timeBetweenTaps);
    const float now = engine::Time::time();
    if (doubleTapInitialized && now - firstTapTime < timeBetweenTaps) {
        // Follows this tap's own Invoke so that it can take that call back too; otherwise a double
        // tap would be followed by a TapEvent.
        CancelInvoke("SingleTap");
        DoubleTap();
    } else if (!doubleTapInitialized) {
        doubleTapInitialized = true;
        firstTapTime = now;
    }
}

void TrickJoystik::SingleTap() {
    // Clearing the flag lets the next tap count as a first one again.
    doubleTapInitialized = false;
    TapEvent.Invoke();
}

void TrickJoystik::DoubleTap() {
    doubleTapInitialized = false;
    DoubleTapEvent.Invoke();
}

void TrickJoystik::Awake() {
    // References that are already set win; the lookup fills only the gaps.
    if (!joystickTR) joystickTR = GetComponent<engine::RectTransform>();
    if (!thumbTR && thumb) thumbTR = thumb->GetComponent<engine::RectTransform>();
    // The joystick's own image and the background must not catch pointers, which belong to the
    // object that gets the drag listener in Start.
    if (engine::Image* own = GetComponent<engine::Image>()) own->set_raycastTarget(false);
    if (engine::Image* bg = background.Get()) bg->set_raycastTarget(false);
    const float radius = movementAreaRadius > 0.0f ? movementAreaRadius : 75.0f;
    _1OverMovementAreaRadius = 1.0f / radius;
    // The squared radius lets OnDrag compare lengths without taking a root.
    movementAreaRadiusSqr = radius * radius;
    if (isDynamicJoystick) {
        // A dynamic joystick starts invisible and fades in while held.
        opacity = 0.0f;
        if (engine::Image* t = thumb.Get()) t->set_raycastTarget(false);
        ApplyOpacity();
    } else if (engine::Image* t = thumb.Get()) {
        t->set_raycastTarget(true);
    }
}

void TrickJoystik::Start() {
    HideTrickNames = engine::storage::PlayerPrefs::GetInt("HideTrickNames", 0) == 1;
    if (ButtonExtended* names = HideTrickNamesButton.Get()) {
        names->onClick.Add(this, &TrickJoystik::OnHideNamesClicked);
        RefreshNamesButton();
    }
    if (isDynamicJoystick && !dynamicJoystickMovementArea && thumb) {
        engine::Canvas* canvas = thumb->GetComponentInParent<engine::Canvas>();
        engine::Transform* parent = canvas != nullptr ? canvas->transform() : thumb->transform()->parent();
        engine::RectTransform* area = engine::RectTransform::Create("Dynamic Joystick Movement Area", parent);
        area->SetAsFirstSibling();
        // Anchors from (0, 0) to (1, 1) with no extra size stretch the area over its whole parent.
        area->set_anchorMin(Vector2(0.0f));
        area->set_anchorMax(Vector2(1.0f));
        area->set_sizeDelta(Vector2(0.0f));
        area->set_anchoredPosition(Vector2(0.0f));
        dynamicJoystickMovementArea = area;
    }
    if (engine::RectTransform* area = dynamicJoystickMovementArea.Get(); isDynamicJoystick && area != nullptr) {
        engine::Image* img = area->GetComponent<engine::Image>();
        if (img == nullptr) img = area->gameObject()->AddComponent<engine::Image>();
        img->set_sprite(thumb ? thumb->sprite() : nullptr);
        // Fully transparent but still a raycast target, so the area takes touches without being
        // seen.
        img->set_color(engine::Color::clear());
        img->set_raycastTarget(true);
    }
    // Touches are taken by the area for a dynamic joystick and by the thumb for a fixed one.
    engine::GameObject* touch =
        isDynamicJoystick ? (dynamicJoystickMovementArea ? dynamicJoystickMovementArea->gameObject() : nullptr)
                          : (thumb ? thumb->gameObject() : nullptr);
    if (touch != nullptr) {
        // A listener already on the object is reused, so one drag is not reported twice.
        auto* listener = touch->GetComponent<TrickJoystikDragListener>();
        if (listener == nullptr) listener = touch->AddComponent<TrickJoystikDragListener>();
        listener->joystick = this;
    }
    UpdateTrickNames(Tier());
    CheckTiersBought();
}

void TrickJoystik::OnEnable() {
    // The axes are made once and kept while disabled; only the tracking and the hook are renewed
    // on each enable, and OnDisable undoes both.
    if (!xAxis) xAxis = std::make_shared<engine::VirtualInput::AxisInput>("Horizontal");
    if (!yAxis) yAxis = std::make_shared<engine::VirtualInput::AxisInput>("Vertical");
    xAxis->StartTracking();
    yAxis->StartTracking();
    updateHook_ = engine::VirtualInput::OnUpdate().Add(this, &TrickJoystik::OnUpdate);
}

void TrickJoystik::OnDisable() {
    if (xAxis) xAxis->StopTracking();
    if (yAxis) yAxis->StopTracking();
    engine::VirtualInput::OnUpdate().Remove(updateHook_);
}

void TrickJoystik::OnUpdate() {
    // The labels follow the flag on each update, so OnHideNamesClicked need only flip it.
    for (const auto& label : ArrowsTricksNames)
        if (engine::TextGraphic* l = label.Get()) l->set_enabled(!HideTrickNames);
    if (!isDynamicJoystick) return;
    // Unscaled time keeps the fade running while game time is slowed or stopped. At 4 per second a
    // full fade takes 0.25 s.
    const float step = 4.0f * engine::Time::unscaledDeltaTime();
    opacity = std::clamp(joystickHold ? opacity + step : opacity - step, 0.0f, 1.0f);
    ApplyOpacity();
}

void TrickJoystik::ApplyOpacity() {
    SetAlpha(thumb.Get(), opacity);
    SetAlpha(background.Get(), opacity);
}

void TrickJoystik::RefreshNamesButton() {
    ButtonExtended* names = HideTrickNamesButton.Get();
    if (names == nullptr) return;
    if (engine::TextGraphic* label = names->GetComponentInChildren<engine::TextGraphic>(true))
        label->set_text(HideTrickNames ? "SHOW NAMES" : "HIDE NAMES");
}

void TrickJoystik::OnHideNamesClicked() {
    HideTrickNames = !HideTrickNames;
    RefreshNamesButton();
}

}  // namespace mx
