/*
 * Moves the pedal and lean buttons between the two root panels and gives them the positions and
 * angles of the matching layout. SwitchSide reads the stored setting and hands it to Setup; it
 * runs on enabling, on each change event and once more after the first frame. AssignTransforms
 * must have filled the references, or the scene must supply them, because Setup silently skips a
 * rectangle that is missing. The Fill methods go the other way and record the current arrangement
 * into a layout.
 */
#include "src/riding/controls/ControlSidesSwitcher.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/GameSettingsController.h"
#include "src/frame/settings/SettingsControlTab.h"

namespace mx {

namespace {

using engine::RectTransform;

void Place(RectTransform* rect, const engine::Vector3& at) {
    if (rect != nullptr) rect->set_anchoredPosition(engine::Vector2(at.x, at.y));
}

void Turn(RectTransform* rect, const engine::Vector3& euler) {
    if (rect != nullptr) rect->transform()->set_localEulerAngles(euler);
}

// Passing false keeps the local values instead of the world position, so the button takes its
// place relative to the new panel.
void MoveUnder(RectTransform* rect, RectTransform* parent) {
    if (rect != nullptr && parent != nullptr) rect->transform()->SetParent(parent->transform(), false);
}

engine::Vector3 PlaceOf(const RectTransform* rect) {
    if (rect == nullptr) return engine::Vector3(0.0f);
    const engine::Vector2 p = rect->anchoredPosition();
    return engine::Vector3(p.x, p.y, 0.0f);
}

}  // namespace

void ControlSidesSwitcher::Setup(bool accelOnRight) {
    engine::Debug::Log(std::string("Accel on ") + (accelOnRight ? "right" : "left") + " side");
    RectTransform* leanSide = accelOnRight ? _leftRootPanel.Get() : _rightRootPanel.Get();
    RectTransform* driveSide = accelOnRight ? _rightRootPanel.Get() : _leftRootPanel.Get();
    // Parents change before places are set, since an anchored position counts from the parent. The
    // two views are not moved here: AssignTransforms finds them as children of the lean buttons,
    // so they travel along.
    MoveUnder(_leanBackButton.Get(), leanSide);
    MoveUnder(_leanForwardButton.Get(), leanSide);
    MoveUnder(_brakeButton.Get(), driveSide);
    MoveUnder(_accelerateButton.Get(), driveSide);
    const TransformSet& layout = accelOnRight ? AccelOnRight : AccelOnLeft;
    Place(_leanBackButton.Get(), layout.LeanBackButtonPos);
    Place(_leanBackView.Get(), layout.LeanBackViewPos);
    Place(_leanForwardButton.Get(), layout.LeanForwButtonPos);
    Place(_leanForwardView.Get(), layout.LeanForwViewPos);
    Place(_brakeButton.Get(), layout.BrakeButtonPos);
    Place(_accelerateButton.Get(), layout.AccelerateButtonPos);
    Turn(_leanBackView.Get(), layout.LeanBackViewEulers);
    Turn(_leanForwardView.Get(), layout.LeanForwViewEulers);
}

// The change event brings no side with it, so the setting must already be stored when the event is
// raised.
void ControlSidesSwitcher::SwitchSide() {
    Setup(GameSettingsController::IsAccelOnRightSide());
}

void ControlSidesSwitcher::AssignTransforms() {
    // The parent's name is needed for the pictures: both lean buttons have a child called "Img",
    // and a search by name alone would return the same one twice. No match gives null, which
    // leaves that reference empty.
    auto find = [this](const char* name, const char* parentName) -> RectTransform* {
        for (RectTransform* r : GetComponentsInChildren<RectTransform>(true)) {
            if (r->gameObject()->name() != name) continue;
            if (parentName != nullptr) {
                const engine::Transform* p = r->transform()->parent();
                if (p == nullptr || p->gameObject()->name() != parentName) continue;
            }
            return r;
        }
        return nullptr;
    };
    _leftRootPanel = find("RootLeftButtons", nullptr);
    _rightRootPanel = find("RootRightButtons", nullptr);
    _leanBackButton = find("ButtonDown", nullptr);
    _leanBackView = find("Img", "ButtonDown");
    _leanForwardButton = find("ButtonUp", nullptr);
    _leanForwardView = find("Img", "ButtonUp");
    _brakeButton = find("ButtonRedRoot", nullptr);
    _accelerateButton = find("ButtonGreenRoot", nullptr);
}

void ControlSidesSwitcher::Fill(TransformSet& layout) const {
    layout.LeanBackButtonPos = PlaceOf(_leanBackButton.Get());
    layout.LeanBackViewPos = PlaceOf(_leanBackView.Get());
    layout.LeanForwButtonPos = PlaceOf(_leanForwardButton.Get());
    layout.LeanForwViewPos = PlaceOf(_leanForwardView.Get());
    layout.BrakeButtonPos = PlaceOf(_brakeButton.Get());
    layout.AccelerateButtonPos = PlaceOf(_accelerateButton.Get());
    // A missing view keeps the angles the layout already had, whereas its position above is
    // overwritten with zero.
    if (const RectTransform* v = _leanBackView.Get()) layout.LeanBackViewEulers = v->transform()->localEulerAngles();
    if (const RectTransform* v = _leanForwardView.Get()) layout.LeanForwViewEulers = v->transform()->localEulerAngles();
}

void ControlSidesSwitcher::FillAccelOnRight() {
    Fill(AccelOnRight);
}

void ControlSidesSwitcher::FillAccelOnLeft() {
    Fill(AccelOnLeft);
}

void ControlSidesSwitcher::OnEnable() {
    SettingsControlTab::OnSwitcherChanged.Add(this, &ControlSidesSwitcher::SwitchSide);
    // Applied at once as well, because a change made while this component was disabled was not
    // heard.
    SwitchSide();
}

void ControlSidesSwitcher::OnDisable() {
    SettingsControlTab::OnSwitcherChanged.Remove(this, &ControlSidesSwitcher::SwitchSide);
}

void ControlSidesSwitcher::Start() {
    StartCoroutine(ApplyAfterFirstFrame());
}

// Once more when the first frame is drawn: the canvas's own layout may have moved the buttons.
engine::Routine ControlSidesSwitcher::ApplyAfterFirstFrame() {
    co_await engine::WaitForEndOfFrame{};
    SwitchSide();
}

}  // namespace mx
