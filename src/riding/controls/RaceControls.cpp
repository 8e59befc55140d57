/*
 * Builds the race screen's touch controls in code from a JSON layout. Read turns the description
 * into a Layout, replacing missing or unusable values with defaults, and Build creates the canvas,
 * the two button panels, the trick joystick with its tier row, the names button and the scrub
 * switch. The whole tree is assembled while the canvas is inactive, so that the components find
 * their references set when it is switched on at the end. Object names matter:
 * ControlSidesSwitcher finds its buttons by them and JoystickOf recognises the canvas by its name.
 */
#include "src/riding/controls/RaceControls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/buttons/ButtonExtended.h"
#include "src/riding/RidingContent.h"
#include "src/riding/TrickJoystik.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/controls/ControlSidesSwitcher.h"
#include "src/riding/controls/LockScrubSwitcher.h"

namespace mx {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using json = nlohmann::json;

namespace {

// The finite check comes after the conversion to float, so a number too large for a float, such as
// 1e39, also gives the fallback.
float Number(const json& d, const char* key, float fallback) {
    const auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}

// Takes the array whole or not at all: one element among the first three that is not a finite
// number returns the fallback. Two elements are enough and leave z at zero, not at the fallback's
// z, so [10, 20] gives (10, 20, 0). Elements after the third are ignored.
Vector3 Vec(const json& d, const char* key, Vector3 fallback) {
    const auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() < 2) return fallback;
    for (std::size_t i = 0; i < it->size() && i < 3; ++i) {
        const json& e = (*it)[i];
        if (!e.is_number() || !std::isfinite(e.get<float>())) return fallback;
    }
    Vector3 v(0.0f);
    for (std::size_t i = 0; i < it->size() && i < 3; ++i) v[static_cast<int>(i)] = (*it)[i].get<float>();
    return v;
}

// A third element is dropped from the result but still checked by Vec, so [10, 20, "x"] gives the
// fallback.
Vector2 Vec2(const json& d, const char* key, Vector2 fallback) {
    const Vector3 v = Vec(d, key, Vector3(fallback, 0.0f));
    return Vector2(v.x, v.y);
}

// Falls back field by field, so a layout may list just the places that differ from the default.
TransformSet ReadSet(const json& d, const TransformSet& fallback) {
    if (!d.is_object()) return fallback;
    TransformSet s;
    s.LeanBackButtonPos = Vec(d, "LeanBackButtonPos", fallback.LeanBackButtonPos);
    s.LeanBackViewPos = Vec(d, "LeanBackViewPos", fallback.LeanBackViewPos);
    s.LeanBackViewEulers = Vec(d, "LeanBackViewEulers", fallback.LeanBackViewEulers);
    s.LeanForwButtonPos = Vec(d, "LeanForwButtonPos", fallback.LeanForwButtonPos);
    s.LeanForwViewPos = Vec(d, "LeanForwViewPos", fallback.LeanForwViewPos);
    s.LeanForwViewEulers = Vec(d, "LeanForwViewEulers", fallback.LeanForwViewEulers);
    s.BrakeButtonPos = Vec(d, "BrakeButtonPos", fallback.BrakeButtonPos);
    s.AccelerateButtonPos = Vec(d, "AccelerateButtonPos", fallback.AccelerateButtonPos);
    return s;
}

engine::Color Tint(const json& d, const char* key, engine::Color fallback) {
    const auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 4) return fallback;
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const json& e = (*it)[i];
        if (!e.is_number()) return fallback;
        c[i] = e.get<float>();
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused too.
        if (!(c[i] >= 0.0f && c[i] <= 1.0f)) return fallback;
    }
    return engine::Color(c[0], c[1], c[2], c[3]);
}

// Returns a reference, so the empty object is static and outlives the call. A missing section then
// reads like an empty one and each of its fields falls back. A section that is found lives only as
// long as the description passed in.
const json& Section(const json& d, const char* key) {
    static const json kEmpty = json::object();
    const auto it = d.find(key);
    return it != d.end() && it->is_object() ? *it : kEmpty;
}

