#include "src/presentation/sound/SharedAudioListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/presentation/sound/AudioListenerTarget.h"
#include "src/presentation/sound/VehicleSoundsManager.h"

namespace mx {

namespace {

bool Active(const AudioListenerTarget* target) {
    return target != nullptr && target->gameObject()->activeInHierarchy();
}

engine::Transform* SoundOf(AudioListenerTarget* target) {
    VehicleSoundsManager* sounds = target->GetComponentInChildren<VehicleSoundsManager>();
    return sounds != nullptr ? sounds->transform() : target->transform();
}

}  // namespace

void SharedAudioListener::AddTarget(AudioListenerTarget* target) {
    if (target == nullptr) return;
    SharedAudioListener* listener = _instance.Get();
    if (listener == nullptr) listener = engine::Object::FindObjectOfType<SharedAudioListener>();
    if (listener == nullptr) return;
    _instance = listener;
    (target->isPlayer ? listener->_playerTarget : listener->_ghostTarget) = target;
}

void SharedAudioListener::Awake() {
    _instance = this;
}

void SharedAudioListener::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

// After the bikes moved this frame, so the listener stands where the engine sounds are.
void SharedAudioListener::LateUpdate() {
    AudioListenerTarget* target = Active(_playerTarget.Get())  ? _playerTarget.Get()
                                  : Active(_ghostTarget.Get()) ? _ghostTarget.Get()
                                                               : nullptr;
    if (target == nullptr) return;
    engine::Transform* targetTransform = target->transform();
    if (_soundSource.Get() == nullptr) _soundSource = SoundOf(target);
    if (targetTransform != _prevTarget.Get()) {
        _soundSource = SoundOf(target);
        _prevTarget = targetTransform;
        _currentTarget = targetTransform;
        TargetChanged.Invoke();
    }
    const engine::Vector3 at = _soundSource.Get()->position();
    transform()->set_position(engine::Vector3(at.x, at.y, at.z - 1.0f));
}

}  // namespace mx
