#pragma once
// The scene's one audio listener, kept one unit in front of (towards the camera from) the engine sound
// of the player's bike, or of a ghost's while the player's bike is not active.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class AudioListenerTarget;

class SharedAudioListener final : public engine::MonoBehaviour {
public:
    static SharedAudioListener* Instance() { return _instance.Get(); }
    // Finds the scene's listener when none is known; the player target when marked so, else the ghost
    // target (a later target of the same kind replaces the earlier one).
    static void AddTarget(AudioListenerTarget* target);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    engine::Ref<AudioListenerTarget> _playerTarget;
    engine::Ref<AudioListenerTarget> _ghostTarget;
    engine::Ref<engine::Transform> _currentTarget;
    engine::Ref<engine::Transform> _prevTarget;
    engine::Ref<engine::Transform> _soundSource;
    engine::Event<> TargetChanged;

private:
    static inline engine::Ref<SharedAudioListener> _instance;
};

}  // namespace mx
