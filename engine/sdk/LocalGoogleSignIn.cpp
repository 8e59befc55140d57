#include "engine/sdk/LocalGoogleSignIn.h"

#include "engine/core/Debug.h"
#include "engine/sdk/SdkSettings.h"

namespace engine {
namespace {
std::mutex g_mutex;
GoogleSignInConfiguration g_config;
std::unique_ptr<IGoogleSignIn> g_instance;
}  // namespace

GoogleSignInConfiguration& GoogleSignIn::Configuration() {
    return g_config;
}

void GoogleSignIn::SetConfiguration(const GoogleSignInConfiguration& c) {
    std::lock_guard lock(g_mutex);
    g_config = c;
}

IGoogleSignIn& GoogleSignIn::DefaultInstance() {
    std::lock_guard lock(g_mutex);
    if (!g_instance) g_instance = std::make_unique<LocalGoogleSignIn>();
    return *g_instance;
}

void GoogleSignIn::SetDefaultInstance(std::unique_ptr<IGoogleSignIn> instance) {
    std::unique_ptr<IGoogleSignIn> old;
    {
        std::lock_guard lock(g_mutex);
        old = std::move(g_instance);
        g_instance = std::move(instance);
    }
    // old (and its worker threads) goes here, outside the lock.
}

bool GoogleSignInTask::IsCompleted() const {
    return state() != State::Running;
}
bool GoogleSignInTask::IsFaulted() const {
    return state() == State::Faulted;
}
bool GoogleSignInTask::IsCanceled() const {
    return state() == State::Canceled;
}

GoogleSignInTask::State GoogleSignInTask::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void GoogleSignInTask::ContinueWith(std::function<void(const GoogleSignInTask&)> continuation) {
    if (!continuation) return;
    bool done = false;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Running)
            continuations_.push_back(std::move(continuation));
        else
            done = true;
    }
    if (done) {
        auto self = self_.lock();
        runOnWorker_([self, c = std::move(continuation)] { c(*self); });
    }
}

void GoogleSignInTask::Finish(State s) {
    std::vector<std::function<void(const GoogleSignInTask&)>> run;
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Running) return;
        state_ = s;
        run.swap(continuations_);
    }
    auto self = self_.lock();
    for (auto& c : run) runOnWorker_([self, c = std::move(c)] { c(*self); });
}

void GoogleSignInTask::Complete(GoogleSignInUser user) {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Running) return;
        result_ = std::move(user);
    }
    Finish(State::Completed);
}

void GoogleSignInTask::Fault(GoogleSignInException e) {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Running) return;
        exception_ = std::move(e);
    }
    Finish(State::Faulted);
}

void GoogleSignInTask::Cancel() {
    Finish(State::Canceled);
}

LocalGoogleSignIn::~LocalGoogleSignIn() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(threadsMutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads) {
        if (t.joinable()) t.join();
    }
}

void LocalGoogleSignIn::RunOnWorker(std::function<void()> fn) {
    ++running_;
    std::lock_guard lock(threadsMutex_);
    threads_.emplace_back([this, fn = std::move(fn)] {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e, "Google sign-in continuation");
        }
        {
            std::lock_guard l(idleMutex_);
            --running_;
        }
        idle_.notify_all();
    });
}

void LocalGoogleSignIn::WaitIdle() {
    std::unique_lock lock(idleMutex_);
    idle_.wait(lock, [this] { return running_.load() == 0; });
}

std::shared_ptr<GoogleSignInTask> LocalGoogleSignIn::Start(bool silent) {
    auto task = std::make_shared<GoogleSignInTask>([this](std::function<void()> fn) { RunOnWorker(std::move(fn)); });
    task->self_ = task;
    const SdkSettings s = SdkSettings::Current();
    const GoogleSignInConfiguration config = GoogleSignIn::Configuration();
    RunOnWorker([this, task, s, config, silent] {
        const std::string& result = silent ? s.google.silentResult : s.google.result;
        if (!s.google.webClientId.empty() && config.WebClientId != s.google.webClientId) {
            task->Fault(
                {GoogleSignInException::ServiceStatus::DeveloperError, "DEVELOPER_ERROR: unknown web client id"});
        } else if (result == "cancelled" || result == "canceled") {
            task->Cancel();
        } else if (result == "faulted" || s.google.idToken.empty()) {
            task->Fault({static_cast<GoogleSignInException::ServiceStatus>(s.google.faultStatus), "Sign-in failed"});
        } else {
            GoogleSignInUser u;
            u.UserId = s.google.userId;
            u.IdToken = config.RequestIdToken ? s.google.idToken : std::string();
            u.Email = s.google.email;
            signedIn_ = true;
            task->Complete(std::move(u));
        }
    });
    return task;
}

std::shared_ptr<GoogleSignInTask> LocalGoogleSignIn::SignIn() {
    return Start(false);
}
std::shared_ptr<GoogleSignInTask> LocalGoogleSignIn::SignInSilently() {
    return Start(true);
}

void LocalGoogleSignIn::SignOut() {
    signedIn_ = false;
    ++signOuts_;
}

void LocalGoogleSignIn::Disconnect() {
    signedIn_ = false;
    ++disconnects_;
}

}  // namespace engine
