#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace mx {

// The size line of a division download question; the buttons keep what the scene wired to them.
class UIDownloadDivision : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> YesDownload;
    engine::Ref<engine::Button> NoDownload;
    engine::Ref<engine::Text> SizeTMP;

    // "Download size is  " + the size with two decimals + " mb."
    void Show(float megabytes);
    static std::string SizeText(float megabytes);
};

}  // namespace mx
