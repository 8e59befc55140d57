#pragma once
// One level trick target: the trick name and goal values in its results, the met flag, its kind.
// The results are shared with the target's kind object, so edits through either are seen by both;
// a copied target (a scene copy, a clone) gets results of its own.
#include <memory>

#include "src/race/scoring/TargetTrickResults.h"
#include "src/race/scoring/targets/TargetType.h"

namespace mx {

class TargetTrick {
public:
    std::shared_ptr<TargetTrickResults> TargetResults = std::make_shared<TargetTrickResults>();
    mx::TargetType TargetType = mx::TargetType::SimpleTarget;

    TargetTrick() = default;
    TargetTrick(const TargetTrick& other)
        : TargetResults(std::make_shared<TargetTrickResults>(other.TargetResults->Clone())),
          TargetType(other.TargetType) {}
    TargetTrick& operator=(const TargetTrick& other) {
        if (this != &other) {
            TargetResults = std::make_shared<TargetTrickResults>(other.TargetResults->Clone());
            TargetType = other.TargetType;
        }
        return *this;
    }
    TargetTrick(TargetTrick&&) = default;
    TargetTrick& operator=(TargetTrick&&) = default;

    TargetTrick Clone() const { return *this; }
};

}  // namespace mx
