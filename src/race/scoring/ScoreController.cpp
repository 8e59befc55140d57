/*
 * Turns trick names into points for the current jump and for the race. AddCurrentTrick looks a
 * name up in the table from SetupScoreController, so that has to come first, and adds its points
 * to the JumpResults of an entry in _completedTricks; hold time goes to those entries or to two
 * separate spin records. CancelTricks commits a jump through TricksCompilation, which adds it to
 * the race totals and checks the level targets, and then clears the jump. Crash drops the jump and
 * commits only the crash entry.
 */
#include "src/race/scoring/ScoreController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/TypeName.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/riding/IInstanceCore.h"

namespace mx {

namespace {

std::vector<std::string> OppoNames() {
    std::vector<std::string> out;
    for (const char* s : {"180", "360", "540", "720", "900", "1080", "1260", "1440", "1620", "1800"}) {
        out.push_back(std::string(s) + "Oppo");
    }
    return out;
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Nearest integer, halves to the even neighbour.
int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}

// The class name of the vehicle without its namespace ("CoreMX").
std::string ClassNameOf(const IInstanceCore& vehicle) {
    std::string name = DemangledName(typeid(vehicle));
    const auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace

ScoreController::ScoreController() : spinOppoTypes(OppoNames()) {
    spinTrick.FigureName.clear();
    spinTrick.JumpResults.ResetResults();
    spinTrick.RaceResults.ResetResults();
    spinTrickOppo = spinTrick;
}

void ScoreController::Start() {
    ResetJumpResults();
    OnUpdateTricksList.Invoke();
}

void ScoreController::Update() {
    UpdateLiveJumpTotals();
}

int ScoreController::TotalCounterJump() const {
    int sum = 0;
    for (const auto& e : _completedTricks) sum += e.JumpResults.counter;
    return sum;
}

int ScoreController::TotalCounterRace() const {
    int sum = 0;
    for (const auto& e : _completedTricks) sum += e.RaceResults.counter;
    return sum;
}

// Repeated tricks count each time: one trick in the jump gives 1.0, two give 1.2, three give 1.4.
float ScoreController::BonusFactor() const {
    const int count = TotalCounterJump();
    return count < 2 ? 1.0f : 1.0f + 0.2f * static_cast<float>(count - 1);
}

void ScoreController::SetupScoreController(std::vector<TrickScore> table, LevelTargetsGetter targets,
                                           const std::vector<std::string>* hiddenNames) {
    TricksScore = std::move(table);
    GetLevelTargets = std::move(targets);
    _ignoreViewTricks = hiddenNames != nullptr ? *hiddenNames : std::vector<std::string>{};
}

const TrickScore* ScoreController::FindRow(std::string_view name) const {
    for (const auto& row : TricksScore) {
        if (row.trick == name) return &row;
    }
    return nullptr;
}

// The pointer leads into the vector and may dangle after the next push_back, so an entry has to be
// looked up after any nested AddCurrentTrick.
TargetTrickResults* ScoreController::FindEntry(std::string_view name) {
    for (auto& e : _completedTricks) {
        if (e.FigureName == name) return &e;
    }
    return nullptr;
}

// The answer is the slot in lastCumulativeTrickName; -1 marks a trick of no family, which
// supersedes nothing.
int ScoreController::FamilyOf(std::string_view name) const {
    if (Contains(frontflipTypes, name)) return 0;
    if (Contains(backflipTypes, name)) return 1;
    if (Contains(spinTypes, name)) return 2;
    if (Contains(spinOppoTypes, name)) return 3;
    return -1;
}

int ScoreController::TierOf(std::string_view name) const {
    if (GetTierByName) return GetTierByName(name);
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr ? catalogue->GetTierByName(name) : -1;
}

void ScoreController::AddCurrentTrick(const char* trickName) {
    if (trickName == nullptr) return;
    const std::string name(trickName);
    if (Contains(_straightJump, name)) {
        // A straight jump enters only as the first trick of a jump.
        for (const auto& e : _completedTricks) {
            // An earlier straight jump counts here too, so a second one in the same jump is
            // refused.
            if (e.JumpResults.counter != 0) return;
        }
    }
    const TrickScore* row = FindRow(name);
    // A name without a row ends here and leaves no trace, not even as the last trick.
    if (row == nullptr) return;
    // Copied because the nested calls below raise OnUpdateTricksList, and a listener that replaced
    // the table would leave the pointer dangling.
    const TrickScore rowCopy = *row;

    if (!Contains(_ignoreTricks, name) && !Contains(_wheelieStoppieTricks, name)) {
        // The nested call completes first, so a repeat row, if the table has one, raises the trick
        // count and with it the bonus of this trick. The last name and tier outlive the jump, as
        // ResetJumpResults does not clear them.
        if (name == _lastTrickName) AddCurrentTrick("RepeatedTrick");
        _lastTrickName = name;
        const int tier = TierOf(name);
        if (tier != -1) {
            if (tier == _lastTier) AddCurrentTrick("RepeatedTier");
            _lastTier = tier;
        }
    }

    // Has to precede the family step: it empties the family slots, so this trick adds to an
    // earlier member of its family instead of replacing it.
    if (Contains(listTricksForResetCumulative, name)) ResetCumulativeTricks();

    const int family = FamilyOf(name);
    if (family >= 0) SupersedeFamilyMember(family, name);

    TargetTrickResults* entry = FindEntry(name);
    if (entry != nullptr) {
        entry->JumpResults.counter += 1;
    } else {
        TargetTrickResults fresh;
        fresh.FigureName = name;
        fresh.JumpResults.counter = 1;
        fresh.RaceResults.ResetResults();
        _completedTricks.push_back(std::move(fresh));
        entry = &_completedTricks.back();
    }

    // Keeps just what this occurrence adds, bonus included, so that SupersedeFamilyMember can
    // later subtract the same amount.
    auto [it, created] = lastJumpResults.try_emplace(name);
    TrickResults& r = it->second;
    if (created) r.counter = 0;
    r.ResetPoints();
    r.IncreasePoints(rowCopy);
    // The counter was raised above, so the bonus includes this trick: a row score of 100 as the
    // third trick gives 140.
    r.scores = RoundToInt(static_cast<float>(rowCopy.score) * BonusFactor());

    entry->JumpResults.IncreasePoints(r);
    OnUpdateTricksList.Invoke();
}

// A new member takes the place of the family's last one. If that one scored 100 as the only trick
// of the jump, the 100 is subtracted and its counter falls from 1 to 0, so the new member counts
// as the first trick again, with a factor of 1.0.
void ScoreController::SupersedeFamilyMember(int family, const std::string& name) {
    std::string& last = lastCumulativeTrickName[static_cast<std::size_t>(family)];
    if (!last.empty()) {
        TargetTrickResults* previous = FindEntry(last);
        if (previous != nullptr && previous->JumpResults.counter > 0) {
            TrickResults& contribution = lastJumpResults[last];
            previous->JumpResults.DecreasePoints(contribution);
            contribution.ResetPoints();
            previous->JumpResults.counter -= 1;
        }
    }
    last = name;
}

// Adds the spin records to their counted entries before clearing them; afterwards nothing of the
// jump so far can be superseded.
void ScoreController::ResetCumulativeTricks() {
    for (auto& e : _completedTricks) {
        if (e.JumpResults.counter <= 0) continue;
        if (!spinTrick.FigureName.empty() && e.FigureName == spinTrick.FigureName) {
            e.JumpResults.SumResults(spinTrick.JumpResults);
        }
        if (!spinTrickOppo.FigureName.empty() && e.FigureName == spinTrickOppo.FigureName) {
            e.JumpResults.SumResults(spinTrickOppo.JumpResults);
        }
    }
    ResetCumulativeResults();
}

void ScoreController::ResetCumulativeResults() {
    for (TargetTrickResults* spin : {&spinTrick, &spinTrickOppo}) {
        spin->FigureName.clear();
        spin->JumpResults.ResetResults();
    }
    for (auto& name : lastCumulativeTrickName) name.clear();
    for (auto& [name, record] : lastJumpResults) record.ResetResults();
}

// The division is in integers: a row score of 104 gives a rate of 20 per second before the bonus,
// and one of 4 gives 0.
float ScoreController::HoldIncrement(int rowScore) const {
    return engine::Time::deltaTime() * BonusFactor() * static_cast<float>(rowScore / 5);
}

void ScoreController::AddExtensionScoreTrick(const char* trickName) {
    if (trickName == nullptr) return;
    const std::string_view name(trickName);
    // Outside a wheelie box no duration builds up, and TricksCompilation then discards the entry.
    if (Contains(_wheelieStoppieTricks, name) && !_isWheelieBox) return;
    const TrickScore* row = FindRow(name);
    TargetTrickResults* entry = FindEntry(name);
    if (row == nullptr || entry == nullptr) return;
    entry->JumpResults.scores = RoundToInt(HoldIncrement(row->score) + static_cast<float>(entry->JumpResults.scores));
    entry->JumpResults.duration += engine::Time::deltaTime();
}

void ScoreController::AddExtensionScoreSpin(const std::string& currentSpin, bool oppo) {
    // A name outside spinTypes is treated as "180", or as "180Oppo" with the flag.
    std::string name = Contains(spinTypes, currentSpin) ? currentSpin : std::string("180");
    if (oppo) name += "Oppo";
    const TrickScore* row = FindRow(name);
    if (row == nullptr) return;
    TargetTrickResults& spin = oppo ? spinTrickOppo : spinTrick;
    // When the spin's name changes, the score and duration collected so far stay in the record and
    // move on to the new name.
    spin.FigureName = name;
    spin.JumpResults.scores = RoundToInt(HoldIncrement(row->score) + static_cast<float>(spin.JumpResults.scores));
    spin.JumpResults.duration += engine::Time::deltaTime();
}

void ScoreController::AddExtensionScoreLoopTrick(const std::string& trickName) {
    // Raises the count without adding points, which lifts the bonus of later tricks.
    if (TargetTrickResults* entry = FindEntry(trickName)) entry->JumpResults.counter += 1;
    OnUpdateTricksList.Invoke();
}

void ScoreController::UpdateLiveJumpTotals() {
    int score = spinTrick.JumpResults.scores + spinTrickOppo.JumpResults.scores;
    float duration = spinTrick.JumpResults.duration + spinTrickOppo.JumpResults.duration;
    for (const auto& e : _completedTricks) {
        // Superseded entries stay in the list with their counter lowered, so those at 0 are passed
        // over.
        if (e.JumpResults.counter == 0) continue;
        score += e.JumpResults.scores;
        duration += e.JumpResults.duration;
    }
    TotalJumpScores = score;
    TotalJumpDuration = duration;
    OnUpdateScoreController.Invoke();
}

// After a crash nothing is committed here, but the listeners still hear of the end and the jump is
// cleared. A null vehicle skips all of it.
void ScoreController::CancelTricks(IInstanceCore* vehicleCore) {
    if (vehicleCore == nullptr) return;
    if (!vehicleCore->IsCrashed()) {
        bool anyOther = false;
        for (const auto& e : _completedTricks) {
            if (e.JumpResults.counter != 0 && !Contains(_straightJump, e.FigureName) &&
                !Contains(_ignoreTricks, e.FigureName)) {
                anyOther = true;
            }
        }
        // A straight jump keeps its points only when nothing but straight jumps and ignored tricks
        // was counted.
        if (anyOther) {
            for (auto& e : _completedTricks) {
                if (Contains(_straightJump, e.FigureName)) e.JumpResults.ResetResults();
            }
        }
        // Brings TotalScore up to date, which the best score comparison below relies on.
        TricksCompilation();
        if (BestScore < TotalScore) {
            if (auto key = PrefsKeys::BestScoreByCore(ClassNameOf(*vehicleCore))) PrefsHelper::SetInt(*key, TotalScore);
            BestScore = TotalScore;
        }
    }
    // Raised before the reset, so that listeners can still read the jump's entries.
    OnCancelTricks.Invoke();
    ResetJumpResults();
    OnUpdateTricksList.Invoke();
}

void ScoreController::ResetJumpResults() {
    ResetCumulativeResults();
    for (auto& e : _completedTricks) e.JumpResults.ResetResults();
}

void ScoreController::ResetLevel() {
    TotalScore = 0;
    TotalFlowRace = TotalExecutionPointsRace = TotalStylePointsRace = TotalDifficultyPointsRace =
        TotalVarietyPointsRace = 0;
    ResetCompletedTricks();
}

// The first reset throws the jump away so that only the "Crash" entry is committed; the second
// keeps that entry from being committed again with the next jump.
void ScoreController::Crash() {
    ResetJumpResults();
    AddCurrentTrick("Crash");
    TricksCompilation();
    ResetJumpResults();
}

void ScoreController::SumTotalJumpResults() {
    TrickResults sum;
    sum.ResetResults();
    for (const auto& e : _completedTricks) {
        if (e.JumpResults.counter > 0) sum.IncreasePoints(e.JumpResults);
    }
    // The race totals never fall below 0: a total of 30 with a jump of -50 gives 0. Spin scores
    // are added on their own because TricksCompilation merges them into the entries only after
    // this.
    TotalScore = std::max(0, TotalScore + sum.scores + spinTrick.JumpResults.scores + spinTrickOppo.JumpResults.scores);
    TotalFlowRace = std::max(0, TotalFlowRace + sum.flowPoints);
    TotalExecutionPointsRace = std::max(0, TotalExecutionPointsRace + sum.executionPoints);
    TotalStylePointsRace = std::max(0, TotalStylePointsRace + sum.stylePoints);
    TotalDifficultyPointsRace = std::max(0, TotalDifficultyPointsRace + sum.difficultyPoints);
    TotalVarietyPointsRace = std::max(0, TotalVarietyPointsRace + sum.varietyPoints);
}

void ScoreController::TricksCompilation() {
    // A wheelie or stoppie scores only with hold time, that is inside a wheelie box.
    for (auto& e : _completedTricks) {
        // Has to run before the summing, or the points of the discarded entry would reach the race
        // totals.
        if (Contains(_wheelieStoppieTricks, e.FigureName) && e.JumpResults.counter > 0 &&
            e.JumpResults.duration < 0.01f) {
            e.JumpResults.ResetResults();
        }
    }
    SumTotalJumpResults();

    TargetFigures figures;
    figures.totalScore = TotalScore;
    for (auto& e : _completedTricks) {
        if (e.JumpResults.counter > 0) {
            for (TargetTrickResults* spin : {&spinTrick, &spinTrickOppo}) {
                if (!spin->FigureName.empty() && spin->FigureName == e.FigureName) {
                    // Merged before the race sum so that the race results include the spin;
                    // clearing the record keeps it from being added twice.
                    e.JumpResults.SumResults(spin->JumpResults);
                    spin->JumpResults.ResetResults();
                    spin->FigureName.clear();
                }
            }
            e.RaceResults.SumResults(e.JumpResults);
            figures.jumpTrickCount += e.JumpResults.counter;
            figures.jumpScore += e.JumpResults.scores;
            figures.jumpDuration += e.JumpResults.duration;
        }
        figures.raceTrickCount += e.RaceResults.counter;
        figures.raceDuration += e.RaceResults.duration;
    }

    ILevelTargetsPass* targets = GetLevelTargets ? GetLevelTargets() : nullptr;
    if (targets != nullptr) {
        // The callers clear the JumpResults only after this, so the targets see the jump's entries
        // still filled.
        const std::vector<int> completed = targets->CheckTargets(figures, _completedTricks);
        if (!completed.empty()) OnTargetsComplete.Invoke(completed);
    }
}

}  // namespace mx
