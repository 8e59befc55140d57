#pragma once

#include <mutex>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/PushMessaging.h"
#include "src/frame/IService.h"

namespace mx {

class ProfileServerCommands;

// Keeps the push-messaging registration token and hands it to the game service ("/push_id") after a
// login sync; incoming messages are only logged. The push SDK raises its events on its own threads:
// the handlers only replace the token as one whole text under a lock and write a log line, and touch
// no member of the service, so an event that arrives while the service goes away is harmless. The
// token never reaches the log.
class CloudMessagesService : public IService {
public:
    CloudMessagesService();
    ~CloudMessagesService() override;
    CloudMessagesService(const CloudMessagesService&) = delete;
    CloudMessagesService& operator=(const CloudMessagesService&) = delete;

    // Main thread. Sends the last token reported; without one, logs the error and sends nothing.
    void SendVapID();

    // The push SDK's handlers; any thread.
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const engine::PushMessage& message);

    // The token is kept for the run only; this forgets it (a new run, or tests).
    static void ResetRunState();

private:
    void SubscribeEvents();
    static std::string CloudToken();

    static inline std::mutex _tokenLock;
    static inline std::string _cloudToken;

    engine::Ref<ProfileServerCommands> _profileManagerInstance;
    engine::IPushMessaging* _subscribedTo = nullptr;
    engine::IPushMessaging::HandlerId _tokenHandler = 0;
    engine::IPushMessaging::HandlerId _messageHandler = 0;
};

}  // namespace mx
