#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/race/GameTimer.h"
#include "src/race/ILevelRaceEvents.h"

namespace mx {

// Binds the race clock on its object to the level's race events: reset when a race is prepared,
// restarted at the green light, paused at the finish. One per scene; a second removes itself.
class GameTimerController : public engine::MonoBehaviour {
public:
    using GameTimerUpdateEvent = engine::Event<mx::GameTimer*>;

    GameTimerController() = default;
    GameTimerController(const GameTimerController& other);

    // The registered controller, else the first found in the scene (null when there is none).
    static GameTimerController* Instance();

    mx::GameTimer* GameTimer() const { return _gameTimer.Get(); }
    // Declared for the clock's listeners; nothing raises it.
    GameTimerUpdateEvent OnGameTimerUpdate;

    // Follows these race events from now on (Start binds the running level manager's, else the
    // registered events'); a second call
    // binds another source, the first one stays bound.
    void Bind(ILevelRaceEvents& events);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Unbind(ILevelRaceEvents& events);

    engine::Ref<mx::GameTimer> _gameTimer;
    bool _bound = false;
    bool _boundLevel = false;  // to the running track scene's level manager, not the container's

    static inline engine::Ref<GameTimerController> _instance;
};

}  // namespace mx
