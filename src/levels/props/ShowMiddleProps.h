#pragma once

#include "src/levels/props/PropsGroup.h"

namespace mx {

// Of a group of props along a track, only the member at index count / 2 stays visible.
class ShowMiddleProps : public PropsGroup<ShowMiddleProps> {
public:
    ShowMiddleProps() = default;
    ShowMiddleProps(const ShowMiddleProps&) = default;

    void UpdateGroup() {
        const auto members = Members();
        for (auto* m : members) m->gameObject()->SetActive(false);
        if (!members.empty()) members[members.size() / 2]->gameObject()->SetActive(true);
    }
};

}  // namespace mx
