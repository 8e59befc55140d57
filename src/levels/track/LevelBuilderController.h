#pragma once
// The track scene's two builders: the default one builds the series' regular level; the sudden-death
// one builds the sudden-death level hidden when the series needs it, then takes the default's place.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/race/ISuddenDeathTrack.h"

namespace mx {

class LevelBuilderController : public engine::MonoBehaviour, public ISuddenDeathTrack {
public:
    LevelBuilderController() = default;
    LevelBuilderController(const LevelBuilderController&) = default;

    // The last controller that woke.
    static LevelBuilderController* Instance() { return _instance.Get(); }

    engine::Ref<LevelBuilder> _defaultBuilder;
    engine::Ref<LevelBuilder> _suddenBuilder;
    engine::Event<> OnSuddenLevelBuildComplete;

    void BuildSudden(std::function<void()> callback = {});
    // The race scenario's call between races when the series needs its sudden-death track.
    void BuildSuddenDeath(std::function<void()> done) override { BuildSudden(std::move(done)); }
    // Builds the sudden-death track hidden, shows it in place of the regular one, then calls back.
    engine::Routine BuildSuddenSteproutine(std::function<void()> callback);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The scene's builder set-up: this controller with its two builders, each with a track parent and
    // a background parent of its own, the builders driven by the controller.
    static LevelBuilderController* BuildInScene();

private:
    static inline engine::Ref<LevelBuilderController> _instance;
};

}  // namespace mx
