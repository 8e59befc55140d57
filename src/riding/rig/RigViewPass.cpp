/*
 * Keeps one list of views per stage and runs both from a single hook in the runtime's loop. Join
 * adds an entry, while Leave only blanks it; Run removes blanked and destroyed entries once it has
 * gone through a stage's list. This lets views join or leave in the middle of a pass.
 */
#include "src/riding/rig/RigViewPass.h"

#include <vector>
#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace mx {

RigViewPass::RigViewPass() {
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        hook_ = rt->AddHook(
            engine::LoopPhase::PostLateUpdate, [this] { Run(); }, kOrder, "rig views");
    }
}

// The hook goes with the runtime that owns this pass.
RigViewPass::~RigViewPass() = default;

RigViewPass* RigViewPass::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt != nullptr ? &rt->GetSystem<RigViewPass>() : nullptr;
}

void RigViewPass::Join(engine::MonoBehaviour* behaviour, IRigView* view, Stage stage) {
    if (behaviour == nullptr || view == nullptr) return;
    std::vector<Entry>& list = stages_[static_cast<int>(stage)];
    for (Entry& e : list) {
        if (e.behaviour.Get() == behaviour) {
            e.view = view;  // back after a Leave that the pass has not swept yet
            return;
        }
    }
    list.push_back({engine::Ref<engine::MonoBehaviour>(behaviour), view});
}

void RigViewPass::Leave(const engine::MonoBehaviour* behaviour) {
    for (std::vector<Entry>& list : stages_) {
        for (Entry& e : list) {
            // Blanked rather than erased, so the index of a running pass stays valid.
            if (e.behaviour.Get() == behaviour) e.view = nullptr;
        }
    }
}

void RigViewPass::Run() {
    for (std::vector<Entry>& list : stages_) {
        // By index: a view may make another join while the pass runs.
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Both pointers are copied out first, because a Join made during the update can
            // reallocate the vector.
            engine::MonoBehaviour* behaviour = list[i].behaviour.Get();
            IRigView* view = list[i].view;
            // An inactive behaviour is skipped but keeps its entry, and so its place in the order.
            if (behaviour == nullptr || view == nullptr || !behaviour->isActiveAndEnabled()) continue;
            try {
                // Caught per view, so one that throws a standard exception does not stop those
                // after it.
                view->UpdateRigView();
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("Rig view: an update failed: ") + e.what());
            }
        }
        std::erase_if(list, [](const Entry& e) { return !e.behaviour || e.view == nullptr; });
    }
}

}  // namespace mx
