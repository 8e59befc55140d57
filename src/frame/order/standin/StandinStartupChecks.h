#pragma once

#include "src/frame/order/IStartupChecks.h"

namespace mx::standin {

// The start-up checks until they exist: the server is up and the app is current, unless a test says
// otherwise.
class StandinStartupChecks : public IStartupChecks {
public:
    bool ShutDownServer() const override { return shutDownServer; }
    bool isEqual() const override { return appVersionEqual; }

    bool shutDownServer = false;
    bool appVersionEqual = true;
};

}  // namespace mx::standin
