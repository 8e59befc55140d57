/*
 * Judges a jump in two steps for each open container. Any-trick targets are first compared with
 * the jump and race figures; if some target is still open, the named ones are matched against
 * copies of the jump's tricks. Targets of open containers are reset beforehand, so a container
 * cannot be completed piecemeal over several jumps.
 */
#include "src/race/scoring/targets/LevelTargetsPass.h"

#include <algorithm>

#include "src/race/scoring/targets/TargetEngine.h"

namespace mx {

namespace {

// An any-trick target is judged on the whole jump's or race's figures.
bool MeetsOnFigures(const TargetTrick& target, const TargetFigures& f) {
    // Goals are minimums: reaching the exact value is enough. Race goals can still build up over
    // jumps despite the reset, because the figures carry the race totals.
    const TargetTrickResults& goal = *target.TargetResults;
    switch (target.TargetType) {
        case TargetType::SimpleTarget:
            return f.jumpTrickCount >= goal.JumpResults.counter;
        case TargetType::ScoresByTrick:
            return f.jumpScore >= goal.JumpResults.scores;
        case TargetType::ScoresWholeLevel:
            return f.totalScore >= goal.RaceResults.scores;
        case TargetType::TimesDuringRace:
            return f.raceTrickCount >= goal.RaceResults.counter;
        case TargetType::DurationByTrick:
            return f.jumpDuration >= goal.JumpResults.duration;
        case TargetType::DurationWholeLevel:
            return f.raceDuration >= goal.RaceResults.duration;
    }
    return false;
}

bool AllMet(const TargetsContainer& container) {
    // True for an empty list, which is why the pass skips containers without targets.
    return std::all_of(container.Targets.begin(), container.Targets.end(),
                       [](const TargetTrick& t) { return t.TargetResults->IsComplete(); });
}

bool IsAnyTrick(const TargetTrick& target) {
    return target.TargetResults->FigureName == "NA";
}

bool MatchTricks(TargetsContainer& container, const std::vector<TargetTrickResults>& tricks) {
    // Copies, so that the scoring's own results never change.
    std::vector<TargetTrickResults> copies;
    for (const auto& trick : tricks) {
        TargetTrickResults copy = trick.Clone();
        // On a copy this flag means that a target has claimed the trick, so whatever the scoring
        // had set is cleared.
        copy.set_IsComplete(false);
        copies.push_back(std::move(copy));
    }
    for (auto& copy : copies) {
        if (copy.JumpResults.counter == 0) continue;
        for (auto& target : container.Targets) {
            // Any-trick targets were already judged on the figures and must not claim a single
            // trick here.
            if (target.TargetResults->IsComplete() || IsAnyTrick(target)) continue;
            TargetEngine engine(&target);
            if (!engine.IsEqual(copy)) continue;
            target.TargetResults->set_IsComplete(true);
            // A simple target uses up only the repeats it asks for: goal 2 against a trick done 3
            // times leaves 1, which fails the leftover check below. The other kinds claim the
            // whole trick.
            if (target.TargetType == TargetType::SimpleTarget) {
                copy.JumpResults.counter -= target.TargetResults->JumpResults.counter;
            } else {
                copy.set_IsComplete(true);
            }
        }
    }
    if (!AllMet(container)) return false;
    // A trick of the jump that no target asked for spoils the container.
    return std::all_of(copies.begin(), copies.end(),
                       [](const TargetTrickResults& c) { return c.IsComplete() || c.JumpResults.counter == 0; });
}

}  // namespace

std::vector<int> RunLevelTargetsPass(const TargetFigures& figures, const std::vector<TargetTrickResults>& tricks,
                                     std::vector<TargetsContainer>& containers, bool& allComplete) {
    std::vector<int> newlyMet;
    // A jump without tricks returns before the reset and leaves the containers as they were.
    if (containers.empty() || figures.jumpTrickCount == 0 || allComplete) return newlyMet;

    for (auto& container : containers) {
        if (!container.isTargetComplete) container.ResetAllTargets();
    }

    for (std::size_t i = 0; i < containers.size(); ++i) {
        TargetsContainer& container = containers[i];
        if (container.isTargetComplete || container.Targets.empty()) continue;
        for (auto& target : container.Targets) {
            if (target.TargetResults->IsComplete() || !IsAnyTrick(target)) continue;
            if (MeetsOnFigures(target, figures)) target.TargetResults->set_IsComplete(true);
        }
        // When the figures alone complete the container, MatchTricks is not run and leftover
        // tricks are not checked.
        const bool met = AllMet(container) || MatchTricks(container, tricks);
        if (met) {
            container.isTargetComplete = true;
            newlyMet.push_back(static_cast<int>(i));
        }
    }

    allComplete =
        std::all_of(containers.begin(), containers.end(), [](const TargetsContainer& c) { return c.isTargetComplete; });
    return newlyMet;
}

}  // namespace mx
