#pragma once
// Links a vehicle's two tuning getters to a tuning source; the getters keep the source alive. A
// look-up that fails (such as an id the source does not know) is read as a missing value by TuningRead.
#include <memory>

namespace mx {

class IInstanceCore;
class ITuningSource;

class TuningLink {
public:
    TuningLink() = delete;
    static void Link(IInstanceCore& core, std::shared_ptr<const ITuningSource> source);
};

}  // namespace mx
