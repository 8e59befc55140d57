#pragma once
// The popup that shows the jump's trick list while the jump scores, and for a little while after
// the jump score last changed.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/SdfText.h"

namespace mx {

class ScoreController;

class ViewXpPopup : public engine::MonoBehaviour {
public:
    float _time = -1.0f;  // game time at which it hides; -1 while hidden
    float _hideDelay = 2.0f;
    std::string tricks;
    engine::Ref<engine::SdfText> TextMPXp;  // taken from the children when not linked
    bool IsActive = true;
    std::string oldScoore;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateScoreContoller(const std::string& score);
    void UpdateTricksList(const std::string& text) { tricks = text; }
    void Hide();

private:
    engine::Ref<ScoreController> _score;
    engine::Event<>::DelegateType _tricksListener;
    engine::Event<>::DelegateType _scoreListener;
};

}  // namespace mx
