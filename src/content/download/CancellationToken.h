#pragma once

#include <limits>
#include <memory>

namespace mx {

class CancellationTokenSource;

// The read side of a CancellationTokenSource, handed to a file-store transfer. The transfer polls it
// once per frame. A default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }

private:
    friend class CancellationTokenSource;

    // Shared by the source and its tokens: an explicit cancel, or a deadline on the engine's unscaled
    // virtual clock that cancels by itself once passed.
    struct State {
        bool canceled = false;
        double deadline = std::numeric_limits<double>::infinity();
        bool IsCanceled() const;
    };

    explicit CancellationToken(std::shared_ptr<const State> state) : state_(std::move(state)) {}

    std::shared_ptr<const State> state_;
};

}  // namespace mx
