#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mx {

// The menu's news button: opens the news (cached or fetched by the profile manager); its sprite is the
// game dictionary's one for the language, when it has one.
class NewsButton : public engine::MonoBehaviour {
public:
    NewsButton() = default;
    NewsButton(const NewsButton&) = default;

    void Start() override;

private:
    void OnClick();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
};

}  // namespace mx
