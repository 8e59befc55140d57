#include "src/content/download/CancellationTokenSource.h"

#include "engine/core/Time.h"

namespace mx {

bool CancellationToken::State::IsCanceled() const {
    return canceled || static_cast<double>(engine::Time::unscaledTime()) >= deadline;
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ != nullptr && state_->IsCanceled();
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationToken::State>()) {}

CancellationTokenSource::CancellationTokenSource(float seconds) : CancellationTokenSource() {
    CancelAfter(seconds);
}

void CancellationTokenSource::Cancel() {
    state_->canceled = true;
}

void CancellationTokenSource::CancelAfter(float seconds) {
    if (state_->IsCanceled()) return;
    state_->deadline = static_cast<double>(engine::Time::unscaledTime()) + static_cast<double>(seconds);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCanceled();
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

}  // namespace mx
