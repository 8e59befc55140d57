/*
 * Plays the final panel as a chain of delayed calls. ShowPanel stores the outcome, columns and
 * rows, fills the columns and schedules eight steps by name; the steps then read the stored state
 * to fire animator triggers, type captions and start the counters in the columns. AllToDefaults
 * stops what is running and drops what is still scheduled.
 */
#include "src/race/results/ResultPanelTwinnableActions.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/race/IRaceLevel.h"

namespace mx {

namespace {

// Hides an object by its scale and leaves it active; an empty reference is skipped.
void ScaleToZero(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) o->transform()->set_localScale({0.0f, 0.0f, 0.0f});
}

void Activate(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.Get()) a->gameObject()->SetActive(true);
}

}  // namespace

ResultPanelTwinnableActions::ResultPanelTwinnableActions() {
    // Invoke in ShowPanel finds a step by these strings, so a new or renamed step must be changed
    // in both places.
    RegisterMethod("ShowCoins", &ResultPanelTwinnableActions::ShowCoins);
    RegisterMethod("ShowWinner", &ResultPanelTwinnableActions::ShowWinner);
    RegisterMethod("ShowCoinsAccrual", &ResultPanelTwinnableActions::ShowCoinsAccrual);
    RegisterMethod("ShowTrophies", &ResultPanelTwinnableActions::ShowTrophies);
    RegisterMethod("ShowTrophiesAccrual", &ResultPanelTwinnableActions::ShowTrophiesAccrual);
    RegisterMethod("ShowSpinButtonNew", &ResultPanelTwinnableActions::ShowSpinButtonNew);
    RegisterMethod("ShowLeaderboardBtn", &ResultPanelTwinnableActions::ShowLeaderboardBtn);
    RegisterMethod("ShowHomeBtn", &ResultPanelTwinnableActions::ShowHomeBtn);
}

// An empty reference is skipped, so the sequence also runs on a panel that was given no animators.
void ResultPanelTwinnableActions::Fire(const engine::Ref<engine::Animator>& animator, const std::string& trigger) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

// Keeps the index inside both lists: 3 rows for 2 columns give 2, and 1 row for 2 columns gives 1,
// leaving the second column as it was.
std::size_t ResultPanelTwinnableActions::FilledColumns() const {
    return std::min(_resultRiderPanels.size(), _ridersData.size());
}

void ResultPanelTwinnableActions::ShowPanel(bool isPlayerWon, const std::vector<engine::Ref<ResultRiderPanel>>& panels,
                                            const std::vector<RiderResultData>& ridersData) {
    // Copies are kept because the steps run up to 7.5 s later, when the caller's lists may be
    // gone.
    _isPlayerWon = isPlayerWon;
    _resultRiderPanels = panels;
    _ridersData = ridersData;
    const IRaceLevel* level = IRaceLevel::Current();
    if (level != nullptr && level->CurrentLevelDisciplineMode() == LevelDisciplineMode::FMX) {
        if (engine::GameObject* b = _leaderboardButton.Get()) b->SetActive(false);
    }
    engine::Debug::Log("ResultPanelTwinnableActions.ShowPanel");
    if (ridersData.size() > panels.size())
        engine::Debug::LogError("Results panel: " + std::to_string(ridersData.size()) + " rows for " +
                                std::to_string(panels.size()) + " columns; the rest are not shown");
    for (std::size_t i = 0; i < FilledColumns(); ++i) {
        if (ResultRiderPanel* column = _resultRiderPanels[i].Get()) column->FillPanelData(_ridersData[i]);
    }
    Fire(_middleThingsAnimator, "Start");
    for (const auto& object : _AllWinDependies) {
        engine::GameObject* o = object.Get();
        if (o == nullptr) continue;
        engine::Vector3 scale = o->transform()->localScale();
        // Taking the absolute value first makes the mirroring repeatable: a scale of -1.5 becomes
        // 1.5 after a win and stays -1.5 after another loss.
        scale.x = std::abs(scale.x) * (isPlayerWon ? 1.0f : -1.0f);
        o->transform()->set_localScale(scale);
    }
    // The delays all count from this call, not from the step before. The coins count from 4.5 s
    // for 1.5 s and end at 6 s, just as the trophies start counting.
    Invoke("ShowCoins", 1.0f);
    Invoke("ShowWinner", 1.0f);
    Invoke("ShowCoinsAccrual", 4.5f);
    Invoke("ShowTrophies", 4.5f);
    Invoke("ShowTrophiesAccrual", 6.0f);
    Invoke("ShowSpinButtonNew", 7.2f);
    Invoke("ShowLeaderboardBtn", 7.5f);
    Invoke("ShowHomeBtn", 7.5f);
}

