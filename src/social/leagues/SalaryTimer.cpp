/*
 * Keeps a countdown text going with a coroutine, started at once when league data is loaded, else
 * by the loaded event.
 */
#include "src/social/leagues/SalaryTimer.h"

#include "engine/core/Waits.h"
#include "src/social/leagues/LeagueTexts.h"
#include "src/social/leagues/RatingSystem.h"

namespace mx {

void SalaryTimer::OnEnable() {
    RatingSystem* rating = RatingSystem::Instance();
    if (rating == nullptr) return;
    if (rating->IsDataLoaded()) {
        StartCoroutine(Tick());
        return;
    }
    rating->OnLeagueDataLoaded.Add(this, &SalaryTimer::StartTimer);
    // Remembered so that OnDisable removes the handler only when it was added.
    _waiting = true;
}

void SalaryTimer::OnDisable() {
    if (!_waiting) return;
    _waiting = false;
    if (RatingSystem* rating = RatingSystem::Instance())
        rating->OnLeagueDataLoaded.Remove(this, &SalaryTimer::StartTimer);
}

void SalaryTimer::StartTimer(const RankData&) {
    // The event can come again while this is subscribed; without the stop, two loops would write
    // the same text.
    StopAllCoroutines();
    if (engine::Text* text = _timerText.Get()) text->set_text("");
    StartCoroutine(Tick());
}

engine::Routine SalaryTimer::Tick() {
    while (true) {
        RatingSystem* rating = RatingSystem::Instance();
        // Without data (after a reset) the text keeps its last value until the next start.
        if (rating == nullptr || !rating->IsDataLoaded()) co_return;
        if (engine::Text* text = _timerText.Get()) text->set_text(LeagueTexts::Countdown(rating->GetTimer()));
        // The wait follows the write, so the first value appears without a minute's delay.
        co_await engine::WaitForSeconds(60.0f);
    }
}

}  // namespace mx
