#pragma once

#include <functional>
#include <vector>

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

    // A list of items: one filled copy of `mouldset` per item, in order, under the template's parent,
    // whose start button calls `start` with the item's index (while `owner` lives); the template is
    // hidden afterwards. Nothing without a template.
    static std::vector<engine::Ref<TutorialItemUI>> BuildList(TutorialItemUI* mouldset,
                                                              const std::vector<TutorialItem>& items,
                                                              const engine::Object* owner,
                                                              const std::function<void(int)>& start);
};

}  // namespace mx
