#include "src/content/tuning/Maintenancece.h"

#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/ServerStatusResponse.h"
#include "src/content/tuning/IStartupPopups.h"

namespace mx {

void Maintenancece::Check(ProfileServerCommands& commands, IStartupPopups& popups) {
    commands.GetServerStatus([&popups](const engine::web::WebRequest& request) {
        OnStatusReply(request.responseCode(), request.text(), popups);
    });
}

void Maintenancece::OnStatusReply(std::int64_t responseCode, std::string_view text, IStartupPopups& popups) {
    if (ServerStatusResponse::Judge(responseCode, text) != ServerStatusResponse::State::Down) return;
    engine::Debug::LogWarning("Game service is down (status " + std::to_string(responseCode) + ")");
    ShutDownServer = true;
    popups.ShowServerDisconnect();
    popups.StopAllRoutines();
}

}  // namespace mx