// With both anchors on the same point the rectangle does not stretch with its parent: the size
// delta is its full size and the position is an offset from that point.
RectTransform* Rect(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->set_anchorMin(anchor);
    r->set_anchorMax(anchor);
    r->set_sizeDelta(size);
    r->set_anchoredPosition(position);
    return r;
}

// Pictures that only decorate pass false for catchesPointer, so that they do not take the press
// meant for the button beneath them.
engine::Image* Picture(RectTransform* r, bool catchesPointer, engine::Color color) {
    auto* img = r->gameObject()->AddComponent<engine::Image>();
    img->set_raycastTarget(catchesPointer);
    img->set_color(color);
    return img;
}

// The button sits at its parent's centre. Callers that want it elsewhere place the parent, as the
// tier and names slots do, or leave it to ControlSidesSwitcher.
ButtonExtended* PressButton(const std::string& name, RectTransform* parent, Vector2 size, engine::Color color) {
    RectTransform* r = Rect(name, parent, Vector2(0.5f), Vector2(0.0f), size);
    engine::Image* img = Picture(r, true, color);
    auto* button = r->gameObject()->AddComponent<ButtonExtended>();
    button->set_targetGraphic(img);
    return button;
}

// A press button with its picture (an arrow turned by the layout) as the child "Img".
ButtonExtended* LeanButton(const std::string& name, RectTransform* parent, Vector2 size, engine::Color color) {
    ButtonExtended* b = PressButton(name, parent, size, color);
    // The picture is 60 percent of the button, so a button 100 wide shows one 60 wide.
    // AssignTransforms looks for the name "Img" under this button.
    Picture(Rect("Img", b->GetComponent<RectTransform>(), Vector2(0.5f), Vector2(0.0f), size * 0.6f), false, color);
    return b;
}

}  // namespace

// Starts from the defaults of Layout and passes each one as its own fallback, so a description
// that is not an object yields the default layout unchanged.
RaceControls::Layout RaceControls::Read(const json& d) {
    Layout l;
    if (!d.is_object()) return l;
    l.buttonSize = Vec2(d, "buttonSize", l.buttonSize);
    l.panelSize = Vec2(d, "panelSize", l.panelSize);
    l.panelInset = Vec2(d, "panelInset", l.panelInset);
    if (d.contains("accelOnRight")) l.accelOnRight = ReadSet(d["accelOnRight"], l.accelOnRight);
    if (d.contains("accelOnLeft")) l.accelOnLeft = ReadSet(d["accelOnLeft"], l.accelOnLeft);
    const json& j = Section(d, "joystick");
    l.joystickPosition = Vec2(j, "position", l.joystickPosition);
    l.joystickSize = Number(j, "size", l.joystickSize);
    l.thumbSize = Number(j, "thumb", l.thumbSize);
    l.radius = Number(j, "radius", l.radius);
    // Read as a float and cut to a whole number, so 6.9 becomes 6; the range is checked further
    // down.
    l.arrows = static_cast<int>(Number(j, "arrows", static_cast<float>(l.arrows)));
    l.labelRadius = Number(j, "labelRadius", l.labelRadius);
    const json& t = Section(d, "tiers");
    l.tiers = static_cast<int>(Number(t, "count", static_cast<float>(l.tiers)));
    l.tiersPosition = Vec2(t, "position", l.tiersPosition);
    l.tierSize = Number(t, "size", l.tierSize);
    l.tierSpacing = Number(t, "spacing", l.tierSpacing);
    const json& n = Section(d, "namesButton");
    l.namesPosition = Vec2(n, "position", l.namesPosition);
    l.namesSize = Vec2(n, "size", l.namesSize);
    const json& s = Section(d, "scrubSwitch");
    l.scrubPosition = Vec2(s, "position", l.scrubPosition);
    l.scrubSize = Vec2(s, "size", l.scrubSize);
    l.buttonColor = Tint(d, "buttonColor", l.buttonColor);
    l.joystickColor = Tint(d, "joystickColor", l.joystickColor);
    l.thumbColor = Tint(d, "thumbColor", l.thumbColor);
    // Counts outside what the joystick and the tier keys can serve fall back.
    if (l.arrows < 1 || l.arrows > 360) l.arrows = 8;
    // Zero is allowed and builds no tier row. The upper limit is the number of tier keys, so that
    // no tier button is left without a key.
    if (l.tiers < 0 || l.tiers > static_cast<int>(UIGameInputHandler::tierKeyCodes.size())) l.tiers = 8;
    if (!(l.radius > 0.0f)) l.radius = 75.0f;
    return l;
}

