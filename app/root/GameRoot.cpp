#include "app/root/GameRoot.h"

#include <set>
#include <string>
#include <utility>

#include "app/root/RootComposition.h"
#include "app/root/compose/Compose.h"
#include "app/root/scenes/SceneBuilders.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "src/levels/tutorial/ITutorialCameras.h"
#include "src/account/economy/SharedUtcClock.h"
#include "src/content/ContentScenes.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/LoadedParametersTuningSource.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/dev/ExternalLinks.h"
#include "src/frame/order/ui/StartOrderPopups.h"
#include "src/frame/panels/GameLanguage.h"
#include "src/riding/MoveMXAbility.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx::root {

// An empty folder leaves the base's path alone: with only dataFolder set to "/b", dataPath becomes
// "/b" and persistentDataPath stays as passed in. No shared state is read, so this works before
// Compose.
engine::RuntimeSettings GameRoot::EngineSettings(const Substitutes& substitutes, engine::RuntimeSettings base) {
    if (!substitutes.persistentFolder.empty()) base.persistentDataPath = substitutes.persistentFolder.string();
    if (!substitutes.dataFolder.empty()) base.dataPath = substitutes.dataFolder.string();
    return base;
}

// The empty set stands for every subsystem, not for none.
void GameRoot::Compose(Substitutes substitutes) {
    ComposeSubsystems({}, std::move(substitutes));
}

void GameRoot::ComposeSubsystems(std::set<Subsystem> subsystems, Substitutes substitutes) {
    Composition& state = State();
    if (state.composed) {
        engine::Debug::LogError("Services: the game was composed twice; the second composition is ignored");
        return;
    }
    // Set before anything registers, so a call made while composing is refused as well; only the
    // reset in Release clears it.
    state.composed = true;
    state.only = std::move(subsystems);
    // Must precede the table below, since Put, Composing and Substitute read the substitutes from
    // State(). The parameter is moved from here, so later lines use the state's copy.
    state.substitutes = std::move(substitutes);
    // The outside world.
    if (state.substitutes.backend) BackendSettings::Set(*state.substitutes.backend);
    if (state.substitutes.fileStore) FileStoreSettings::Set(*state.substitutes.fileStore);
    state.clock = state.substitutes.clock ? state.substitutes.clock : std::make_shared<SystemUtcClock>();
    // The lootbox countdowns, the league week and the news ages read it without a service at hand.
    SharedUtcClock::Use(state.clock);
    state.tuning = std::make_shared<LoadedParametersTuningSource>();

    AllServices& c = AllServices::Container();
    // The rows keep the enum's order because a subsystem may depend on those before it.
    const std::pair<Subsystem, void (*)(AllServices&)> built[] = {
        {Subsystem::Frame, ComposeFrame},
        {Subsystem::Account, ComposeAccount},
        {Subsystem::Content, ComposeContent},
        {Subsystem::Riding, ComposeRiding},
        {Subsystem::Race, ComposeRace},
        {Subsystem::Levels, ComposeLevels},
        {Subsystem::Replays, ComposeReplays},
        {Subsystem::Customization, ComposeCustomization},
        {Subsystem::Rewards, ComposeRewards},
        {Subsystem::Social, ComposeSocial},
        {Subsystem::Presentation, ComposePresentation},
    };
    for (const auto& [subsystem, compose] : built) {
        // At most one of these two lines acts on a row. With only Race included and replaced, the
        // replacement runs for Race and the other ten rows do nothing.
        Substitute(subsystem, c);
        if (Composing(subsystem)) compose(c);
    }
    ComposeStandIns(c);
    LogStandIns();
}

void GameRoot::RegisterScenes() {
    engine::SceneManager::RegisterScene(FirstScene, [](engine::Scene) { BuildFirstScene(); });
    for (const std::string& name : ContentScenes::SceneNames()) {
        // The name is captured by value because the callback outlives the loop.
        engine::SceneManager::RegisterScene(name, [name](engine::Scene) { BuildScene(name); });
    }
}

// The reference points into the shared state, and the list is empty again after Release.
const std::vector<GameRoot::StandIn>& GameRoot::StandInsInUse() {
    return State().standIns;
}

// Null before Compose and after Release.
std::shared_ptr<const ITuningSource> GameRoot::RidingTuning() {
    // The tuning holder is found or made here too: ride mode spawns without the splash that makes it.
    LoadedParameters::Instance();
    return State().tuning;
}

void GameRoot::Release() {
    MoveMXAbility::set_DriveGate(nullptr);
    GameLanguage::Release();
    ExternalLinks::Forget();
    AllServices::Container().Clear();
    AnimationMXController::set_Tiers(nullptr);
    AllServiceBootstrap::ClearSteps();
    AllServiceBootstrap2::ClearSteps();
    StartOrderPopups::SetSocialPopups({}, {});
    SharedUtcClock::Use(nullptr);
    ITutorialCameras::Bind(nullptr);
    // Comes last, so the clock and tuning held here outlive the services cleared above; it also
    // lets Compose run again.
    State() = Composition();
}

const char* GameRoot::SubsystemName(Subsystem subsystem) {
    switch (subsystem) {
        case Subsystem::Frame:
            return "frame";
        case Subsystem::Account:
            return "account";
        case Subsystem::Content:
            return "content";
        case Subsystem::Riding:
            return "riding";
        case Subsystem::Race:
            return "race";
        case Subsystem::Levels:
            return "levels";
        case Subsystem::Replays:
            return "replays";
        case Subsystem::Customization:
            return "customization";
        case Subsystem::Rewards:
            return "rewards";
        case Subsystem::Social:
            return "social";
        case Subsystem::Presentation:
            return "presentation";
    }
    return "?";
}

}  // namespace mx::root
