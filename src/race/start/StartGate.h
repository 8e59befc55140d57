#pragma once
// A starting gate: closed when a race is prepared, swung open (targetAngle about x) at the green light.
// The ghost lane's gate leaves an FMX scene, where each side rides alone.
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"

namespace mx {

class StartGate : public engine::MonoBehaviour {
public:
    StartGate() = default;
    StartGate(const StartGate& other) = default;

    void OpenGate();
    void CloseGate();
    bool IsOpen() const { return _open; }

    float targetAngle = -62.0f;  // degrees about x when open
    engine::Ref<engine::ConfigurableJoint> GateJoint;
    bool IsGhost = false;
    engine::Event<> GatesOpened;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _listening = false;
    bool _open = false;
};

}  // namespace mx
