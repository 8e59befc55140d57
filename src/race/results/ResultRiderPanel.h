#pragma once
// One rider's column of the final results panel: name, picture, league badge, and the coins and
// trophies of the series counted from 0 to their targets.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/race/results/RiderResultData.h"

namespace mx {

class ResultRiderPanel : public engine::MonoBehaviour {
public:
    ResultRiderPanel() = default;
    ResultRiderPanel(const ResultRiderPanel&) = default;

    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> CollectedCoins;
    engine::Ref<engine::Text> CollectedTrophies;
    engine::Ref<engine::Text> OwnedTrophies;
    engine::Ref<engine::RawImage> Avatar;
    engine::Ref<engine::Image> _rankImage;

    int _targetCoinsCounter = 0;
    int _currentCoinsCounter = 0;
    int _targetTrohiesCounter = 0;
    int _currentTrophiesCounter = 0;
    int _settedRibbonTrophies = 0;
    int DecreasedTrophies = 0;
    bool _isWinner = false;

    void FillPanelData(const RiderResultData& data);
    void SetValuesToDefault();
    void CountCoins(float duration);
    void CountTrophies(float duration);

    // The shown text of a counter: plain at a target of 0 or below (its own minus sign), otherwise
    // "+" for the winner and "-" for the loser before the counter.
    static std::string CounterText(int counter, int target, bool winner);

private:
    engine::Routine Count(bool coins, float duration);
    void ShowCounters();
};

}  // namespace mx
