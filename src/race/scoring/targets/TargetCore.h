#pragma once
// The behaviour of one kind of level trick target over the target's shared results: which trick
// results it asks for, when they meet its goal, its display text and its goal as text.
#include <memory>
#include <string>

#include "src/race/scoring/TargetTrickResults.h"
#include "src/race/scoring/targets/TargetType.h"

namespace mx {

class TargetCore {
public:
    explicit TargetCore(std::shared_ptr<TargetTrickResults> results) : TargetResults(std::move(results)) {}
    virtual ~TargetCore() = default;

    // Both are false for another trick's results unless the target takes any trick ("NA").
    bool IsSuitableTrick(const TargetTrickResults& results) const;
    bool IsEqual(const TargetTrickResults& results) const;
    // The target's name as shown: every "_S" removed.
    std::string ViewFigureName() const;

    virtual bool CheckSuitableTrick(const TargetTrickResults& results) const;
    virtual bool CheckEqual(const TargetTrickResults& results) const = 0;
    virtual std::string GetViewText() const = 0;
    virtual std::string GetTargetValue() const = 0;
    virtual void SetTargetValue(const std::string& text) = 0;

    static std::unique_ptr<TargetCore> Create(TargetType kind, std::shared_ptr<TargetTrickResults> results);

    std::shared_ptr<TargetTrickResults> TargetResults;
};

}  // namespace mx
