#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// A menu button that opens the league board, or the all-leagues list.
class ShowRankButton : public engine::MonoBehaviour {
public:
    ShowRankButton() = default;
    ShowRankButton(const ShowRankButton&) = default;

    bool _allRanks = false;

    void Start() override;

private:
    void OnClick();
};

}  // namespace mx
