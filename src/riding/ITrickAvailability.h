#pragma once
// What the riding input needs of the trick catalogue: which tricks and tiers are bought and which
// trick is the current 360 variant, and where the n-th trick of a category sits in the catalogue. The
// catalogue supplies it; without one nothing is bought.
namespace mx {

class ITrickAvailability {
public:
    virtual ~ITrickAvailability() = default;
    virtual bool CheckTrick(int trickIndex) const = 0;
    virtual bool CheckTier(int tier) const = 0;
    virtual int Current360TrickIndex() const = 0;
    // The catalogue index of the `index`-th trick of `category`; -1 when there is none.
    virtual int GetTrickIndexByCategory(int index, int category) const = 0;
};

}  // namespace mx
