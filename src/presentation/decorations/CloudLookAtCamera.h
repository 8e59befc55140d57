#pragma once
// Keeps a cloud facing away from the main camera, so it is always seen face on.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class CloudLookAtCamera final : public engine::MonoBehaviour {
public:
    void Update() override;
};

}  // namespace mx
