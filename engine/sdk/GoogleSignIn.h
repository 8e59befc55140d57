#pragma once
// Google Sign-In as the game sees it: each sign-in returns a task whose continuation
// runs on a worker thread once the task ends (faulted, cancelled or completed). The
// game hands the result to the main thread itself.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool RequestIdToken = false;
    bool RequestEmail = true;
    bool UseGameSignIn = false;
    bool ForceTokenRefresh = false;
};

struct GoogleSignInUser {
    std::string UserId;
    std::string IdToken;
    std::string Email;
    std::string DisplayName;
};

// The SDK's sign-in exception; faulted tasks hold it as the inner exception.
struct GoogleSignInException {
    enum class ServiceStatus {
        Success = 0,
        DeveloperError = 10,
        Error = 13,
        Interrupted = 14,
        Canceled = 16,
        NetworkError = 7,
        InternalError = 8
    };
    ServiceStatus Status = ServiceStatus::Error;
    std::string Message;
};

class GoogleSignInTask {
public:
    enum class State { Running, Faulted, Canceled, Completed };

    bool IsCompleted() const;  // ended in any way
    bool IsFaulted() const;
    bool IsCanceled() const;
    State state() const;
    // Valid once completed without fault or cancel.
    const GoogleSignInUser& Result() const { return result_; }
    // Valid once faulted: the aggregate's inner exception.
    const std::optional<GoogleSignInException>& Exception() const { return exception_; }

    // Runs on a worker thread when the task ends (at once on a worker when it already has).
    void ContinueWith(std::function<void(const GoogleSignInTask&)> continuation);

    // Producer side.
    void Complete(GoogleSignInUser user);
    void Fault(GoogleSignInException e);
    void Cancel();

    explicit GoogleSignInTask(std::function<void(std::function<void()>)> runOnWorker)
        : runOnWorker_(std::move(runOnWorker)) {}

private:
    void Finish(State s);
    mutable std::mutex mutex_;
    State state_ = State::Running;
    GoogleSignInUser result_;
    std::optional<GoogleSignInException> exception_;
    std::vector<std::function<void(const GoogleSignInTask&)>> continuations_;
    std::function<void(std::function<void()>)> runOnWorker_;
    std::weak_ptr<GoogleSignInTask> self_;
    friend class LocalGoogleSignIn;
};

class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;
    virtual std::shared_ptr<GoogleSignInTask> SignIn() = 0;
    virtual std::shared_ptr<GoogleSignInTask> SignInSilently() = 0;
    virtual void SignOut() = 0;
    virtual void Disconnect() = 0;
};

class GoogleSignIn {
public:
    // Set before signing in, as the SDK requires.
    static GoogleSignInConfiguration& Configuration();
    static void SetConfiguration(const GoogleSignInConfiguration& c);
    static IGoogleSignIn& DefaultInstance();
    static void SetDefaultInstance(std::unique_ptr<IGoogleSignIn> instance);
};

}  // namespace engine
