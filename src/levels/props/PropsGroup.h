#pragma once
// The shared part of the group visibility props: each class keeps a process-wide list of its live
// members in waking order, and a member applies its class's rule to the members of its group (same
// `_group`) when it wakes. A member leaves the list when destroyed, not when hidden; one placed under
// a hidden parent wakes (and joins) only when first shown.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

template <class Member>
class PropsGroup : public engine::MonoBehaviour {
public:
    std::string _group;

    void Awake() override {
        _props.emplace_back(static_cast<Member*>(this));
        static_cast<Member*>(this)->UpdateGroup();
    }
    void OnDestroy() override {
        _props.erase(std::remove_if(_props.begin(), _props.end(),
                                    [this](const engine::Ref<Member>& m) {
                                        return m.Get() == nullptr || m.Get() == static_cast<Member*>(this);
                                    }),
                     _props.end());
    }

    // The live members of this member's group, in waking order.
    std::vector<Member*> Members() const {
        std::vector<Member*> out;
        for (const engine::Ref<Member>& m : _props)
            if (Member* p = m.Get(); p != nullptr && !p->destroyPending() && p->_group == _group) out.push_back(p);
        return out;
    }
    static std::size_t LiveCount() { return _props.size(); }

protected:
    PropsGroup() = default;
    PropsGroup(const PropsGroup&) = default;

private:
    static inline std::vector<engine::Ref<Member>> _props;
};

}  // namespace mx
