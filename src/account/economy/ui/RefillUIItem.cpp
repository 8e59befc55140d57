/*
 * Draws a refill countdown and plays the fly-in of the refilled units. ProcessRefill starts a
 * coroutine that makes one RefillFlyItem per two units; each item then runs itself, calls
 * TargetReached as it lands and hands its last flag to the caller's callback. Making an item and
 * landing one only set scale targets, and Update eases the source and destination transforms
 * toward them frame by frame.
 */
#include "src/account/economy/ui/RefillUIItem.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "src/account/economy/RefillTimerText.h"
#include "src/account/economy/ui/RefillFlyItem.h"

namespace mx {

bool RefillUIItem::IsActiveInScene() const {
    return gameObject() != nullptr && gameObject()->activeInHierarchy();
}

void RefillUIItem::Show() {
    if (gameObject()) gameObject()->SetActive(true);
}

void RefillUIItem::Hide() {
    // Items still in flight would stay behind, hidden and stopped, under a hidden view.
    for (const auto& item : _flying) {
        if (RefillFlyItem* flying = item.Get()) engine::Object::Destroy(flying->gameObject());
    }
    _flying.clear();
    if (gameObject()) gameObject()->SetActive(false);
}

void RefillUIItem::SetValueText(const std::string& text) {
    if (engine::Text* value = ValueText.Get()) value->set_text(text);
}

void RefillUIItem::UpdateTimerText(std::int64_t remainingMs, float refillMinutes) {
    // Stored first, because the overload called next works out the fill from it.
    _refillMinutes = refillMinutes;
    UpdateTimerText(std::optional<std::int64_t>(remainingMs), static_cast<double>(remainingMs) / 1000.0);
}

void RefillUIItem::UpdateTimerText(std::optional<std::int64_t> remainingMs, double secondsRemaining) {
    // The text changes at most once a second: only a new whole second is drawn.
    if (remainingMs && _latestSetted && *remainingMs / 1000 == *_latestSetted / 1000) {
        // With 5900 ms recorded, 5100 is still second 5 and is only recorded, while 4999 is second
        // 4 and is drawn. The fill is skipped along with the text, so it moves in the same steps.
        _latestSetted = remainingMs;
        return;
    }
    if (engine::Text* text = TimerText.Get()) text->set_text(RefillTimerText::Format(remainingMs.value_or(0)));
    if (engine::Image* fill = FilledImage.Get())
        fill->set_fillAmount(RefillTimerText::Fill(secondsRemaining, _refillMinutes));
    _latestSetted = remainingMs;
}

void RefillUIItem::ProcessRefill(int amount, std::function<void(bool)> arrived) {
    StartCoroutine(ProcessRefillRoutine(amount, std::move(arrived)));
}

engine::Routine RefillUIItem::ProcessRefillRoutine(int amount, std::function<void(bool)> callback) {
    // An amount of 5 gives 2 items, started 0.15 s apart, with isLast true for i = 1. An amount
    // below 2 gives none, and the callback is then not called.
    const int count = amount / 2;
    for (int i = 0; i < count; ++i) {
        GenerateItem(i == count - 1, callback);
        co_await engine::WaitForSeconds(GenerateInterval);
    }
}

void RefillUIItem::GenerateItem(bool isLast, std::function<void(bool)> callback) {
    RefillFlyItem* mould = _flyItemMouldset.Get();
    if (mould == nullptr) {
        // No template in the scene: the unit lands at once.
        if (callback) callback(isLast);
        return;
    }
    RefillFlyItem* item = engine::Object::Instantiate(mould, mould->transform()->parent());
    if (item == nullptr) return;
    item->targetReached = std::move(callback);
    item->last = isLast;
    item->RefillUiItem = this;
    item->CurRefillFlyItemState = RefillFlyItemState::Init;
    // The Init phase leaves the scale alone, so starting at 0 keeps the unit from showing at full
    // size before ScaleUp first sets it.
    item->transform()->set_localScale({0, 0, 0});
    item->gameObject()->SetActive(true);
    // Items destroy themselves after landing; their dead references are dropped here so that the
    // list Hide walks does not keep growing.
    std::erase_if(_flying, [](const engine::Ref<RefillFlyItem>& f) { return f.Get() == nullptr; });
    _flying.emplace_back(item);
    _sourceScaleCoefTarget = 0.5f;
}

void RefillUIItem::TargetReached(RefillFlyItem*) {
    // Set rather than added, so landings close together restart the bump from 1.3 instead of
    // piling up.
    _destinationScaleCoefTarget = 1.3f;
}

void RefillUIItem::Update() {
    const float dt = engine::Time::deltaTime();
    // Each target relaxes toward 1 at half its speed, each coefficient follows its target.
    _sourceScaleCoefTarget =
        engine::Mathf::MoveTowards(_sourceScaleCoefTarget, 1.0f, dt * _destinationScaleSpeed * 0.5f);
    // At a speed of 1, a landing makes the target fall from 1.3 by 0.5 a second while the
    // coefficient climbs from 1 by 1 a second. They meet near 1.2 after 0.2 s, then sink together
    // and are back at 1 after 0.6 s.
    _destinationScaleCoefTarget =
        engine::Mathf::MoveTowards(_destinationScaleCoefTarget, 1.0f, dt * _destinationScaleSpeed * 0.5f);
    _sourceScaleCoefCurrent =
        engine::Mathf::MoveTowards(_sourceScaleCoefCurrent, _sourceScaleCoefTarget, dt * _sourceScaleSpeed);
    _destinationScaleCoefCurrent = engine::Mathf::MoveTowards(_destinationScaleCoefCurrent, _destinationScaleCoefTarget,
                                                              dt * _destinationScaleSpeed);
    if (engine::Transform* source = _scaledTransformSource.Get()) {
        const float s = _sourceScaleCoefCurrent;
        source->set_localScale({s, s, s});
    }
    if (engine::Transform* destination = _scaledTransformDestination.Get()) {
        const float s = _destinationScaleCoefCurrent;
        destination->set_localScale({s, s, s});
    }
}

}  // namespace mx
