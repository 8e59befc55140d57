#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/frame/order/IBundleGroupCompletion.h"

namespace mx::standin {

// What the download queue and the main bundle group's handler do for the start-game order, until they
// exist. Placed in the menu scene (and set as the order's main-bundle link): when its scene has loaded,
// before any Start, it enters TutorialsOffer while the first tutorial is not done; otherwise, on the
// first menu visit of the run, it enters UpdateBundles and, with nothing to download, reports the main
// group really completed on the next frame; on later visits it only raises QueueItemsCompleteAll.
class StandinMenuContentUpdate : public engine::MonoBehaviour, public IBundleGroupCompletion {
public:
    StandinMenuContentUpdate() = default;
    StandinMenuContentUpdate(const StandinMenuContentUpdate& other);

    engine::Event<>& OnRealCompleted() override { return _onRealCompleted; }

    // A new run: the content counts as not yet checked.
    static void ResetRunState() { _contentChecked = false; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    engine::Event<> _onRealCompleted;
    bool _completePending = false;
    static inline bool _contentChecked = false;
};

}  // namespace mx::standin
