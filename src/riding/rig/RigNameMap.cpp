/*
 * Both lookups share one recursive walk and differ in what their visitor returns. Build always
 * returns true, so it reaches every node. The rig search returns false once it has both rigs,
 * which ends the walk.
 */
#include "src/riding/rig/RigNameMap.h"

#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mx {

namespace {

// Depth first, parents before children, as the hierarchy lists them.
void Walk(engine::Transform* node, int depth, const std::function<bool(engine::Transform*, int)>& visit) {
    // False prunes only this node's children; its siblings are still visited, so a visitor that
    // wants to stop must keep returning false.
    if (!visit(node, depth)) return;
    for (int i = 0; i < node->childCount(); ++i) Walk(node->GetChild(i), depth + 1, visit);
}

}  // namespace

RigNameMap::Map RigNameMap::Build(engine::Transform* root) {
    Map map;
    if (root == nullptr) return map;
    Walk(root, 0, [&map](engine::Transform* node, int) {
        std::string name = node->gameObject()->name();
        // With "Hip" taken, the next ones become "Hip_" and "Hip__"; a twelfth "Hip" finds all
        // eleven forms taken and is dropped, though its children are still walked.
        for (int loop = 0; map.count(name) != 0; ++loop) {
            if (loop == MaxLoop) return true;  // still taken: left out
            name += "_";
            engine::Debug::LogError("Dublicate name " + name + " in hierarhy");
        }
        // Must come before the append: the size is then the position the new entry will get.
        map.index[name] = map.entries.size();
        map.entries.emplace_back(name, engine::Ref<engine::Transform>(node));
        return true;
    });
    return map;
}

void RigNameMap::FindRigsJackBike(engine::Transform* root, const std::string& rigJack, const std::string& rigBike,
                                  engine::Transform*& jack, engine::Transform*& bike, int minDepth) {
    jack = nullptr;
    bike = nullptr;
    if (root == nullptr) return;
    bool done = false;
    Walk(root, 0, [&](engine::Transform* node, int depth) {
        if (done) return false;
        if (depth >= minDepth) {
            const std::string& name = node->gameObject()->name();
            if (jack == nullptr && name == rigJack) jack = node;
            if (bike == nullptr && name == rigBike) bike = node;
            done = jack != nullptr && bike != nullptr;
        }
        return !done;
    });
}

}  // namespace mx
