#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"

namespace mx {

// Shows a loading tip in a loading screen: a new tip when the scene loader asks for one, else the tip
// shown last again (a second loading screen of the same load). The panel slides to its resting place
// and the texts are typed in, unless ShowImmediate. Without tips the panel is hidden.
class LoadingTips : public engine::MonoBehaviour {
public:
    // Typing speed of the tip texts.
    static constexpr float CharactersPerSecond = 60.0f;

    LoadingTips() = default;
    LoadingTips(const LoadingTips&) = default;

    engine::Ref<engine::RectTransform> thisRectTransform;
    float ShowSpeed = 0.0f;  // distance per frame
    bool ShowImmediate = false;
    engine::Ref<engine::TextGraphic> Title;
    engine::Ref<engine::TextGraphic> Body;

    void Awake() override;
    void Update() override;

private:
    void Type(engine::TextGraphic* field, const std::string& text);
};

}  // namespace mx
