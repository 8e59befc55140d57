/*
 * Turns a collider entering the finish volume into a delayed finish check. The level's spawn event
 * sets a cancel flag that CheckFinish reads after its wait, and a second flag keeps a single wait
 * running at a time.
 */
#include "src/race/finish/FinishTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/race/IRaceLevel.h"
#include "src/riding/IInstanceCore.h"

namespace mx {

void FinishTrigger::Start() {
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnInstantiatePlayer().Add(this, &FinishTrigger::OnInstantiatePlayer);
        _listening = true;
    }
}

void FinishTrigger::OnDestroy() {
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current())
        level->OnInstantiatePlayer().Remove(this, &FinishTrigger::OnInstantiatePlayer);
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.gameObject()->layer();
    // The range test keeps the shift within the 32 mask bits.
    if (layer < 0 || layer > 31 || (maskFinish.value & (1 << layer)) == 0) return;
    StartCoroutine(CheckFinish());
}

engine::Routine FinishTrigger::CheckFinish() {
    // Further colliders entering during the wait join the pending check instead of starting their
    // own.
    if (_isWaitCheckFinish) co_return;
    // Cleared before the wait, so only a spawn during the delay cancels the finish.
    _isStopCheckFinish = false;
    _isWaitCheckFinish = true;
    co_await engine::WaitForSeconds(FinishDelay);
    _isWaitCheckFinish = false;
    if (_isStopCheckFinish) {
        _isStopCheckFinish = false;
        co_return;
    }
    IRaceLevel* level = IRaceLevel::Current();
    if (level == nullptr) co_return;
    const IInstanceCore* core = level->PlayerCore();
    if (core != nullptr && core->IsFinished()) co_return;
    // A missing player core does not block the finish; only a crashed or already finished one
    // does.
    if (core == nullptr || !core->IsCrashed()) StartCoroutine(level->EndPointRiched());
}

}  // namespace mx
