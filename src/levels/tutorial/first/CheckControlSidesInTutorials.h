#pragma once
// Swaps a tutorial level's hint pictures to the player's control side when it wakes: with the
// accelerator on the right the first list is shown and the second hidden, otherwise the reverse.
#include "engine/core/MonoBehaviour.h"
#include "src/levels/tutorial/TutorialObjects.h"

namespace mx {

class CheckControlSidesInTutorials : public engine::MonoBehaviour {
public:
    CheckControlSidesInTutorials() = default;
    CheckControlSidesInTutorials(const CheckControlSidesInTutorials&) = default;

    TutorialObjectList _isAccelRightActiveObjects;
    TutorialObjectList _isAccelRightInactiveObjects;

    void Awake() override;
};

}  // namespace mx
