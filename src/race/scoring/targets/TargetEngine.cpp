/*
 * Edits a target in place and raises the specific change event before the general one. It keeps a
 * plain pointer, so the target must be non-null and outlive the engine.
 */
#include "src/race/scoring/targets/TargetEngine.h"

namespace mx {

void TargetEngine::Initialize(TargetTrick* target) {
    targetTrickRef = target;
    core_ = TargetCore::Create(target->TargetType, target->TargetResults);
}

void TargetEngine::RaiseResults() {
    OnChangeTargetResults.Invoke();
    OnChangeTarget.Invoke();
}

void TargetEngine::SetFigureName(const std::string& name) {
    targetTrickRef->TargetResults->FigureName = name;
    RaiseResults();
}

void TargetEngine::SetTargetType(TargetType kind) {
    targetTrickRef->TargetType = kind;
    // Behaviour is replaced before the events, so listeners already see the new kind; name and
    // goals stay in the shared results.
    core_ = TargetCore::Create(kind, targetTrickRef->TargetResults);
    OnChangeTargetType.Invoke();
    OnChangeTarget.Invoke();
}

void TargetEngine::SetTargetValue(const std::string& text) {
    core_->SetTargetValue(text);
    RaiseResults();
}

}  // namespace mx
