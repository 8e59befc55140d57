#pragma once

namespace mx {

// A cooperative cancel flag for one CDN transfer: the loader sets it, the transfer checks it once per
// frame and aborts its request. Once set it stays set; a loader makes a new one for each start.
class VantraCancelationToken {
public:
    bool IsCanceled() const { return _isCanceled; }
    void Cancel() { _isCanceled = true; }

private:
    bool _isCanceled = false;
};

}  // namespace mx
