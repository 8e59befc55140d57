#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

// A practice card's setup strategy: when a card has one, its clicks go to PlayDivision and it shows
// FuelCost. OnDownload asks the card for its download dialog.
class DivisionSetup : public engine::MonoBehaviour {
public:
    DivisionSetup() = default;
    DivisionSetup(const DivisionSetup&) = default;

    engine::Event<> OnDownload;

    virtual void PlayDivision() {}
    virtual int FuelCost() = 0;
};

}  // namespace mx
