#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/social/login/SocType.h"

namespace mx {

// Opens and closes the wait popup for the menu scene (one per scene).
class AwaitLoginPopup : public engine::MonoBehaviour {
public:
    AwaitLoginPopup() = default;
    AwaitLoginPopup(const AwaitLoginPopup&) = default;

    // The registered one, else the scene's, else a new scene object carrying one.
    static AwaitLoginPopup* Instance();

    void FBAwaitInitiated() { Open(SocType::FB); }
    void AppleAwaitInitiated() { Open(SocType::Apple); }
    void GoogleAwaitInitiated() { Open(SocType::Google); }
    // Closes the open wait popup, when one is.
    void Close();

    void Awake() override;
    void OnDestroy() override;

private:
    void Open(SocType type);

    static inline engine::Ref<AwaitLoginPopup> _instance;
};

}  // namespace mx
