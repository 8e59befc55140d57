/*
 * Holds the latest push registration token and posts it to the game service on request. The
 * messaging service reports tokens to static handlers, which write the shared text under a lock;
 * SendVapID later takes a copy and sends it through the profile client. The constructor subscribes
 * and the destructor unsubscribes, so the handler ids live as long as the object.
 */
#include "src/account/CloudMessagesService.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonText.h"
#include "engine/web/WebRequest.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/PushIdPostDTO.h"

namespace mx {

CloudMessagesService::CloudMessagesService() {
    SubscribeEvents();
}

CloudMessagesService::~CloudMessagesService() {
    // Only from the messaging service subscribed to: a replaced one does not know these ids.
    if (_subscribedTo != nullptr && _subscribedTo == &engine::PushMessaging::Instance()) {
        _subscribedTo->Remove(_tokenHandler);
        _subscribedTo->Remove(_messageHandler);
    }
}

void CloudMessagesService::SubscribeEvents() {
    engine::IPushMessaging& messaging = engine::PushMessaging::Instance();
    // Remembered so that the destructor can compare it with the messaging service then in place;
    // the two ids below have meaning only for this one.
    _subscribedTo = &messaging;
    _tokenHandler = messaging.AddTokenReceived(&CloudMessagesService::OnTokenReceived);
    _messageHandler = messaging.AddMessageReceived(&CloudMessagesService::OnMessageReceived);
}

void CloudMessagesService::OnTokenReceived(const std::string& token) {
    {
        std::lock_guard<std::mutex> guard(_tokenLock);
        _cloudToken = token;
    }
    // Logged after the inner block has released the lock, so a slow log never holds up a reader of
    // the token.
    engine::Debug::Log("Push registration token received");
}

void CloudMessagesService::OnMessageReceived(const engine::PushMessage& message) {
    engine::Debug::Log("Received a new message from: " + message.From);
}

std::string CloudMessagesService::CloudToken() {
    std::lock_guard<std::mutex> guard(_tokenLock);
    return _cloudToken;
}

void CloudMessagesService::ResetRunState() {
    std::lock_guard<std::mutex> guard(_tokenLock);
    _cloudToken.clear();
}

void CloudMessagesService::SendVapID() {
    // Works on a copy taken under the lock, so a token arriving meanwhile cannot change the text
    // being sent.
    const std::string token = CloudToken();
    if (token.empty()) {
        // Expected wherever no push service hands out a token (headless runs, this machine): not a fault.
        engine::Debug::Log("VAP ID sending result: No VapID. ERROR");
        return;
    }
    // The client is looked up again whenever the held reference is empty, and it can still be null
    // afterwards.
    if (_profileManagerInstance.Get() == nullptr) _profileManagerInstance = ProfileServerCommands::Instance();
    ProfileServerCommands* client = _profileManagerInstance.Get();
    if (client == nullptr) return;
    engine::Debug::Log("Sending the push registration token");
    // The client posts this with the bearer token, so before sign-in nothing goes out and the
    // callback never runs. The callback captures nothing and may outlive this service.
    client->SendVapID(engine::json::JsonText::ToJson(PushIdPostDTO{token}), [](const engine::web::WebRequest& request) {
        engine::Debug::Log("VAP ID sending result: " + std::to_string(request.responseCode()));
    });
}

}  // namespace mx
