#pragma once
// The tier of the trick buttons as the rider animation needs it: the current tier, which turns a
// pressed slot into trick number slot + tier x 8, and the return to tier 0 once a trick starts.
// The race's tier selector answers it; the composition root binds the two.
namespace mx {

class ITrickTier {
public:
    virtual ~ITrickTier() = default;
    virtual int CurrentTier() const = 0;
    // Back to tier 0 unless the player fixed the tier.
    virtual void ResetTier() = 0;
};

}  // namespace mx
