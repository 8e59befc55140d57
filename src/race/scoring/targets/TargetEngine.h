#pragma once
// One level trick target with the behaviour of its kind, for whoever edits, shows or judges it.
// Edits raise change events so an editor or list can refresh.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "src/race/scoring/targets/TargetCore.h"
#include "src/race/scoring/targets/TargetTrick.h"

namespace mx {

class TargetEngine {
public:
    explicit TargetEngine(TargetTrick* target) { Initialize(target); }

    void Initialize(TargetTrick* target);
    void SetFigureName(const std::string& name);
    void SetTargetType(TargetType kind);
    void SetTargetValue(const std::string& text);

    TargetTrick* TargetTrickRef() const { return targetTrickRef; }
    TargetTrickResults* TargetResultsRef() const { return targetTrickRef->TargetResults.get(); }
    TargetType TargetTypeRef() const { return targetTrickRef->TargetType; }
    std::string ViewFigureName() const { return core_->ViewFigureName(); }
    bool IsSuitableTrick(const TargetTrickResults& results) const { return core_->IsSuitableTrick(results); }
    bool IsEqual(const TargetTrickResults& results) const { return core_->IsEqual(results); }
    std::string GetViewText() const { return core_->GetViewText(); }
    std::string GetTargetValue() const { return core_->GetTargetValue(); }

    engine::Event<> OnChangeTarget;
    engine::Event<> OnChangeTargetResults;
    engine::Event<> OnChangeTargetType;

private:
    void RaiseResults();

    TargetTrick* targetTrickRef = nullptr;
    std::unique_ptr<TargetCore> core_;
};

}  // namespace mx
