#pragma once

#include "src/levels/props/PropsGroup.h"

namespace mx {

// Of a group of props along a track, every member but the last to wake is hidden; the last keeps the
// state it has.
class ShowLastProps : public PropsGroup<ShowLastProps> {
public:
    ShowLastProps() = default;
    ShowLastProps(const ShowLastProps&) = default;

    void UpdateGroup() {
        const auto members = Members();
        for (std::size_t i = 0; i + 1 < members.size(); ++i) members[i]->gameObject()->SetActive(false);
    }
};

}  // namespace mx
