/*
 * Fills one rider's column and counts its coins and trophies up or down to their targets.
 * FillPanelData sets the targets, and CountCoins and CountTrophies start a routine that moves the
 * current counter a little per frame and redraws the texts. SetValuesToDefault brings the counters
 * back to zero for another run.
 */
#include "src/race/results/ResultRiderPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace mx {

std::string ResultRiderPanel::CounterText(int counter, int target, bool winner) {
    // The sign follows the target, not the counter, so it holds steady from the first frame: a
    // winner with a target of 30 goes from "+0" to "+30".
    if (target <= 0) return std::to_string(counter);
    return (winner ? "+" : "-") + std::to_string(counter);
}

void ResultRiderPanel::FillPanelData(const RiderResultData& data) {
    _isWinner = data.Winner;
    if (engine::Text* t = Name.Get()) t->set_text(data.Name);
    if (engine::RawImage* a = Avatar.Get()) a->set_texture(data.Avatar);
    // Only the targets change here; a count starts from wherever the current counter stands.
    _targetCoinsCounter = data.CollectedCoins;
    _targetTrohiesCounter = data.CollectedTrophies;
    DecreasedTrophies = data.DecreasedTrophies;
    // The owned-trophies line counts from the rider's total before the series.
    _settedRibbonTrophies = data.RibbonTrophies;
    if (engine::Image* r = _rankImage.Get()) r->set_sprite(data.RankSprite);
    engine::Debug::Log("TARGET CURRENCIES: " + std::to_string(_targetCoinsCounter) + "   " +
                       std::to_string(_targetTrohiesCounter));
}

void ResultRiderPanel::SetValuesToDefault() {
    // The routines stop first, or a running count would write over the zeroed counters.
    StopAllCoroutines();
    _targetCoinsCounter = _currentCoinsCounter = 0;
    _targetTrohiesCounter = _currentTrophiesCounter = 0;
}

void ResultRiderPanel::CountCoins(float duration) {
    StartCoroutine(Count(true, duration));
}

void ResultRiderPanel::CountTrophies(float duration) {
    StartCoroutine(Count(false, duration));
}

engine::Routine ResultRiderPanel::Count(bool coins, float duration) {
    int& current = coins ? _currentCoinsCounter : _currentTrophiesCounter;
    const int& target = coins ? _targetCoinsCounter : _targetTrohiesCounter;
    const int from = current;
    float t = 0.0f;
    while (true) {
        t += engine::Time::deltaTime();
        const float k = duration > 0.0f ? std::min(1.0f, t / duration) : 1.0f;
        // With 0 to 50 over 1.5 s, 0.6 s gives k = 0.4 and a counter of 20; at k = 1 it lands
        // exactly on the target.
        current = from + static_cast<int>(std::lround((target - from) * k));
        ShowCounters();
        if (k >= 1.0f) co_return;
        co_await nullptr;
    }
}

void ResultRiderPanel::ShowCounters() {
    if (engine::Text* t = CollectedCoins.Get())
        t->set_text(CounterText(_currentCoinsCounter, _targetCoinsCounter, _isWinner));
    if (engine::Text* t = CollectedTrophies.Get())
        t->set_text(CounterText(_currentTrophiesCounter, _targetTrohiesCounter, _isWinner));
    // The total is floored at 0: 5 owned trophies with a counter of -8 show 0, not -3.
    if (engine::Text* t = OwnedTrophies.Get(); t != nullptr && DecreasedTrophies + _currentTrophiesCounter > 0)
        t->set_text(std::to_string(std::max(0, _currentTrophiesCounter + _settedRibbonTrophies)));
}

}  // namespace mx
