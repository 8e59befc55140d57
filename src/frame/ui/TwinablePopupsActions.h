#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/ui/TwinablePopup.h"
#include "src/frame/ui/TwinablePopupObject.h"

namespace engine {
class Object;
}

namespace mx {

// The older scene popups, placed in a scene and shown and hidden by TwinablePopup id with scale and fade
// tweens (the beta notice and the spin-wheel win popup still use them).
class TwinablePopupsActions : public engine::MonoBehaviour {
public:
    using OptionalCallback = std::function<void(engine::Object*)>;

    static constexpr float kTweenDuration = 0.5f;
    static constexpr float kBackdropAlpha = 0.93f;

    TwinablePopupsActions() = default;
    TwinablePopupsActions(const TwinablePopupsActions&) = default;

    // The last one to wake; null when none woke or that one is gone with its scene.
    static TwinablePopupsActions* Instance() { return _instance.Get(); }

    std::vector<TwinablePopupObject> Popups;

    void Awake() override;
    void OnDestroy() override;

    // A given callback replaces the button's listeners; the no text is not applied.
    void ShowPopup(TwinablePopup popup, std::function<void()> noCallback = {}, std::function<void()> yesCallback = {},
                   std::optional<std::string> yesText = std::nullopt, std::optional<std::string> noText = std::nullopt,
                   std::vector<OptionalCallback> optionalCallbacks = {});
    void HidePopup(TwinablePopup popup);

private:
    TwinablePopupObject* Find(TwinablePopup popup);
    void BindHideButtons(const TwinablePopupObject& entry);

    static inline engine::Ref<TwinablePopupsActions> _instance;
};

}  // namespace mx
