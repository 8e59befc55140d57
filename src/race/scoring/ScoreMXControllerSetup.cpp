/*
 * Fills the level's ScoreController from the trick catalogue. Awake looks the catalogue up when
 * none was assigned, so it has to run before Setup, which logs an error and stops if the
 * catalogue, the host or the score controller is absent. Setup then hands over the table, the
 * hidden names and a getter for the targets, and leaves a listener that loads the best score for
 * the vehicle the host reports. Both callbacks hold Refs, because they can run after the objects
 * they use are gone.
 */
#include "src/race/scoring/ScoreMXControllerSetup.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/TypeName.h"
#include "src/race/scoring/IScoreLevelHost.h"
#include "src/race/scoring/ScoreController.h"
#include "src/riding/IInstanceCore.h"

namespace mx {

void ScoreMXControllerSetup::Awake() {
    if (!_allMXTricksManager) _allMXTricksManager = engine::Object::FindObjectOfType<AllMXTricksManager>();
}

std::vector<TrickScore> ScoreMXControllerSetup::BuildScoreTable(const AllMXTricksManager& catalogue) {
    std::vector<TrickScore> table;
    table.reserve(catalogue.Tricks().size());
    for (const auto& t : catalogue.Tricks()) {
        // Values are matched by position, so this order decides which criterion each number feeds.
        table.emplace_back(t.Name, t.Score, t.FlowPoints, t.ExecutionPoints, t.StylePoints, t.DifficultyPoints,
                           t.VarietyPoints);
    }
    return table;
}

std::vector<std::string> ScoreMXControllerSetup::HiddenTrickNames(const AllMXTricksManager& catalogue) {
    std::vector<std::string> names;
    for (const auto& t : catalogue.Tricks()) {
        if (t.Category == AllMXTricksManager::ScrubCategory) names.push_back(t.Name);
    }
    return names;
}

int ScoreMXControllerSetup::LoadBestScore(const IInstanceCore& vehicle) {
    std::string name = DemangledName(typeid(vehicle));
    const auto pos = name.rfind("::");
    // The preference key uses the bare class name: "mx::CoreMX" has its last "::" at 2, so the
    // text from 4 on, "CoreMX", is kept.
    if (pos != std::string::npos) name = name.substr(pos + 2);
    const auto key = PrefsKeys::BestScoreByCore(name);
    return key ? PrefsHelper::GetInt(*key, 0) : 0;
}

void ScoreMXControllerSetup::Setup() {
    AllMXTricksManager* catalogue = _allMXTricksManager.Get();
    if (catalogue == nullptr) {
        engine::Debug::LogError("Can't find AllMXTricksManager for ScoreMXControllerSetup");
        return;
    }
    if (levelHost == nullptr) {
        engine::Debug::LogError("Can't find LevelManager for ScoreMXControllerSetup");
        return;
    }
    ScoreController* score = levelHost->GetScoreController();
    if (score == nullptr) {
        engine::Debug::LogError("Can't find ScoreController for ScoreMXControllerSetup");
        return;
    }
    const std::vector<std::string> hidden = HiddenTrickNames(*catalogue);
    // The targets are asked for at every commit, of whatever level this setup serves by then; once the
    // setup is gone there are none.
    engine::Ref<ScoreMXControllerSetup> self(this);
    auto targets = [self]() -> ILevelTargetsPass* {
        ScoreMXControllerSetup* s = self.Get();
        return s != nullptr && s->levelHost != nullptr ? s->levelHost->LevelTargets() : nullptr;
    };
    // The hidden list is a local, so its pointer is good only during this call.
    score->SetupScoreController(BuildScoreTable(*catalogue), targets, &hidden);
    engine::Ref<ScoreController> scoreRef(score);
    levelHost->AddInstantiatePlayerListener([scoreRef](IInstanceCore* vehicle) {
        ScoreController* s = scoreRef.Get();
        if (s != nullptr && vehicle != nullptr) s->BestScore = LoadBestScore(*vehicle);
    });
}

}  // namespace mx
