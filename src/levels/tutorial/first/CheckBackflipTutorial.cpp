/*
 * Counts a backflip when two flags meet: isBackflip, set from the score's completed tricks, and
 * isGroundedAngle, set on landing or at the finish trigger. They come from separate events in
 * either order, so both checks end in TryCount, which acts only when both are set and then clears
 * them. OnSpawned attaches the landing check to the new rider. Update puts back the panel text
 * that TryCount replaced.
 */
#include "src/levels/tutorial/first/CheckBackflipTutorial.h"

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Transform.h"
#include "src/levels/LevelManager.h"
#include "src/levels/tutorial/first/TutorialScenarioManager1.h"
#include "src/race/scoring/ScoreController.h"

namespace mx {

namespace {
// Drops the fraction, so the float counters read as whole numbers: 3.0 gives "3".
std::string Number(float v) {
    return engine::Str(static_cast<int>(v));
}
}  // namespace

void CheckBackflipTutorial::Start() {
    if (TutorialTrigger* finish = Finish.Get()) finish->OnTrigger.Add(this, &CheckBackflipTutorial::CheckLanding);
    if (ScenarioManager1.Get() == nullptr) ScenarioManager1 = GetComponent<TutorialScenarioManager1>();
    WriteCounter();
    if (LevelManager* level = LevelManager::Instance()) {
        level->OnPlayerCrash().Add(this, &CheckBackflipTutorial::OnCrash);
        level->OnInstantiatePlayer().Add(this, &CheckBackflipTutorial::OnSpawned);
        // Remembers that the level's events were hooked, so OnDestroy removes only what was added.
        _wired = true;
    }
    if (ScoreController_.Get() == nullptr) ScoreController_ = engine::Object::FindObjectOfType<ScoreController>();
    ScoreController* score = ScoreController_.Get();
    if (score == nullptr) {
        engine::Debug::LogError("Can`t find ScoreController");
        return;
    }
    score->OnCancelTricks.Add(this, &CheckBackflipTutorial::CheckBackflip);
}

void CheckBackflipTutorial::OnDestroy() {
    if (ScoreController* score = ScoreController_.Get())
        score->OnCancelTricks.Remove(this, &CheckBackflipTutorial::CheckBackflip);
    if (!_wired) return;
    if (LevelManager* level = LevelManager::Instance()) {
        level->OnPlayerCrash().Remove(this, &CheckBackflipTutorial::OnCrash);
        level->OnInstantiatePlayer().Remove(this, &CheckBackflipTutorial::OnSpawned);
    }
}

void CheckBackflipTutorial::WriteCounter() {
    if (engine::Text* text = TextMP.Get()) text->set_text("Backflips " + Number(_count) + "/" + Number(needCount));
}

void CheckBackflipTutorial::CheckBackflip() {
    // Reset before the scan, so a jump without a backflip cancels the result of an earlier one.
    isBackflip = false;
    if (const ScoreController* score = ScoreController_.Get()) {
        for (const auto& record : score->CompletedTricks()) {
            if (record.FigureName == _backflip && record.JumpResults.counter > 0) isBackflip = true;
        }
    }
    TryCount();
}

void CheckBackflipTutorial::CheckLanding() {
    const CoreMX* core = _rider.Get();
    const engine::Transform* t = core != nullptr ? core->GetTransform() : nullptr;
    if (t != nullptr) {
        // The dot product of two unit vectors is the cosine of the tilt: upright gives 1 and 0
        // degrees, a 60 degree lean gives 0.5 and passes the default limit of 90, upside down
        // gives -1 and 180 and fails. The clamp matters because rounding can push the cosine just
        // past 1, where acos returns NaN.
        const float cosine = glm::dot(glm::normalize(t->up()), engine::Vector3(0.0f, 1.0f, 0.0f));
        const float angle = std::acos(engine::Mathf::Clamp(cosine, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
        isGroundedAngle = angle < groundedAngle;
    }
    TryCount();
}

void CheckBackflipTutorial::TryCount() {
    const LevelManager* level = LevelManager::Instance();
    const IInstanceCore* core = level != nullptr ? level->PlayerCore() : nullptr;
    // Nothing is counted once the rider is finished; the next check covers a lesson already
    // failed.
    if (core == nullptr || core->IsFinished() || !isBackflip || !isGroundedAngle) return;
    const TutorialView* lesson = TutorialView_.Get();
    if (lesson != nullptr && lesson->IsFailTriggered) return;
    // Clearing both stops one jump from counting twice, for example when the landing has counted
    // it and the finish trigger then calls CheckLanding.
    isBackflip = false;
    isGroundedAngle = false;
    // Capped at needCount: with 3, a further backflip still reads 3/3.
    _count = std::min(_count + 1.0f, needCount);
    WriteCounter();
    if (_count >= needCount) {
        if (TutorialView* l = TutorialView_.Get()) l->Complete();
    } else if (engine::Text* fail = FinishFailTxtMP.Get()) {
        // Kept for Update, which writes it back once the panel has faded.
        _bufTxt = fail->text();
        fail->set_text("COMPLETED");
        engine::Debug::Log("Tutorial level: backflip " + Number(_count) + " of " + Number(needCount));
    }
    if (IsFinishAfterIncrementCount) {
        // The coroutine is started on the level, so it runs there and not on this component.
        if (LevelManager* l = LevelManager::Instance()) l->StartCoroutine(l->EndPointRiched());
    }
}

void CheckBackflipTutorial::OnSpawned() {
    IsCheckTxt = true;
    // A half-met pair must not carry over to the new rider; _count is kept, so progress survives a
    // respawn.
    isBackflip = false;
    isGroundedAngle = false;
    const LevelManager* level = LevelManager::Instance();
    _rider = level != nullptr ? dynamic_cast<CoreMX*>(level->PlayerCore()) : nullptr;
    if (CoreMX* core = _rider.Get()) core->OnGroundedStateChange.Add(this, &CheckBackflipTutorial::OnGrounded);
}

void CheckBackflipTutorial::OnGrounded() {
    const CoreMX* core = _rider.Get();
    if (core == nullptr) return;
    if (core->IsJustGrounded()) {
        CheckLanding();
    } else if ((core->PrevGroundedState() == GroundedState::BothGrounded &&
                core->CurrentGroundedState() != GroundedState::BothGrounded) ||
               core->CurrentGroundedState() == GroundedState::InAirBoth) {
        // Leaving the ground with both wheels down before, or being fully in the air, starts a new
        // jump, so results from the last one are dropped.
        isBackflip = false;
        isGroundedAngle = false;
    }
}

void CheckBackflipTutorial::Update() {
    const engine::CanvasGroup* panel = FinishFailPanel.Get();
    if (panel == nullptr) return;
    // Waits for the panel to be seen before the text may be restored. With alpha going 0, 1, 0,
    // the flag is set at 1 and the old text returns on the way down, below 0.01; a buffer filled
    // while the panel is still hidden does not set the flag.
    if (!_bufTxt.empty() && panel->alpha() > 0.01f) IsCheckTxt = true;
    if (IsCheckTxt && panel->alpha() < 0.01f) {
        IsCheckTxt = false;
        if (!_bufTxt.empty()) {
            if (engine::Text* fail = FinishFailTxtMP.Get()) fail->set_text(_bufTxt);
            _bufTxt.clear();
        }
    }
}

}  // namespace mx
