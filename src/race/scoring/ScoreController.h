#pragma once
// Scores a ride. Tricks reported while the vehicle is in the air or on one wheel become the tricks of
// the current jump, priced by the score table and a bonus factor that grows with each trick of the
// jump; repeats add penalty entries, only the last member of a flip or spin sequence counts, and a
// held trick adds score every frame. When the vehicle lands the jump is committed into the race
// totals (score and the five judging criteria, none below 0); a crash throws the jump away and
// commits "Crash" instead. Works on trick names only.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "src/race/scoring/ILevelTargetsPass.h"
#include "src/race/scoring/TargetTrickResults.h"
#include "src/race/scoring/TrickResults.h"
#include "src/race/scoring/TrickScore.h"

namespace mx {

class IInstanceCore;

class ScoreController : public engine::MonoBehaviour {
public:
    using TrickScore = ::mx::TrickScore;
    using TargetsCompleteEvent = engine::Event<const std::vector<int>&>;
    using LevelTargetsGetter = std::function<ILevelTargetsPass*()>;

    ScoreController();

    // Fixed name lists.
    const std::vector<std::string> _straightJump{"StraightJump"};
    const std::vector<std::string> _ignoreTricks{"Crash", "RepeatedTier", "RepeatedTrick"};
    const std::vector<std::string> frontflipTypes{"Frontflip", "DoubleFrontflip", "TripleFrontflip",
                                                  "QuadrupleFrontflip", "PentaFrontflip"};
    const std::vector<std::string> backflipTypes{"Backflip", "DoubleBackflip", "TripleBackflip", "QuadrupleBackflip",
                                                 "PentaBackflip"};
    const std::vector<std::string> spinTypes{"180", "360", "540", "720", "900", "1080", "1260", "1440", "1620", "1800"};
    const std::vector<std::string> spinOppoTypes;
    const std::vector<std::string> _wheelieStoppieTricks{"Stoppie", "Wheelie"};
    const std::vector<std::string> listTricksForResetCumulative{"Grind", "Stoppie", "Wheelie"};
    std::vector<std::string> _ignoreViewTricks;

    std::vector<TrickScore> TricksScore;
    LevelTargetsGetter GetLevelTargets;
    // The catalogue's tier of a name (-1 when not an animated trick). Defaults to the scene catalogue.
    std::function<int(std::string_view)> GetTierByName;

    std::vector<TargetTrickResults> _completedTricks;
    std::map<std::string, TrickResults> lastJumpResults;
    std::array<std::string, 4> lastCumulativeTrickName;
    TargetTrickResults spinTrick;
    TargetTrickResults spinTrickOppo;
    std::string _lastTrickName;
    int _lastTier = -1;

    int TotalScore = 0;
    int BestScore = 0;
    int TotalFlowRace = 0;
    int TotalExecutionPointsRace = 0;
    int TotalStylePointsRace = 0;
    int TotalDifficultyPointsRace = 0;
    int TotalVarietyPointsRace = 0;
    bool _isWheelieBox = false;
    int TotalJumpScores = 0;
    float TotalJumpDuration = 0.0f;

    engine::Event<> OnUpdateTricksList;
    engine::Event<> OnUpdateScoreController;
    engine::Event<> OnCancelTricks;
    TargetsCompleteEvent OnTargetsComplete;

    int TotalCounterJump() const;
    int TotalCounterRace() const;
    float BonusFactor() const;
    const std::vector<TargetTrickResults>& CompletedTricks() const { return _completedTricks; }
    bool IsWheelieBox() const { return _isWheelieBox; }

    void SetupScoreController(std::vector<TrickScore> table, LevelTargetsGetter targets,
                              const std::vector<std::string>* hiddenNames);
    void AddCurrentTrick(const char* trickName);
    void AddCurrentTrick(const std::string& trickName) { AddCurrentTrick(trickName.c_str()); }
    void AddExtensionScoreTrick(const char* trickName);
    void AddExtensionScoreTrick(const std::string& trickName) { AddExtensionScoreTrick(trickName.c_str()); }
    void AddExtensionScoreSpin(const std::string& currentSpin, bool oppo);
    void AddExtensionScoreLoopTrick(const std::string& trickName);
    void CancelTricks(IInstanceCore* vehicleCore);
    void Crash();
    void ResetJumpResults();
    void ResetLevel();
    void ResetCompletedTricks() { _completedTricks.clear(); }
    void InsideWheelieBox(bool inside) { _isWheelieBox = inside; }
    void UpdateTricksList() { OnUpdateTricksList.Invoke(); }
    // Texts of the jump in progress for the score displays: the jump score with its bonus factor
    // ("450 x1.2"), the held time ("TrickTime: 1.23") and the trick list; empty when there is none.
    std::string GetCompletedJumpScore() const;
    std::string GetCompletedJumpDuration() const;
    std::string GetStatsCompletedTricks() const;
    // Recomputes the live jump score and held time and raises OnUpdateScoreController.
    void UpdateLiveJumpTotals();

    void Start() override;
    void Update() override;

private:
    const TrickScore* FindRow(std::string_view name) const;
    TargetTrickResults* FindEntry(std::string_view name);
    int FamilyOf(std::string_view name) const;
    int TierOf(std::string_view name) const;
    void SupersedeFamilyMember(int family, const std::string& name);
    void ResetCumulativeTricks();
    void ResetCumulativeResults();
    void TricksCompilation();
    void SumTotalJumpResults();
    float HoldIncrement(int rowScore) const;
};

}  // namespace mx
