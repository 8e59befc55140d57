#pragma once
// Links a vehicle's two trick-index getters to a trick index source; the getters keep it alive.
#include <memory>

namespace mx {

class IInstanceCore;
class ITrickIndexSource;

class TrickIndexLink {
public:
    TrickIndexLink() = delete;
    static void Link(IInstanceCore& core, std::shared_ptr<const ITrickIndexSource> source);
};

}  // namespace mx
