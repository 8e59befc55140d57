#pragma once
// The camera that covers the FMX ramp and turn choice: on at once while the start sequence is in one of
// the choice states, off one second (game time) after it leaves them, unless it was switched on again
// meanwhile.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/race/InitialRaceState.h"

namespace mx {

class StartDefaultCamera final : public engine::MonoBehaviour {
public:
    static StartDefaultCamera* Instance() { return _instance.Get(); }
    // Whether the start sequence's state is one of the FMX ramp and turn choice.
    static bool IsChoiceState(InitialRaceState state);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetActive(bool value);

    engine::Ref<engine::Camera> _camera;
    bool IsActive = false;

private:
    void OnStateChanged(InitialRaceState state);
    engine::Routine Deactivate();
    engine::Coroutine _pending;
    bool _listening = false;
    static inline engine::Ref<StartDefaultCamera> _instance;
};

}  // namespace mx
