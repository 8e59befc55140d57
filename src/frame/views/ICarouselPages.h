#pragma once

#include "engine/core/Event.h"

namespace mx {

// What the page dots read of a carousel: how many pages it has, the one shown, and an event with the
// index of each newly selected page.
class ICarouselPages {
public:
    virtual ~ICarouselPages() = default;
    virtual int PageCount() const = 0;
    virtual int LatestSelected() const = 0;
    virtual engine::Event<int>& ItemSelected() = 0;
};

}  // namespace mx
