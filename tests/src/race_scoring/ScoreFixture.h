/*
 * Gives a test a started score controller and short helpers to play a jump through it. Tricks go
 * in by name, the landing cancels them for a stub vehicle, and the totals or one completed entry
 * are read back. The base SetUp has to run first, since the controller is created and stepped in
 * its runtime.
 */
#pragma once
// A scoring in the scene with a small score table and fixed tiers for the animated names.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "src/race/scoring/ScoreController.h"
#include "tests/src/race_scoring/ScoringFixture.h"

namespace mx::scoring_test {

class ScoreFixture : public ScoringFixture {
protected:
    void SetUp() override {
        ScoringFixture::SetUp();
        score = MakeScore();
    }

    ScoreController* MakeScore() {
        auto* s = engine::GameObject::Create("Score")->AddComponent<ScoreController>();
        // The number after the name is the score and the last one is the variety points; the
        // penalty rows take points away.
        std::vector<TrickScore> table{{"A", 100, 1, 1, 1, 1, 1},
                                      {"B", 200, 2, 0, 0, 0, 0},
                                      {"C", 50, 0, 0, 3, 0, 0},
                                      {"D", 80, 0, 0, 0, 0, 0},
                                      {"Scrub", 60, 0, 0, 0, 0, 0},
                                      {"Whip", 60, 0, 0, 0, 0, 0},
                                      {"360", 300, 0, 0, 0, 0, 0},
                                      {"Backflip", 200, 0, 0, 0, 2, 0},
                                      {"DoubleBackflip", 500, 0, 0, 0, 5, 0},
                                      {"Frontflip", 250, 0, 0, 0, 0, 0},
                                      {"Wheelie", 30, 1, 0, 0, 0, 0},
                                      {"Stoppie", 30, 0, 0, 0, 0, 0},
                                      {"StraightJump", 20, 0, 0, 0, 0, 0},
                                      {"RepeatedTrick", -30, 0, -1, 0, 0, -2},
                                      {"RepeatedTier", -20, 0, 0, 0, 0, -1},
                                      {"Crash", -100, -3, -3, -3, -3, -3},
                                      {"Small", 4, 0, 0, 0, 0, 0}};
        s->SetupScoreController(std::move(table), nullptr, nullptr);
        // A and D share tier 0, so a test has two different names of one tier. A name outside the
        // map gives -1.
        s->GetTierByName = [](std::string_view name) {
            static const std::map<std::string, int, std::less<>> tiers{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 0}};
            auto it = tiers.find(name);
            return it == tiers.end() ? -1 : it->second;
        };
        runtime_->Step(runtime_frame_);  // the scoring empties the jump when it starts
        return s;
    }

    void Jump(std::initializer_list<const char*> tricks) {
        for (const char* t : tricks) score->AddCurrentTrick(t);
    }
    void Land() { score->CancelTricks(&vehicle); }
    // For A then B this gives 100 + 200 x 1.2 = 340.
    int LiveJumpScore() {
        score->UpdateLiveJumpTotals();
        return score->TotalJumpScores;
    }
    // Null when the name has no entry. The result points at an element of the completed list, so
    // read it before the list changes.
    const TargetTrickResults* Entry(const std::string& name) const {
        for (const auto& e : score->CompletedTricks()) {
            if (e.FigureName == name) return &e;
        }
        return nullptr;
    }
    int JumpCount(const std::string& name) const {
        const auto* e = Entry(name);
        return e ? e->JumpResults.counter : 0;
    }

    ScoreController* score = nullptr;
    float runtime_frame_ = 1.0f / 60.0f;
    // The stub of this namespace, not mx::CoreMX. Set its crashed flag before Land to have it
    // report a crash.
    CoreMX vehicle;
};

}  // namespace mx::scoring_test