// The text is taken by value because the routine outlives the call that started it; a reference to
// the caller's temporary would dangle after the first wait.
engine::Routine ResultPanelTwinnableActions::TypeCaption(std::string text, float delay, float duration) {
    co_await engine::WaitForSeconds(delay);
    float t = 0.0f;
    while (true) {
        t += engine::Time::deltaTime();
        // A duration of 0 or less shows the full text at once and avoids the division.
        const float k = duration > 0.0f ? std::min(1.0f, t / duration) : 1.0f;
        // The length is cut down to whole characters: halfway through "COLLECTED COINS" (15
        // characters) 7.5 becomes 7, which shows "COLLECT".
        if (engine::Text* caption = _centerText.Get())
            caption->set_text(text.substr(0, static_cast<std::size_t>(k * static_cast<float>(text.size()))));
        if (k >= 1.0f) co_return;
        co_await nullptr;
    }
}

void ResultPanelTwinnableActions::ShowCoins() {
    engine::Debug::Log("Results panel: coins");
    Activate(_CoinsAnimator);
    StartCoroutine(TypeCaption("COLLECTED COINS", 1.5f, 1.0f));
    Fire(_CoinsAnimator, "Start");
}

// The left side stands for the player, so the two avatars get opposite triggers.
void ResultPanelTwinnableActions::ShowWinner() {
    Fire(_leftAvatarResultAnimator, _isPlayerWon ? "Win" : "Lose");
    Fire(_rightAvatarResultAnimator, _isPlayerWon ? "Lose" : "Win");
}

void ResultPanelTwinnableActions::ShowCoinsAccrual() {
    for (std::size_t i = 0; i < FilledColumns(); ++i) {
        if (ResultRiderPanel* column = _resultRiderPanels[i].Get()) column->CountCoins(1.5f);
    }
}

void ResultPanelTwinnableActions::ShowTrophies() {
    engine::Debug::Log("Results panel: trophies");
    Activate(_TrophiesAnimator);
    // Typing starts 1.5 s later, so without this the coins caption would stay up until then.
    if (engine::Text* caption = _centerText.Get()) caption->set_text("");
    StartCoroutine(TypeCaption("COLLECTED TROPHIES", 1.5f, 1.0f));
    Fire(_TrophiesAnimator, "Start");
}

void ResultPanelTwinnableActions::ShowTrophiesAccrual() {
    for (std::size_t i = 0; i < FilledColumns(); ++i) {
        if (ResultRiderPanel* column = _resultRiderPanels[i].Get()) column->CountTrophies(1.5f);
    }
}

void ResultPanelTwinnableActions::ShowSpinButtonNew() {
    Fire(_SpinButtonAnimator, "Start");
}

void ResultPanelTwinnableActions::ShowLeaderboardBtn() {
    Fire(_leaderboardBtnAnimator, "Start");
}

void ResultPanelTwinnableActions::ShowHomeBtn() {
    engine::Debug::Log("Results panel: home button");
    Fire(_homeBtnAnimator, "Start");
}

void ResultPanelTwinnableActions::AllToDefaults() {
    // Both stops are needed: the first ends a caption being typed, the second drops pending steps
    // that would start a new one.
    StopAllCoroutines();
    CancelInvoke();
    if (engine::Text* caption = _centerText.Get()) caption->set_text("");
    for (const auto* o :
         {&_rankIconRight, &_rankIconLeft, &_bottomLight, &_leaderboardButton, &_leaveButton, &_centerObject})
        ScaleToZero(*o);
    engine::Debug::Log("AllToDefaults");
}

}  // namespace mx
