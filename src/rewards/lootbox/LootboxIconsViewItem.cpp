/*
 * Draws one lootbox's icons, state marks and countdown. The state decides which of three marks is
 * active. The countdown's text goes both to the item's own label and to timerUpdatedCallback,
 * through which a popup can show the same time. Scene references are checked before use, so a part
 * left unset is skipped.
 */
#include "src/rewards/lootbox/LootboxIconsViewItem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "src/account/economy/SharedUtcClock.h"

namespace mx {

namespace {
struct Hms {
    std::int64_t h, m, s;
    bool operator==(const Hms&) const = default;
};
// The day's hours, minutes and seconds of a span, each truncated toward zero like a time span's.
Hms Components(std::int64_t ms) {
    // A span of 25 h 1 min 1 s is 90061 s, which gives {1, 1, 1}.
    const std::int64_t seconds = ms / 1000;
    return {(seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
}
}  // namespace

const LootboxIcons& LootboxIconsHolder::GetIconsByType(LootboxType type) const {
    if (type == LootboxType::Bronze) return BronzeLootbox;
    if (type == LootboxType::Silver) return SilverLootbox;
    // None gets the gold icons too.
    return GoldLootbox;
}

void LootboxIconsViewItem::AssingIcons(const LootboxIcons& icons) {
    if (engine::Image* bg = BgIcon.Get()) bg->set_sprite(icons.BackSprite);
    if (engine::Image* fill = FillTimerIcon.Get()) fill->set_sprite(icons.FilledTimerSprite);
}

void LootboxIconsViewItem::InitializeState(LootboxOpeningState state) {
    auto show = [](const engine::Ref<engine::GameObject>& ref, bool on) {
        if (engine::GameObject* go = ref.Get()) go->SetActive(on);
    };
    switch (state) {
        case LootboxOpeningState::Closed:
            show(TapToOpenTopText, true), show(OpenPseudoButton, false), show(TimerView, false);
            break;
        case LootboxOpeningState::CountdownTimer:
            show(TapToOpenTopText, false), show(OpenPseudoButton, false), show(TimerView, true);
            break;
        case LootboxOpeningState::AwaitOpen:
            show(TapToOpenTopText, false), show(OpenPseudoButton, true), show(TimerView, false);
            break;
        // The marks stay as the previous state set them.
        case LootboxOpeningState::Open:
            break;
    }
}

std::string LootboxIconsViewItem::FormatRemaining(std::int64_t remainingMs) {
    const Hms c = Components(remainingMs);
    // A span already over has negative parts, which become 0, so -5000 ms reads "00:00:00". The
    // bounds also keep each part to two digits, so the text fits the buffer.
    auto clamp = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, 60)); };
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", clamp(c.h), clamp(c.m), clamp(c.s));
    return text;
}

void LootboxIconsViewItem::UpdateTimerText(std::optional<std::int64_t> end) {
    if (!end) return;
    const std::int64_t remaining = *end - SharedUtcClock::NowMilliseconds();
    // Whole parts are compared, not milliseconds: going from 59900 to 59100 changes nothing, while
    // 58900 brings a new text.
    if (Components(remaining) != Components(_latestSetted)) {
        const std::string text = FormatRemaining(remaining);
        if (engine::TextGraphic* t = TimerText.Get()) t->set_text(text);
        if (timerUpdatedCallback) timerUpdatedCallback(text);
    }
    _latestSetted = remaining;
}

}  // namespace mx
