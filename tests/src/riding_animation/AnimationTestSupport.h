#pragma once
// The rider animation suites: bike "1975" with its abilities and its animation, spawned high above
// nothing (in the air for as long as a test runs), with a tier source the test sets and the trick
// notifications of the vehicle recorded in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "src/riding/CoreMX.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/animation/AnimationMXController.h"
#include "src/riding/animation/ITrickTier.h"
#include "src/riding/animation/RiderAnimationTemplates.h"
#include "tests/support/RidingFixture.h"

namespace mx::animtest {

class FixedTier : public ITrickTier {
public:
    int tier = 0;
    bool fixed = false;
    int resets = 0;
    int CurrentTier() const override { return tier; }
    void ResetTier() override {
        ++resets;
        if (!fixed) tier = 0;
    }
};

class AnimationTest : public mx::test::RidingFixture {
protected:
    AnimationTest() : RidingFixture("mx_riding_animation_persistent", &mx::RiderAnimationTemplates::InstallDefaults) {}

    void SetUp() override {
        RidingFixture::SetUp();
        tiers = std::make_shared<FixedTier>();
        AnimationMXController::set_Tiers(tiers);
    }
    void ResetInput() override {
        mx::test::ResetRidingInput();
        AnimationMXController::set_Tiers(nullptr);
    }

    // The vehicle in the air, with its catalogue index getter answering category x 100 + position and
    // every trick allowed unless the test sets a check; its trick events recorded in `events`.
    CoreMX* SpawnInAir() {
        CoreMX* core = mx::test::SpawnBike1975(engine::Vector3(0.0f, 200.0f, 0.0f));
        if (core == nullptr) return nullptr;
        core->LinkGetterTrickIndexByCategory([](int position, int category) { return category * 100 + position; });
        animation = dynamic_cast<AnimationMXController*>(core->_animation.Get());
        if (animation == nullptr) return core;
        std::vector<std::string>* out = &events;
        animation->DoTrickEvent.Add(
            engine::Delegate<void(int)>::Lambda([out](int i) { out->push_back("DoTrick " + std::to_string(i)); }));
        animation->CompleteTrickEvent.Add(
            engine::Delegate<void(int)>::Lambda([out](int i) { out->push_back("Complete " + std::to_string(i)); }));
        // The falling bike's flips are reported too, with no catalogue (-1): only the animation's count here.
        core->OnStartTrick.Add(engine::Delegate<void(int)>::Lambda([out](int i) {
            if (i >= 0) out->push_back("Start " + std::to_string(i));
        }));
        animation->OnTrickFixHolded.Add(engine::Delegate<void(int)>::Lambda([this](int i) {
            ++heldFrames;
            lastHeld = i;
        }));
        animation->LatestTrickHolded.Add(engine::Delegate<void(float)>::Lambda([this](float dt) { holdTime += dt; }));
        return core;
    }

    engine::Animator* AnimatorOf() const { return animation != nullptr ? animation->Animator.Get() : nullptr; }
    bool InState(const std::string& name) const {
        const engine::Animator* a = AnimatorOf();
        return a != nullptr && a->GetCurrentAnimatorStateInfo(0).IsName(name);
    }
    // Frames until the base layer is in `name` (at most `limit`); false when it never got there.
    bool StepUntilState(const std::string& name, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (InState(name)) return true;
            Steps(1);
        }
        return InState(name);
    }
    static void Key(engine::KeyCode key, bool down) { engine::Input::InjectKey(key, down); }
    // Frames until the vehicle's trick runs (at most `limit`); false when it never started.
    bool StepUntilTrick(CoreMX* core, int limit = 50) {
        for (int i = 0; i < limit && !core->IsTrick; ++i) Steps(1);
        return core->IsTrick;
    }
    // The captured log, one line each (for a failure's message).
    std::string LogText() const {
        std::string out;
        for (const auto& line : log->lines()) out += line.text + "\n";
        return out;
    }

    std::shared_ptr<FixedTier> tiers;
    AnimationMXController* animation = nullptr;
    std::vector<std::string> events;
    int heldFrames = 0;
    int lastHeld = -1;
    float holdTime = 0.0f;
};

}  // namespace mx::animtest
