#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mx {

// Developer diagnostic: watches for the downloaded bundle "sx_d1_l2" and shows, through its markers,
// that the file appeared (ToShow3) and opens (ToShow4). It reads the file outside the bundle registry.
class BundlesChecker : public engine::MonoBehaviour {
public:
    static constexpr const char* WatchedBundle = "sx_d1_l2";
    static constexpr float CheckInterval = 5.0f;

    engine::Ref<engine::GameObject> ToShow;
    engine::Ref<engine::GameObject> ToShow2;
    engine::Ref<engine::GameObject> ToShow3;
    engine::Ref<engine::GameObject> ToShow4;

    void OnEnable() override;

private:
    engine::Routine Check();
};

}  // namespace mx
