#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/account/protocol/LevelDisciplineMode.h"

namespace mx {

// The early-access badge of a discipline button: shown, when enabled, while the discipline (None: any)
// has a practice-only level.
class CheckEarlyAccess : public engine::MonoBehaviour {
public:
    CheckEarlyAccess() = default;
    CheckEarlyAccess(const CheckEarlyAccess&) = default;

    engine::Ref<engine::Image> _badge;
    LevelDisciplineMode _discipline = LevelDisciplineMode::None;

    void OnEnable() override;
};

}  // namespace mx
