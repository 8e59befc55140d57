#pragma once

namespace mx {

// The start-up checks as the splash sees them: the server-status check and the app-version check. Both
// show their own popups; the splash only holds back the menu while either one objects.
class IStartupChecks {
public:
    virtual ~IStartupChecks() = default;
    // The game service reported itself down.
    virtual bool ShutDownServer() const = 0;
    // The app is not older than the version the account service asks for.
    virtual bool isEqual() const = 0;
};

}  // namespace mx
