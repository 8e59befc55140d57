#include "engine/sdk/LocalPushMessaging.h"

#include "engine/core/Debug.h"
#include "engine/sdk/SdkSettings.h"

#include <algorithm>

namespace engine {
namespace {
// Never destroyed: services kept in statics unsubscribe from the messaging in their destructors at exit,
// in an order no translation unit controls.
std::mutex& Mutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::unique_ptr<IPushMessaging>& Slot() {
    static auto* slot = new std::unique_ptr<IPushMessaging>;
    return *slot;
}
}  // namespace

IPushMessaging& PushMessaging::Instance() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_unique<LocalPushMessaging>();
    return *Slot();
}

void PushMessaging::SetInstance(std::unique_ptr<IPushMessaging> m) {
    std::unique_ptr<IPushMessaging> old;
    {
        std::lock_guard lock(Mutex());
        old = std::move(Slot());
        Slot() = std::move(m);
    }
}

LocalPushMessaging::~LocalPushMessaging() {
    WaitIdle();
}

void LocalPushMessaging::WaitIdle() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(threadsMutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads) {
        if (t.joinable()) t.join();
    }
}

void LocalPushMessaging::Spawn(std::function<void()> fn) {
    std::lock_guard lock(threadsMutex_);
    threads_.emplace_back(std::move(fn));
}

IPushMessaging::HandlerId LocalPushMessaging::AddTokenReceived(TokenHandler h) {
    HandlerId id = 0;
    bool sendToken = false;
    {
        std::lock_guard lock(mutex_);
        id = next_++;
        tokenHandlers_.emplace_back(id, std::move(h));
        sendToken = !tokenSent_;
        tokenSent_ = true;
    }
    if (sendToken) {
        const std::string token = SdkSettings::Current().push.token;
        if (!token.empty()) SimulateToken(token, true);
    }
    return id;
}

IPushMessaging::HandlerId LocalPushMessaging::AddMessageReceived(MessageHandler h) {
    std::lock_guard lock(mutex_);
    const HandlerId id = next_++;
    messageHandlers_.emplace_back(id, std::move(h));
    return id;
}

void LocalPushMessaging::Remove(HandlerId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(tokenHandlers_, [id](const auto& p) { return p.first == id; });
    std::erase_if(messageHandlers_, [id](const auto& p) { return p.first == id; });
}

void LocalPushMessaging::RaiseToken(const std::string& token) {
    std::vector<TokenHandler> hs;
    {
        std::lock_guard lock(mutex_);
        for (const auto& p : tokenHandlers_) hs.push_back(p.second);
    }
    for (const auto& h : hs) {
        try {
            h(token);
        } catch (const std::exception& e) {
            Debug::LogException(e, "push token handler");
        }
    }
}

void LocalPushMessaging::RaiseMessage(const PushMessage& m) {
    std::vector<MessageHandler> hs;
    {
        std::lock_guard lock(mutex_);
        for (const auto& p : messageHandlers_) hs.push_back(p.second);
    }
    for (const auto& h : hs) {
        try {
            h(m);
        } catch (const std::exception& e) {
            Debug::LogException(e, "push message handler");
        }
    }
}

void LocalPushMessaging::SimulateToken(const std::string& token, bool onWorker) {
    if (onWorker)
        Spawn([this, token] { RaiseToken(token); });
    else
        RaiseToken(token);
}

void LocalPushMessaging::SimulateMessage(const PushMessage& m, bool onWorker) {
    if (onWorker)
        Spawn([this, m] { RaiseMessage(m); });
    else
        RaiseMessage(m);
}

}  // namespace engine
