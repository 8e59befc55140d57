/*
 * Declares the wait popup, which keeps the sign-in kind it was last shown for.
 */
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/login/SocType.h"

namespace mx {

// The wait popup shown while a sign-in or an authorization runs.
class AwaitLoginFBPopup : public BasePopup, public IPopup<AwaitLoginFBPopupData> {
public:
    AwaitLoginFBPopup() = default;
    AwaitLoginFBPopup(const AwaitLoginFBPopup&) = default;

    engine::Ref<engine::Image> _fbIcon;
    // Paired by index with the callbacks in the popup data, so the order matters.
    std::vector<engine::Ref<engine::Object>> _optionalObjects;

    void Show(const AwaitLoginFBPopupData& data) override;
    SocType type() const { return _type; }

private:
    // Holds FB until the first Show replaces it.
    SocType _type = SocType::FB;
};

}  // namespace mx