engine::GameObject* RaceControls::Build() {
    const json description = RidingContent::ReadJson(LayoutAsset);
    return Build(Read(description));
}

engine::GameObject* RaceControls::Build(const Layout& l) {
    engine::GameObject* canvas = engine::GameObject::Create("RaceControls");
    canvas->SetActive(false);  // every field in place before anything wakes
    auto* root = canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    // The panels mirror each other from the bottom corners: an inset of (200, 150) puts the right
    // one at (-200, 150) from its corner.
    RectTransform* left = Rect("RootLeftButtons", root, Vector2(0.0f, 0.0f), l.panelInset, l.panelSize);
    RectTransform* right =
        Rect("RootRightButtons", root, Vector2(1.0f, 0.0f), Vector2(-l.panelInset.x, l.panelInset.y), l.panelSize);
    const engine::Color tint = l.buttonColor;
    // The lean buttons begin on the left and the pedals on the right whatever the setting says;
    // ControlSidesSwitcher moves them when the canvas is enabled.
    ButtonExtended* back = LeanButton("ButtonDown", left, l.buttonSize, tint);
    ButtonExtended* forward = LeanButton("ButtonUp", left, l.buttonSize, tint);
    ButtonExtended* brake = PressButton("ButtonRedRoot", right, l.buttonSize, tint);
    ButtonExtended* accel = PressButton("ButtonGreenRoot", right, l.buttonSize, tint);

    auto* handler = canvas->AddComponent<UIGameInputHandler>();
    handler->MassBackButton = back;
    handler->MassForwardButton = forward;
    handler->BreakButton = brake;
    handler->AccelButton = accel;

    auto* sides = canvas->AddComponent<ControlSidesSwitcher>();
    // Must follow the creation of the panels and buttons, which it finds by name. It searches
    // inactive objects too, which is needed here because the canvas is still off.
    sides->AssignTransforms();
    sides->AccelOnRight = l.accelOnRight;
    sides->AccelOnLeft = l.accelOnLeft;

    // The joystick, its slot arrows and names around it, the tier row and the names button (at the top).
    RectTransform* stick =
        Rect("TrickJoystik", root, Vector2(0.5f, 0.0f), l.joystickPosition, Vector2(l.joystickSize, l.joystickSize));
    engine::Image* background = Picture(stick, false, l.joystickColor);
    RectTransform* thumbRect = Rect("Thumb", stick, Vector2(0.5f), Vector2(0.0f), Vector2(l.thumbSize, l.thumbSize));
    // The thumb catches the pointer while the background does not, so a press has to begin on the
    // thumb.
    engine::Image* thumb = Picture(thumbRect, true, l.thumbColor);
    auto* joystick = stick->gameObject()->AddComponent<TrickJoystik>();
    joystick->thumb = thumb;
    joystick->background = background;
    joystick->movementAreaRadius = l.radius;
    joystick->ArrowCount = l.arrows;
    for (int i = 0; i < TrickJoystik::TricksInTier; ++i) {
        // Spreads the slots evenly round the circle. Sine goes to x and cosine to y, so a quarter
        // turn gives (1, 0), the right-hand side.
        const float a = static_cast<float>(i) * 360.0f / TrickJoystik::TricksInTier * engine::Mathf::Deg2Rad;
        const Vector2 dir(std::sin(a), std::cos(a));  // 0 up, clockwise, as the sectors
        RectTransform* arrow =
            Rect("Arrow" + std::to_string(i), stick, Vector2(0.5f), dir * (l.joystickSize * 0.5f), Vector2(16.0f));
        // Negative because a positive z angle turns counter-clockwise: slot 2 is turned by -90
        // degrees. The fixed step of 45 agrees with the positions above for eight slots, so a
        // change of TricksInTier has to be carried over here.
        arrow->transform()->set_localEulerAngles(Vector3(0.0f, 0.0f, -static_cast<float>(i) * 45.0f));
        // Arrows and names are appended in slot order, so the same index in both lists means the
        // same slot.
        joystick->ArrowsTricksImages.emplace_back(Picture(arrow, false, l.thumbColor));
        RectTransform* name =
            Rect("Name" + std::to_string(i), stick, Vector2(0.5f), dir * l.labelRadius, Vector2(150.0f, 30.0f));
        auto* label = name->gameObject()->AddComponent<engine::Text>();
        label->set_raycastTarget(false);
        joystick->ArrowsTricksNames.emplace_back(label);
    }
    // The tier colours see-through like the buttons; the current tier stands out.
    joystick->defaultColor = tint;
    // Doubles the buttons' opacity, capped at 1: an alpha of 0.4 becomes 0.8, and 0.7 becomes 1.
    // Both colours must be set before the tier loop, which reads them for the highlights.
    joystick->yellowColor = engine::Color(1.0f, 0.92f, 0.02f, std::min(1.0f, tint.a * 2.0f));
    joystick->redColor = engine::Color(1.0f, 0.0f, 0.0f, std::min(1.0f, tint.a * 2.0f));
    // Centres the row on tiersPosition: eight tiers at a spacing of 100 run from -350 to 350.
    const float firstTier = -0.5f * l.tierSpacing * static_cast<float>(l.tiers - 1);
    for (int i = 0; i < l.tiers; ++i) {
        // The slot carries the place in the row, since PressButton centres its button in the
        // parent. Slots are numbered from 0 and the buttons inside them from 1.
        RectTransform* slot = Rect("TierSlot" + std::to_string(i), root, Vector2(0.5f, 1.0f),
                                   l.tiersPosition + Vector2(firstTier + l.tierSpacing * static_cast<float>(i), 0.0f),
                                   Vector2(l.tierSize, l.tierSize));
        ButtonExtended* tier = PressButton("Tier" + std::to_string(i + 1), slot, Vector2(l.tierSize, l.tierSize), tint);
        RectTransform* tierRect = tier->GetComponent<RectTransform>();
        for (const char* highlight : {"yellow", "red"}) {
            const engine::Color c = highlight[0] == 'y' ? joystick->yellowColor : joystick->redColor;
            engine::Image* img =
                Picture(Rect(highlight, tierRect, Vector2(0.5f), Vector2(0.0f), Vector2(l.tierSize * 0.3f)), false, c);
            // Both highlights start hidden, so a new tier button shows its plain tint.
            img->set_enabled(false);
        }
        joystick->Tiers.emplace_back(tier);
    }
    ButtonExtended* names = PressButton(
        "HideNames", Rect("NamesSlot", root, Vector2(0.5f, 1.0f), l.namesPosition, l.namesSize), l.namesSize, tint);
    auto* caption = Rect("Caption", names->GetComponent<RectTransform>(), Vector2(0.5f), Vector2(0.0f), l.namesSize)
                        ->gameObject()
                        ->AddComponent<engine::Text>();
    caption->set_raycastTarget(false);
    joystick->HideTrickNamesButton = names;
    handler->TrickJoystik = joystick;

    RectTransform* scrub = Rect("ScrubWhipSwitch", root, Vector2(0.5f, 0.0f), l.scrubPosition, l.scrubSize);
    Picture(scrub, true, tint);
    // Handed over before the canvas wakes, because LockScrubSwitcher reads this reference in Awake
    // and does not look at it again.
    canvas->AddComponent<LockScrubSwitcher>()->_swither = scrub->gameObject();

    // Wakes the components: the scrub switch is shown or hidden, and the buttons move to the
    // stored side.
    canvas->SetActive(true);
    return canvas;
}

// Gives null for another canvas, or for one without a handler. The name must stay the same as the
// one given in Build.
TrickJoystik* RaceControls::JoystickOf(engine::GameObject* controls) {
    if (controls == nullptr || controls->name() != "RaceControls") return nullptr;
    const UIGameInputHandler* handler = controls->GetComponent<UIGameInputHandler>();
    return handler != nullptr ? handler->TrickJoystik.Get() : nullptr;
}

}  // namespace mx
