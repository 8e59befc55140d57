#pragma once

#include <memory>

#include "src/frame/IService.h"

namespace mx {

class Division;

// The leaderboard popup of a division, which the race card's leaders button opens. The social code's
// leaderboard answers it; the composition root registers it.
class IDivisionLeaderboard : public IService {
public:
    virtual void Show(const std::shared_ptr<Division>& division) = 0;
};

}  // namespace mx
