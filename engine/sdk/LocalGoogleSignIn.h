#pragma once
// Google Sign-In stand-in: results from SdkSettings, finished on its own worker
// threads (joined before it goes away).
#include "engine/sdk/GoogleSignIn.h"

#include <thread>

namespace engine {

class LocalGoogleSignIn : public IGoogleSignIn {
public:
    LocalGoogleSignIn() = default;
    ~LocalGoogleSignIn() override;

    std::shared_ptr<GoogleSignInTask> SignIn() override;
    std::shared_ptr<GoogleSignInTask> SignInSilently() override;
    void SignOut() override;
    void Disconnect() override;

    bool signedIn() const { return signedIn_.load(); }
    int signOuts() const { return signOuts_.load(); }
    int disconnects() const { return disconnects_.load(); }
    // Blocks until every task and continuation has run (tests).
    void WaitIdle();

private:
    std::shared_ptr<GoogleSignInTask> Start(bool silent);
    void RunOnWorker(std::function<void()> fn);

    std::mutex threadsMutex_;
    std::vector<std::thread> threads_;
    std::atomic<int> running_{0};
    std::condition_variable idle_;
    std::mutex idleMutex_;
    std::atomic<bool> signedIn_{false};
    std::atomic<int> signOuts_{0};
    std::atomic<int> disconnects_{0};
};

}  // namespace engine
