#pragma once
// Bones of a physical and a visual rig are matched by object name. A name map holds every object under a
// root (the root included) by name; a name already taken gets "_" appended, up to MaxLoop times, each
// retry logged as an error; a name still taken after that is left out.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class RigNameMap {
public:
    static constexpr int MaxLoop = 10;
    // In hierarchy order (parents before children), held by reference: a bone destroyed meanwhile reads
    // as null.
    struct Map {
        std::vector<std::pair<std::string, engine::Ref<engine::Transform>>> entries;
        std::map<std::string, std::size_t> index;
        std::size_t count(const std::string& name) const { return index.count(name); }
        engine::Transform* Find(const std::string& name) const {
            const auto found = index.find(name);
            return found != index.end() ? entries[found->second].second.Get() : nullptr;
        }
    };

    static Map Build(engine::Transform* root);
    // The rider's and the bike's rig roots among every object under root, skipping root and its direct
    // children (minDepth 2); the search ends as soon as both were seen. Either is null when missing. A
    // vehicle spawned as a root object of its own has its bike rig right below that root: minDepth 1.
    static void FindRigsJackBike(engine::Transform* root, const std::string& rigJack, const std::string& rigBike,
                                 engine::Transform*& jack, engine::Transform*& bike, int minDepth = 2);
};

}  // namespace mx
