#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/RankData.h"

namespace mx {

// The time left in the league week, "dd:hh:mm", refreshed every minute while league data is held.
class SalaryTimer : public engine::MonoBehaviour {
public:
    SalaryTimer() = default;
    SalaryTimer(const SalaryTimer&) = default;

    engine::Ref<engine::Text> _timerText;

    void OnEnable() override;
    void OnDisable() override;
    void StartTimer(const RankData& data);

private:
    engine::Routine Tick();
    bool _waiting = false;
};

}  // namespace mx
