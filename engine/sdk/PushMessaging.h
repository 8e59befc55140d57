#pragma once
// Push messaging as the game sees it: a registration token and incoming messages,
// both raised on whatever thread the service uses (handlers must be thread-safe).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct PushMessage {
    std::string From;
    std::string MessageId;
    std::map<std::string, std::string> Data;
    std::string NotificationTitle;
    std::string NotificationBody;
};

class IPushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;
    using HandlerId = unsigned long;

    virtual ~IPushMessaging() = default;
    virtual HandlerId AddTokenReceived(TokenHandler h) = 0;
    virtual HandlerId AddMessageReceived(MessageHandler h) = 0;
    virtual void Remove(HandlerId id) = 0;
};

class PushMessaging {
public:
    static IPushMessaging& Instance();
    static void SetInstance(std::unique_ptr<IPushMessaging> m);
};

}  // namespace engine
