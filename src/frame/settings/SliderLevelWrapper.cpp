/*
 * Turns pointer positions into a continuous 0..1 value and derives a discrete level from it. Every
 * change goes through set_normalized_value, which stores the value and recolours the labels, while
 * Update moves the fill toward the selected level separately. The value itself is never snapped:
 * with three labels, 0.6 stays 0.6 although level 1 is selected. Listeners are called only from
 * OnPointerUp, so setting a value from code is silent.
 */
#include "src/frame/settings/SliderLevelWrapper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace mx {

namespace {

// Nearest whole number, halves to the even one (0.5 -> 0, 1.5 -> 2).
int RoundHalfToEven(float value) {
    // floor also handles negatives: -0.5 gives below -1 and rest 0.5, and the odd -1 is raised to
    // 0. In the same way 2.5 stays 2 and 3.5 becomes 4.
    const float below = std::floor(value);
    const float rest = value - below;
    int result = static_cast<int>(below);
    if (rest > 0.5f || (rest == 0.5f && result % 2 != 0)) ++result;
    return result;
}

}  // namespace

void SliderLevelWrapper::Awake() {
    if (!_thisRectTransform.Get()) _thisRectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (engine::RectTransform* fill = _filledRectTransform.Get()) {
        if (engine::Transform* parent = fill->transform()->parent()) {
            _filledArea = parent->gameObject()->GetComponent<engine::RectTransform>();
        }
    }
    // Measured once here; Update scales this width, so a later resize of the area does not change
    // the fill until the field is set again.
    if (engine::RectTransform* area = _filledArea.Get()) filledAreaWidth = area->rect().width;
    if (PrefsID.empty()) return;
    if (engine::storage::PlayerPrefs::HasKey(PrefsID)) {
        set_normalized_value(engine::storage::PlayerPrefs::GetFloat(PrefsID));
    } else {
        const float top = static_cast<float>(LevelCount() - 1);
        // DefaultValue is a level, so it is divided by the top level: level 1 of three labels
        // gives 1 / 2 = 0.5. The guard avoids dividing by zero with one label. The setter also
        // writes this default to the store.
        set_normalized_value(top > 0.0f ? engine::Mathf::Clamp01(DefaultValue / top) : 0.0f);
    }
}

// Does not clamp, so a caller has to pass a value in 0..1; SetValue and PointerValue clamp before
// they call.
void SliderLevelWrapper::set_normalized_value(float value) {
    _normalized_value = value;
    if (!PrefsID.empty()) engine::storage::PlayerPrefs::SetFloat(PrefsID, value);
    UpdateView();
}

int SliderLevelWrapper::selected() const {
    if (LevelCount() < 2) return 0;
    // With three labels, 0.25 gives 0.5 and rounds to level 0, while 0.75 gives 1.5 and rounds to
    // level 2.
    return RoundHalfToEven(_normalized_value * static_cast<float>(LevelCount() - 1));
}

// The inverse of selected for a whole level: level 1 of three becomes 0.5, which selected turns
// back into 1.
float SliderLevelWrapper::LevelFraction(int level) const {
    if (LevelCount() < 2) return 0.0f;
    return static_cast<float>(level) / static_cast<float>(LevelCount() - 1);
}

void SliderLevelWrapper::SetValue(int level) {
    set_normalized_value(engine::Mathf::Clamp01(LevelFraction(level)));
}

void SliderLevelWrapper::UpdateView() {
    const int level = selected();
    for (int i = 0; i < LevelCount(); ++i) {
        if (engine::SdfText* text = Texts[static_cast<std::size_t>(i)].Get()) {
            text->set_color(i == level ? SelectedColor : UsualColor);
        }
    }
}

void SliderLevelWrapper::Update() {
    engine::RectTransform* fill = _filledRectTransform.Get();
    if (fill == nullptr) return;
    const engine::Vector2 size = fill->sizeDelta();
    // The goal follows the snapped level, not the raw value: width 300 with level 1 of three gives
    // 150.
    const float target = filledAreaWidth * LevelFraction(selected());
    // At the default smooth of 0.001, a frame of 0.016 s allows 16 units. The test avoids a
    // division by zero.
    const float step = smooth > 0.0f ? engine::Time::deltaTime() / smooth : target;
    fill->set_sizeDelta({engine::Mathf::MoveTowards(size.x, target, step), size.y});
}

float SliderLevelWrapper::PointerValue(const engine::PointerEventData& e) const {
    const engine::RectTransform* own = _thisRectTransform.Get();
    // Keeps the current value when there is no rectangle to measure against, so a press changes
    // nothing.
    if (own == nullptr) return _normalized_value;
    engine::Vector2 local{0.0f};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, e.position, local);
    const engine::Rect area = own->rect();
    if (area.width <= 0.0f) return 0.0f;
    // area.x is the left edge in local space: with x = -100 and width 200, a pointer at 50 gives
    // 150 / 200 = 0.75. Positions beyond the ends clamp to 0 or 1.
    return engine::Mathf::Clamp01((local.x - area.x) / area.width);
}

bool SliderLevelWrapper::NearHandle(const engine::PointerEventData& e) const {
    const engine::RectTransform* own = _thisRectTransform.Get();
    const engine::Image* handle = _handleImg.Get();
    if (own == nullptr || handle == nullptr) return false;
    const auto* handleRect = handle->gameObject()->GetComponent<engine::RectTransform>();
    if (handleRect == nullptr) return false;
    engine::Vector2 pointer{0.0f};
    // Pointer and handle centre are both converted to the slider's local space, so the radius of
    // 15 is in its units and scales with it.
    engine::Vector2 centre{0.0f};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, e.position, pointer);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        own, engine::RectTransformUtility::ScreenCenter(handleRect), centre);
    const engine::Vector2 d = pointer - centre;
    // Compares squares to avoid a root; the edge counts as near, as an offset of (9, 12) gives
    // exactly 225.
    return d.x * d.x + d.y * d.y <= 15.0f * 15.0f;
}

void SliderLevelWrapper::OnPointerDown(engine::PointerEventData& e) {
    set_normalized_value(PointerValue(e));
    if (NearHandle(e)) {
        if (engine::Image* handle = _handleImg.Get()) handle->set_color(_pressedColor);
    }
}

void SliderLevelWrapper::OnDrag(engine::PointerEventData& e) {
    // A drag can also turn the handle to the pressed colour when it comes near; moving away does
    // not turn it back, only release does.
    OnPointerDown(e);
}

void SliderLevelWrapper::OnPointerUp(engine::PointerEventData& e) {
    set_normalized_value(PointerValue(e));
    if (engine::Image* handle = _handleImg.Get()) handle->set_color(_normalColor);
    // Comes after the value is set, so listeners receive the level of the release position.
    OnValueChanged.Invoke(selected());
}

}  // namespace mx
