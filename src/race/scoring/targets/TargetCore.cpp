/*
 * Decides whether trick results belong to a target and meet it, and builds the object for each
 * target kind. The name test runs first, and only then the kind's own check, so the kinds need not
 * compare names themselves.
 */
#include "src/race/scoring/targets/TargetCore.h"

#include "src/race/scoring/targets/TargetKinds.h"

namespace mx {

namespace {

bool NameFits(const TargetTrickResults& target, const TargetTrickResults& results) {
    // A target without a name is never met.
    if (target.FigureName.empty()) return false;
    return target.FigureName == "NA" || results.FigureName == target.FigureName;
}

}  // namespace

bool TargetCore::IsSuitableTrick(const TargetTrickResults& results) const {
    return NameFits(*TargetResults, results) && CheckSuitableTrick(results);
}

bool TargetCore::IsEqual(const TargetTrickResults& results) const {
    return NameFits(*TargetResults, results) && CheckEqual(results);
}

// Default for kinds that do not override it: the trick must have counted at least once in the
// current jump.
bool TargetCore::CheckSuitableTrick(const TargetTrickResults& results) const {
    return results.JumpResults.counter > 0;
}

std::string TargetCore::ViewFigureName() const {
    std::string name = TargetResults->FigureName;
    // The search resumes at the erased position, not after it, so adjacent marks go too: "A_S_SB"
    // becomes "A_SB", then "AB".
    for (auto pos = name.find("_S"); pos != std::string::npos; pos = name.find("_S", pos)) name.erase(pos, 2);
    return name;
}

// The new object shares the results instead of copying them, so changes made through either owner
// are seen by both. Each path moves the pointer just once, which leaves it intact for the
// fallback.
std::unique_ptr<TargetCore> TargetCore::Create(TargetType kind, std::shared_ptr<TargetTrickResults> results) {
    switch (kind) {
        case TargetType::SimpleTarget:
            return std::make_unique<SimpleTarget>(std::move(results));
        case TargetType::ScoresByTrick:
            return std::make_unique<ScoresByTrick>(std::move(results));
        case TargetType::ScoresWholeLevel:
            return std::make_unique<ScoresWholeLevel>(std::move(results));
        case TargetType::TimesDuringRace:
            return std::make_unique<TimesDuringRace>(std::move(results));
        case TargetType::DurationByTrick:
            return std::make_unique<DurationByTrick>(std::move(results));
        case TargetType::DurationWholeLevel:
            return std::make_unique<DurationWholeLevel>(std::move(results));
    }
    // A kind read from broken scene data: judged as the simplest kind rather than left without one.
    return std::make_unique<SimpleTarget>(std::move(results));
}

}  // namespace mx
