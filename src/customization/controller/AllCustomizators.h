#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/account/customization/IAllCustomizators.h"

namespace mx {

class CustomiztionController;
class OrderActions;
class QueueItemComplete;
class QueueItemsCompleteAll;
class SelectBikeController;

// The scene's customization controllers and when they build: after the content downloads of the
// customization groups, the rider first, then the applied bike, then the other bikes, with the garage
// list in between; special parts once the player is authorized. One per scene. Main thread only.
class AllCustomizators : public engine::MonoBehaviour {
public:
    // The bikes of the game, in garage order.
    static constexpr std::array<const char*, 9> BikesId = {"1975", "1980", "1985", "1990", "1995",
                                                           "2000", "2005", "2010", "2020"};
    static constexpr std::array<const char*, 3> LoadGroups = {"main1", "main2", "main3"};
    // A burst of completions makes one run this long after the last of them.
    static constexpr float CompleteCheckDelay = 0.1f;

    static std::vector<std::string> BikeIds();
    // The scene's registry, or null.
    static AllCustomizators* Instance();

    bool IsSyncComplete = false;
    engine::Event<> OnSyncComplete;

    // Found once, in scene order (those destroyed since are left out).
    std::vector<CustomiztionController*> GetCustomizers();
    SelectBikeController* GetSelectBikeController();
    // The order of a run: the rider, the applied bike, the rest in scene order.
    std::vector<CustomiztionController*> SyncOrder();

    void Sync();
    // Special parts on the built controllers; a controller that built before the player had an id
    // builds again, now with the palettes reserved for the player.
    void EnableSpecialModels();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SyncRun();
    engine::Routine CompleteCheck();
    bool SyncNeeded(const std::string& loadGroup) const;
    void OnItemComplete(const QueueItemComplete& event);
    void OnCompleteAll(const QueueItemsCompleteAll& event);

    bool _found = false;
    std::vector<engine::Ref<CustomiztionController>> _customizers;
    engine::Ref<SelectBikeController> _selectBikeController;
    bool _bikesFound = false;
    engine::Coroutine _completeCheckDelay;
    engine::Ref<OrderActions> _order;

    static inline engine::Ref<AllCustomizators> _instance;
};

}  // namespace mx
