/*
 * Finds the race clock and its own text at Start, then compares the clock's parts with the last
 * frame's and formats them when they differ.
 */
#include "src/race/GameTimerView.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/text/CompositeFormat.h"

namespace mx {

std::string GameTimerView::FormatTime(const mx::GameTimer& timer) {
    // At 90.25 s the parts are 1, 30 and 25, shown as "01:30:25".
    return engine::text::CompositeFormat::Format(Format, timer.Minutes(), timer.Seconds(), timer.Fraction());
}

void GameTimerView::Start() {
    GameTimer = engine::Object::FindObjectOfType<mx::GameTimer>();
    TextMP = GetComponent<engine::TextGraphic>();
    if (!GameTimer) engine::Debug::LogError("GameTimerView: no race clock in the scene");
    // Agrees with the 0 that _previousGametimer starts from, so a clock resting at 0 needs no
    // rewrite.
    if (engine::TextGraphic* text = TextMP.Get()) text->set_text(ZeroText);
}

void GameTimerView::LateUpdate() {
    const mx::GameTimer* timer = GameTimer.Get();
    engine::TextGraphic* text = TextMP.Get();
    if (timer == nullptr || text == nullptr) return;
    _currentGametimer = timer->Minutes() + timer->Seconds() + timer->Fraction();
    if (_currentGametimer != _previousGametimer) text->set_text(FormatTime(*timer));
    _previousGametimer = _currentGametimer;
}

}  // namespace mx
