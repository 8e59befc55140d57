#pragma once
// The start-up checks as the splash reads them.
#include "src/content/tuning/AppVersion.h"
#include "src/content/tuning/Maintenancece.h"
#include "src/frame/order/IStartupChecks.h"

namespace mx {

class StartupChecks final : public IStartupChecks {
public:
    bool ShutDownServer() const override { return Maintenancece::ShutDownServer; }
    bool isEqual() const override { return AppVersion::isEqual; }
};

}  // namespace mx
