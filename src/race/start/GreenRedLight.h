#pragma once
// The start lights of a track scene, one per scene: a second one removes itself.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace mx {

class GreenRedLight : public engine::MonoBehaviour {
public:
    GreenRedLight();
    GreenRedLight(const GreenRedLight& other) = default;

    static GreenRedLight* Instance();

    void Red();
    void Green();
    void Hide();
    void Hide(float time);
    bool IsRed() const;
    bool IsGreen() const;

    engine::Ref<engine::GameObject> RedLight;
    engine::Ref<engine::GameObject> GreenLight;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GreenRedLight> _instance;
};

}  // namespace mx
