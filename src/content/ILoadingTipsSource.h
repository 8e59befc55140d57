#pragma once

#include "src/content/LoadingTip.h"
#include "src/frame/IService.h"

namespace mx {

// The tips a loading screen shows, one by one. The tips holder registers itself under this type in
// the service container. GetNextTip and GetLastTip need HasTips first.
class ILoadingTipsSource : public IService {
public:
    virtual bool HasTips() const = 0;
    virtual LoadingTip GetNextTip() = 0;
    virtual LoadingTip GetLastTip() = 0;
};

}  // namespace mx
