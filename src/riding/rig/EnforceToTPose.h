#pragma once
// A tool for preparing rigs, driven by one-shot flags that are acted on (and cleared) in the next frame:
// GetFromSource records the name and world rotation of every bone under RootBone (replacing the list),
// DestroyRagdoll destroys at once every character joint, collider and body under BoneToDestroyRagdoll,
// SetToDestination gives every bone under DestinationBone the recorded rotation of its name (the last
// record of a repeated name wins). A builder that needs the result before the next frame applies the flags
// at once.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class EnforceToTPose final : public engine::MonoBehaviour {
public:
    EnforceToTPose() = default;
    EnforceToTPose(const EnforceToTPose&) = default;

    engine::Ref<engine::Transform> RootBone;
    engine::Ref<engine::Transform> DestinationBone;
    engine::Ref<engine::Transform> BoneToDestroyRagdoll;
    std::vector<std::pair<std::string, engine::Quaternion>> TPoseData;
    bool GetFromSource = false;
    bool SetToDestination = false;
    bool DestroyRagdoll = false;

    void Update() override;
    // Acts on the set flags now and clears them.
    void Apply();
};

}  // namespace mx
