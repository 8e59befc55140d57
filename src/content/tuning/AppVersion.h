#pragma once
// The app-version check: asks the account service for the needed version and closes the version gate
// (offering the store page) while the app is older.
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"

namespace mx {

class IStartupPopups;
class ProfileServerCommands;

class AppVersion : public engine::MonoBehaviour {
public:
    std::string GoogleId = "com.brundal.korvo";
    // The version gate, open from the start of the run.
    static inline bool isEqual = true;

    // Asks "/version" through the backend client, answered with the registered start-up popups.
    void Awake() override;
    // Asks "/version"; the reply is judged by OnVersionReply with the app's own version.
    void Awake(ProfileServerCommands& commands, IStartupPopups& popups);
    // A reply that does not decode, or a version that is not two to four numbers, leaves the gate.
    void OnVersionReply(std::string_view replyText, const std::string& appVersion, IStartupPopups& popups) {
        Judge(replyText, appVersion, GoogleId, popups);
    }
    static void Judge(std::string_view replyText, const std::string& appVersion, const std::string& googleId,
                      IStartupPopups& popups);
};

}  // namespace mx
