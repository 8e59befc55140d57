#pragma once

#include "src/levels/props/PropsGroup.h"

namespace mx {

// Of a group of props along a track, only the first to wake stays visible.
class ShowFirstProps : public PropsGroup<ShowFirstProps> {
public:
    ShowFirstProps() = default;
    ShowFirstProps(const ShowFirstProps&) = default;

    void UpdateGroup() {
        const auto members = Members();
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->gameObject()->SetActive(i == 0);
    }
};

}  // namespace mx
