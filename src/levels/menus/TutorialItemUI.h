#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/levels/menus/TutorialItem.h"

namespace mx {

// The view of one tutorial list entry: name, second line, preview and the start button.
class TutorialItemUI : public engine::MonoBehaviour {
public:
    TutorialItemUI() = default;
    TutorialItemUI(const TutorialItemUI&) = default;

    engine::Ref<engine::Text> _tuorialName;
    engine::Ref<engine::Text> _additionalInfo;
    engine::Ref<engine::RawImage> _tutorialPreview;
    engine::Ref<engine::Button> DownloadButton;
    engine::Ref<engine::Button> StartTutorialButton;

    void InitializeIteView(const TutorialItem& item);
};

}  // namespace mx
