#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace mx {

// The full-screen cover that hides a scene while it is being set up. In the menu it hides itself
// after _fakeScreen seconds; elsewhere the scene's own flow hides it.
class FakeLoadedScreen : public engine::MonoBehaviour {
public:
    FakeLoadedScreen() = default;
    FakeLoadedScreen(const FakeLoadedScreen&) = default;

    // The recorded cover, else the first one among all loaded objects, inactive ones included.
    static FakeLoadedScreen* Instance();

    float _fakeScreen = 0.0f;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _offAutoDisable = false;

    bool IsActive() const { return _isActive; }
    // The object's active flag, the cover's alpha 1 or 0, and IsActive.
    void SetActive(bool value);
    // Covers the screen with the scene's crossfade at once, hides the cover after 1.5 s and fades the
    // crossfade out over 2 s. Without a crossfade nothing happens.
    void DisableWithCrossfade();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AutoDisable();
    engine::Routine CrossfadeRoutine();

    bool _isActive = true;
    static inline engine::Ref<FakeLoadedScreen> _instance;
};

}  // namespace mx
