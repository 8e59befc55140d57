/*
 * Asks the game service for its status whenever its address is announced on the event bus, and
 * reacts when the reply is judged as down. Listen subscribes, the event handler sends the request,
 * and OnStatusReply sets the static shutdown flag, shows the popup and stops the routines.
 */
#include "src/content/tuning/Maintenancece.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/ServerStatusResponse.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"

namespace mx {

namespace {
bool g_listening = false;
}

void Maintenancece::Listen() {
    // Each component that wakes calls this; the guard keeps one subscription, hence one request
    // per announced address.
    if (g_listening) return;
    g_listening = true;
    // Not bound to this component: the check outlives the scene that started it.
    EventManager::Instance().AddListener<GameServiceUrlRecieved>(
        EventManager::EventDelegate<GameServiceUrlRecieved>::Function(&Maintenancece::OnGameServiceUrlRecieved));
}

void Maintenancece::OnGameServiceUrlRecieved(const GameServiceUrlRecieved&) {
    ProfileServerCommands* commands = ProfileServerCommands::Instance();
    std::shared_ptr<IStartupPopups> popups = AllServices::Container().SingleShared<IStartupPopups>();
    if (commands == nullptr || popups == nullptr) return;
    // The shared pointer is captured by value, so the popups stay alive until the reply arrives.
    commands->GetServerStatus([popups](const engine::web::WebRequest& request) {
        OnStatusReply(request.responseCode(), request.text(), *popups);
    });
}

void Maintenancece::Check(ProfileServerCommands& commands, IStartupPopups& popups) {
    // Captured by reference here: the caller must keep popups alive until the reply.
    commands.GetServerStatus([&popups](const engine::web::WebRequest& request) {
        OnStatusReply(request.responseCode(), request.text(), popups);
    });
}

void Maintenancece::OnStatusReply(std::int64_t responseCode, std::string_view text, IStartupPopups& popups) {
    if (ServerStatusResponse::Judge(responseCode, text) != ServerStatusResponse::State::Down) return;
    engine::Debug::LogWarning("Game service is down (status " + std::to_string(responseCode) + ")");
    // Set before the popup call, so code run from there already sees the shutdown.
    ShutDownServer = true;
    popups.ShowServerDisconnect();
    popups.StopAllRoutines();
}

}  // namespace mx
