#pragma once
// Push stand-in: hands out the token from SdkSettings on a worker thread when the
// first token handler is added; messages are injected with SimulateMessage.
#include "engine/sdk/PushMessaging.h"

#include <thread>

namespace engine {

class LocalPushMessaging : public IPushMessaging {
public:
    ~LocalPushMessaging() override;
    HandlerId AddTokenReceived(TokenHandler h) override;
    HandlerId AddMessageReceived(MessageHandler h) override;
    void Remove(HandlerId id) override;

    // Raises on a worker thread (as the service does) or on the calling thread.
    void SimulateToken(const std::string& token, bool onWorker = true);
    void SimulateMessage(const PushMessage& m, bool onWorker = true);
    void WaitIdle();

private:
    void RaiseToken(const std::string& token);
    void RaiseMessage(const PushMessage& m);
    void Spawn(std::function<void()> fn);

    std::mutex mutex_;
    HandlerId next_ = 1;
    std::vector<std::pair<HandlerId, TokenHandler>> tokenHandlers_;
    std::vector<std::pair<HandlerId, MessageHandler>> messageHandlers_;
    bool tokenSent_ = false;
    std::mutex threadsMutex_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
