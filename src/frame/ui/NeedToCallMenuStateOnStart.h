#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/ui/ViewState.h"

namespace mx {

// Carries a requested menu state across a scene reload: the request is static, and the component of the
// next loaded scene switches its holder to it.
class NeedToCallMenuStateOnStart : public engine::MonoBehaviour {
public:
    NeedToCallMenuStateOnStart() = default;
    NeedToCallMenuStateOnStart(const NeedToCallMenuStateOnStart&) = default;

    static inline bool needToCall = false;
    static inline bool immediately = false;
    static inline ViewState neededState = ViewState::None;

    engine::Ref<engine::GameObject> PlayPanel;  // the play menu's object

    // The first active component in the loaded scenes, searched on every call.
    static NeedToCallMenuStateOnStart* Instance();

    // While the play menu is open, asks for it again (at once) after the next menu load.
    void CallPlayPanelAfterSyncReload();

    void Awake() override;
    void Start() override;

private:
    // False when the scene's holder has not woken yet.
    static bool TryCall();
};

}  // namespace mx
