#pragma once
// The race score on the ride's score label, refreshed with the scoring every frame.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/SdfText.h"

namespace mx {

class ScoreController;

class ViewXp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SdfText> TextMPXp;  // the label on this node when none is linked

    void Start() override;
    void OnDestroy() override;
    void UpdateScoreView(const std::string& text);

private:
    engine::Ref<ScoreController> _score;
    engine::Event<>::DelegateType _listener;
};

}  // namespace mx
