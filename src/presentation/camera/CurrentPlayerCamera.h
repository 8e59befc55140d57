#pragma once
// Marks the camera that films the player: each time it is enabled, its camera becomes the current one.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace mx {

class CurrentPlayerCamera final : public engine::MonoBehaviour {
public:
    // Null once that camera has gone.
    static engine::Camera* CurrentCamera() { return _currentCamera.Get(); }
    static void set_CurrentCamera(engine::Camera* camera) { _currentCamera = camera; }

    void OnEnable() override;

private:
    static inline engine::Ref<engine::Camera> _currentCamera;
};

}  // namespace mx
