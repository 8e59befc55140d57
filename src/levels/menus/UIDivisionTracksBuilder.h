#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/account/economy/PlayMode.h"

namespace mx {

class Division;
class UIDivisionsBuilder;

// The practice tracks panel of one division: one track button per level whose practice-only flag
// matches the panel (early access or not). Every build destroys the previous buttons first.
class UIDivisionTracksBuilder : public engine::MonoBehaviour {
public:
    UIDivisionTracksBuilder() = default;
    UIDivisionTracksBuilder(const UIDivisionTracksBuilder&) = default;

    std::vector<engine::Ref<engine::GameObject>> _instances;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<UIDivisionsBuilder> _practiceBuilder;
    engine::Ref<UIDivisionsBuilder> _earlyAccessBuilder;
    engine::Ref<engine::GameObject> _buttonMouldset;

    void BuildDivisionPracticeTracksPanel(PlayMode playMode, const std::shared_ptr<Division>& division,
                                          bool isEarlyAccess);

    void Awake() override;
};

}  // namespace mx
