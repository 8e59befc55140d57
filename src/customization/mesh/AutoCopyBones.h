#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace mx {

// Copies the bone list and bind poses (not the root bone) of one skinned mesh onto another; the
// receiver gets its own mesh copy for the bind poses.
class AutoCopyBones : public engine::MonoBehaviour {
public:
    AutoCopyBones() = default;
    AutoCopyBones(const AutoCopyBones&) = default;

    engine::Ref<engine::SkinnedMeshRenderer> GeneralSkinnedMeshRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> To;

    void Set() { Set(To.Get()); }
    void Set(engine::SkinnedMeshRenderer* to);
};

}  // namespace mx
