#pragma once
// The ride's plain score labels: race score, best score, and the last non-empty jump score, held time
// and trick list (they stay after the jump ends). Each label is optional.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace mx {

class ScoreController;

class ViewAllScore : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> TotalScoreText;
    engine::Ref<engine::Text> TricksText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> BestScoreText;
    engine::Ref<engine::Text> TimeInTrick;

    void Start() override;
    void OnDestroy() override;
    void UpdateScoreContoller();
    void UpdateTricksList();

private:
    engine::Ref<ScoreController> _score;
};

}  // namespace mx
