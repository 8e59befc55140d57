#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Transform.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

bool Active(const Component* c) {
    return c->gameObject()->activeInHierarchy() && c->enabledSelf();
}

template <class F>
void Guard(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, "UI layout");
    }
}

// Whether a component's type is a layout element or a layout controller, remembered per type: every
// root canvas is laid out each frame, and a cross-cast that fails walks the class tree comparing names.
// The cross-cast offsets are fixed for a complete type, so the casts themselves are remembered too.
struct LayoutRoles {
    bool element = false;
    bool controller = false;
    std::ptrdiff_t elementOffset = 0;
    std::ptrdiff_t controllerOffset = 0;
};

template <class To>
std::ptrdiff_t OffsetOf(Component* c, To* to) {
    return reinterpret_cast<char*>(to) - reinterpret_cast<char*>(c);
}

template <class To>
To* At(Component* c, std::ptrdiff_t offset) {
    return reinterpret_cast<To*>(reinterpret_cast<char*>(c) + offset);
}

const LayoutRoles& RolesOf(Component* c) {
    static std::unordered_map<const std::type_info*, LayoutRoles> known;
    const std::type_info* type = &typeid(*c);
    auto found = known.find(type);
    if (found != known.end()) return found->second;
    LayoutRoles roles;
    if (auto* le = dynamic_cast<ILayoutElement*>(c)) {
        roles.element = true;
        roles.elementOffset = OffsetOf(c, le);
    }
    if (auto* lc = dynamic_cast<ILayoutController*>(c)) {
        roles.controller = true;
        roles.controllerOffset = OffsetOf(c, lc);
    }
    return known.emplace(type, roles).first->second;
}

// The active subtree with its layout components, gathered once for the four passes: nodes in pre-order
// (parents before children), the post-order of their indices, and each node's elements and controllers
// in component order. Objects without layout components are left out: the passes have nothing to do there.
struct LayoutTree {
    struct Node {
        std::size_t firstElement = 0, elementEnd = 0, firstController = 0, controllerEnd = 0;
    };
    std::vector<Node> nodes;
    std::vector<std::size_t> postOrder;
    std::vector<std::pair<Component*, ILayoutElement*>> elements;
    std::vector<std::pair<Component*, ILayoutController*>> controllers;

    void Collect(Transform* t) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        Node node;
        node.firstElement = elements.size();
        node.firstController = controllers.size();
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAtIndex(i);
            const LayoutRoles& roles = RolesOf(c);
            if (roles.element) elements.emplace_back(c, At<ILayoutElement>(c, roles.elementOffset));
            if (roles.controller) controllers.emplace_back(c, At<ILayoutController>(c, roles.controllerOffset));
        }
        node.elementEnd = elements.size();
        node.controllerEnd = controllers.size();
        const bool takesPart = node.elementEnd > node.firstElement || node.controllerEnd > node.firstController;
        const std::size_t index = nodes.size();
        if (takesPart) nodes.push_back(node);
        for (Transform* child : t->children()) Collect(child);
        if (takesPart) postOrder.push_back(index);
    }
};

// The gathered trees are kept between frames, as layout runs every frame: a root's tree is gathered again
// only when the object tree changed shape since (see HierarchyVersion). A rebuild started from a layout
// callback gathers into its own.
class TreeLease {
public:
    explicit TreeLease(Transform* root) : shared_(!sharedInUse_) {
        if (!shared_) {
            own_.Collect(root);
            return;
        }
        sharedInUse_ = true;
        const std::uint64_t version = HierarchyVersion::Current();
        auto found = cache_.find(root);
        if (found != cache_.end() && found->second.version == version) {
            tree_ = &found->second.tree;
            return;
        }
        // Trees gathered before the last change are stale for every root: drop them with the new one's.
        for (auto it = cache_.begin(); it != cache_.end();)
            it = it->second.version != version ? cache_.erase(it) : ++it;
        Cached& cached = cache_[root];
        cached.version = version;
        cached.tree.Collect(root);
        tree_ = &cached.tree;
    }
    ~TreeLease() {
        if (shared_) sharedInUse_ = false;
    }
    TreeLease(const TreeLease&) = delete;
    TreeLease& operator=(const TreeLease&) = delete;
    LayoutTree& tree() { return shared_ ? *tree_ : own_; }

private:
    struct Cached {
        std::uint64_t version = 0;
        LayoutTree tree;
    };
    static inline std::unordered_map<Transform*, Cached> cache_;
    static inline bool sharedInUse_ = false;
    bool shared_;
    LayoutTree* tree_ = nullptr;
    LayoutTree own_;
};

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->transform()) return;
    TreeLease lease(root->transform());
    LayoutTree& tree = lease.tree();
    for (bool horizontal : {true, false}) {
        // Sizes bottom-up...
        for (std::size_t index : tree.postOrder) {
            const LayoutTree::Node& node = tree.nodes[index];
            for (std::size_t i = node.firstElement; i < node.elementEnd; ++i) {
                auto [c, le] = tree.elements[i];
                if (!Active(c)) continue;
                Guard([&] { horizontal ? le->CalculateLayoutInputHorizontal() : le->CalculateLayoutInputVertical(); });
            }
        }
        // ...applied top-down; a node's self controllers (fitters) first: a group lays its children out in
        // the size they set.
        for (const LayoutTree::Node& node : tree.nodes) {
            for (int pass = 0; pass < 2; ++pass) {
                for (std::size_t i = node.firstController; i < node.controllerEnd; ++i) {
                    auto [c, lc] = tree.controllers[i];
                    if (!Active(c) || lc->isSelfController() != (pass == 0)) continue;
                    Guard([&] { horizontal ? lc->SetLayoutHorizontal() : lc->SetLayoutVertical(); });
                }
            }
        }
    }
}

}  // namespace engine
