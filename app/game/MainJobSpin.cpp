/*
 * Spins the wheel once through a small state machine that Frame advances by at most one step a
 * call: open the panel, press a spin button, wait for the wheel to come to rest. Done holds until
 * Reset. Finished is also true when no wheel was found, while Spun needs a spin that stopped.
 */
#include "app/game/MainJobSpin.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/rewards/wheel/SetupSpinManager.h"
#include "src/rewards/wheel/SpinWheelManager.h"

namespace mx::app {

namespace {
enum class Step { Open, Press, Turning, Done };
struct State {
    Step step = Step::Open;
    bool spun = false;
    bool started = false;
    bool free = false;
};
State& Progress() {
    static State state;
    return state;
}
}  // namespace

void MainJobSpin::Frame() {
    State& s = Progress();
    if (s.step == Step::Done) return;
    SetupSpinManager* setup = SetupSpinManager::Instance();
    SpinWheelManager* wheel = setup ? setup->Wheel.Get() : nullptr;
    if (wheel == nullptr) {
        engine::Debug::LogError("Spin wheel: the track scene has no spin wheel");
        s.step = Step::Done;
        return;
    }
    if (s.step == Step::Open) {
        setup->gameObject()->SetActive(true);
        // A count above zero is kept; only a wheel without spins gets its count set here, before
        // the log line reads it.
        if (setup->SpinCount() <= 0) setup->SetSpinCount(true);
        wheel->Refill();
        engine::GameObject* noAd = setup->NoAdEntryButton.Get();
        const bool free = noAd != nullptr && noAd->activeSelf();
        engine::Debug::Log("Spin wheel: " + std::to_string(setup->SpinCount()) +
                           (free ? " spins, the first free" : " spin behind an ad"));
        // Kept in the state because the press comes in a later call and must go to the button
        // shown here.
        s.free = free;
        // The shown button starts (and binds its click) in the next frame.
        if (free) {
            setup->SetActiveFree(true);
        } else {
            setup->SetActiveAds(true);
        }
        s.step = Step::Press;
        return;
    }
    if (s.step == Step::Press) {
        engine::Button* button = s.free ? setup->FreeSpinButton.Get() : setup->AdSpinButton.Get();
        // While the button is missing or not interactable the step stays at Press, so the next
        // frame tries again.
        if (button != nullptr && button->interactable()) {
            button->Press();
            s.step = Step::Turning;
        }
        return;
    }
    // AwaitSpin alone doesn't prove a finished spin, since a wheel that has yet to turn may report
    // it too. It counts only once turning has been seen.
    if (wheel->IsWheelSpinning()) s.started = true;
    if (s.started && wheel->CurrentState() == SpinWheelManager::SpinWheelState::AwaitSpin) {
        // A null prize is logged as "nothing" and still ends the step as spun.
        const SpinItem* prize = wheel->SelectedItem();
        engine::Debug::Log("Spin wheel: won " + (prize ? prize->ResultText : std::string("nothing")) + "; " +
                           std::to_string(setup->SpinCount()) + " spins left");
        s.spun = true;
        s.step = Step::Done;
    }
}

bool MainJobSpin::Finished() {
    return Progress().step == Step::Done;
}

bool MainJobSpin::Spun() {
    return Progress().spun;
}

void MainJobSpin::Reset() {
    Progress() = State{};
}

}  // namespace mx::app
