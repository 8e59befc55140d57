#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/account/economy/PlayMode.h"
#include "src/levels/menus/DivisionBuilderSettings.h"

namespace mx {

class Division;
class UIDivisionBuilderSettings;

// A divisions panel: one card per listed division of the multiplayer play mode, race cards or practice
// cards by the settings. Every build destroys the previous cards first. Main thread only.
class UIDivisionsBuilder : public engine::MonoBehaviour {
public:
    UIDivisionsBuilder() = default;
    UIDivisionsBuilder(const UIDivisionsBuilder&) = default;

    std::vector<engine::Ref<engine::GameObject>> _instances;
    // On an early-access panel: the practice panel rebuilt with it, which its back button returns to.
    engine::Ref<UIDivisionsBuilder> _builderParent;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::GameObject> _buttonMouldset;
    engine::Ref<engine::GameObject> _fmxPracticeMouldset;
    // The early-access play button, shown on a practice panel whose discipline has early-access levels.
    engine::Ref<engine::Button> _earlyAccess;
    engine::Ref<UIDivisionBuilderSettings> _earlyAccessSettings;
    engine::Ref<UIDivisionsBuilder> _earlyAccessBuilder;

    void BuildMultiplayerDivisionsPanel(const UIDivisionBuilderSettings& settings);
    void BuildMultiplayerDivisionsPanel(const DivisionBuilderSettings& settings);
    const DivisionBuilderSettings& LastSettings() const { return _lastSettings; }

    void Awake() override;

private:
    void DestroyOldButtons();
    void SetupFoamPit(const DivisionBuilderSettings& settings);
    void SetupBackButton(const DivisionBuilderSettings& settings);
    void SetupEarlyAccessButton(const DivisionBuilderSettings& settings, bool hasEarlyAccessDivisions);
    void InstantiateDivisions(PlayMode playMode, const std::vector<std::shared_ptr<Division>>& divisions,
                              const DivisionBuilderSettings& settings);
    engine::GameObject* InstantiateMouldset(engine::GameObject* mouldset);

    DivisionBuilderSettings _lastSettings;
};

}  // namespace mx
