/*
 * Decides whether the app is recent enough by comparing its version with the one the server names.
 * Both Awake overloads send the request and leave the reply to Judge, which is static and needs no
 * living component. Judge writes the outcome to isEqual, one flag shared by the whole run, and
 * raises the new-version popup when the app is behind. A check that cannot be completed leaves the
 * flag at its earlier value.
 */
#include "src/content/tuning/AppVersion.h"

#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonText.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/VersionResponse.h"
#include "src/content/tuning/AppVersionNumber.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/frame/AllServices.h"
#include "src/frame/QuorExt.h"

namespace mx {

void AppVersion::Awake() {
    ProfileServerCommands* commands = ProfileServerCommands::Instance();
    // Shared, so a popup service replaced before the reply stays alive for it.
    std::shared_ptr<IStartupPopups> popups = AllServices::Container().SingleShared<IStartupPopups>();
    if (commands == nullptr || popups == nullptr) {
        engine::Debug::LogWarning("Version check skipped: no backend client or start-up popups");
        return;
    }
    // The lambda holds a copy of GoogleId and not the component itself.
    commands->GetVersion([googleId = GoogleId, popups](const std::string& text) {
        Judge(text, engine::Application::version(), googleId, *popups);
    });
}

// popups is captured by reference here, so the caller must keep it alive until the reply has come.
void AppVersion::Awake(ProfileServerCommands& commands, IStartupPopups& popups) {
    // The component may be gone when the reply comes; the reply is judged with its setting anyway.
    commands.GetVersion([googleId = GoogleId, &popups](const std::string& text) {
        Judge(text, engine::Application::version(), googleId, popups);
    });
}

void AppVersion::Judge(std::string_view replyText, const std::string& appVersion, const std::string& googleId,
                       IStartupPopups& popups) {
    const auto reply = QuorExt::FromJson<VersionResponse>(replyText);
    if (!reply) return;
    const std::string needed = reply->NeededVersion();
    const auto neededVersion = AppVersionNumber::Parse(needed);
    const auto app = AppVersionNumber::Parse(appVersion);
    if (!neededVersion || !app) {
        engine::Debug::LogWarning("Version check skipped: unreadable version \"" + needed + "\" or \"" + appVersion +
                                  "\"");
        return;
    }
    // Needed "1.4" against app "1.3.9" differs at the second number, 3 below 4, so the result is
    // -1 and the gate closes.
    const int compare = app->CompareTo(*neededVersion);
    engine::Debug::Log("Version: " + needed + "   app version: " + appVersion +
                       "   compare: " + std::to_string(compare));
    if (compare > 0) {
        isEqual = true;
        engine::Debug::Log("app_version is greater");
    } else if (compare == 0) {
        isEqual = true;
        engine::Debug::Log("versions are equal");
    } else {
        engine::Debug::Log("needed_version is greater");
        isEqual = false;
        const std::string url = "market://details?id=" + googleId;
        // The url is captured by value because the popup may run the action after Judge has
        // returned.
        popups.ShowNewVersion(needed, "Current version: " + appVersion, [url] { engine::Application::OpenURL(url); });
    }
}

}  // namespace mx
