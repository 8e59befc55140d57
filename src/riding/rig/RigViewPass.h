#pragma once
// The after-frame pass of the visual rigs. The rider's IK (the head's look-at, the hands and legs) poses
// the physical rig after every LateUpdate; a view copied in LateUpdate would show those bones a frame
// late. This pass runs once the IK has solved and before anything is drawn: every stick rig first, then
// the views that finish a stuck model (wheels, suspension, hips), each stage in the order they joined.
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace mx {

// A behaviour whose view update runs in the pass while it is active and enabled.
class IRigView {
public:
    virtual ~IRigView() = default;
    virtual void UpdateRigView() = 0;
};

class RigViewPass final : public engine::EngineSystem {
public:
    enum class Stage { Stick, Finish };
    // After the IK solves (order -100) and before the interface layout (-50) and drawing (0).
    static constexpr int kOrder = -90;

    RigViewPass();
    ~RigViewPass() override;

    // The running runtime's pass; null when none runs.
    static RigViewPass* Current();
    // Joining twice keeps the first place; a destroyed view leaves by itself.
    void Join(engine::MonoBehaviour* behaviour, IRigView* view, Stage stage);
    void Leave(const engine::MonoBehaviour* behaviour);
    void Run();

private:
    struct Entry {
        engine::Ref<engine::MonoBehaviour> behaviour;
        IRigView* view = nullptr;
    };
    std::vector<Entry> stages_[2];
    engine::HookId hook_ = 0;
};

}  // namespace mx
