#pragma once
// Extra end texts of the scripted first tutorial while the first tutorials are not done yet: they are
// appended to the manager's end texts; the first one showing brings up the 2010 picture, its hiding
// shrinks that away (0.3 s) and brings up the 1975 picture, and the last one's hiding shrinks the 1975
// picture away.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialObjects.h"

namespace mx {

class TutorialScenarioManager1;

class FirstTutorial7Setup : public engine::MonoBehaviour {
public:
    FirstTutorial7Setup() = default;
    FirstTutorial7Setup(const FirstTutorial7Setup&) = default;

    engine::Ref<TutorialScenarioManager1> _scenarioManager1;
    TutorialObjectList ExternalEndText;
    engine::Ref<engine::GameObject> Showed1975;
    engine::Ref<engine::GameObject> Showed2010;

    void Start() override;
    void Update() override;

private:
    engine::Routine Shrink(engine::Ref<engine::GameObject> picture, engine::Ref<engine::GameObject> then);
    bool _added = false;
    bool _firstShown = false;
    bool _lastShown = false;
};

}  // namespace mx
