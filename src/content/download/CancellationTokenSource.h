#pragma once

#include <memory>

#include "src/content/download/CancellationToken.h"

namespace mx {

// Cancels file-store transfers: at once with Cancel, or by itself once a time has passed without the
// owner pushing it back (CancelAfter from now). Time is the engine's unscaled virtual clock, so the
// inactivity time-out of a download follows the loop, not the wall clock. Main thread only.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // Cancels itself `seconds` from now.
    explicit CancellationTokenSource(float seconds);

    void Cancel();
    // (Re)starts the self-cancel `seconds` from now; nothing once cancelled.
    void CancelAfter(float seconds);
    bool IsCancellationRequested() const;
    CancellationToken Token() const;

private:
    std::shared_ptr<CancellationToken::State> state_;
};

}  // namespace mx
