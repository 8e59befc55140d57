/*
 * Runs the registry that syncs customization controllers through whole frames, checking its sync
 * order and how download completions are gathered into runs. Scene objects have to exist before
 * Registry() is called, because that call adds the registry and steps the frame in which it
 * starts. From then on a test steps frames itself and reads runs_, which a listener on
 * OnSyncComplete increments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"

namespace mx {
namespace {

class RegistryTest : public test::ShippedCatalogueFixture {
protected:
    void SetUp() override {
        ShippedCatalogueFixture::SetUp();
        user_->id = 42;
    }

    CustomiztionController* Controller(const std::string& id) {
        auto* controller = engine::GameObject::Create("Customization_" + id)->AddComponent<CustomiztionController>();
        controller->_id = id;
        return controller;
    }

    // The registry after its first frame (its start runs a sync when nothing is downloading).
    AllCustomizators* Registry() {
        auto* registry = engine::GameObject::Create("Customization")->AddComponent<AllCustomizators>();
        // The listener goes on before the first Step(), since an empty scene completes its run
        // within that frame and would otherwise be missed.
        registry->OnSyncComplete.AddListener([this] { ++runs_; });
        Step();
        return registry;
    }

    int runs_ = 0;
};

TEST_F(RegistryTest, TheRiderSyncsFirstThenTheAppliedBikeThenTheRestWithTheGarageInBetween) {
    // The applied bike is created after the 1975, so the expected order rider, 2005, 1975, 1980
    // cannot come from creation order alone.
    PrefsHelper::SetString("AppliedBike", "2005");
    std::vector<CustomiztionController*> scene = {Controller("1975"), Controller("2005"), Controller("rider"),
                                                  Controller("1980")};
    auto* garage = engine::GameObject::Create("SelectBike")->AddComponent<SelectBikeController>();
    garage->Bikes.push_back(BikeItem{{}, "1975", nullptr, 0, 0, false, false, false, false});
    garage->Bikes.push_back(BikeItem{{}, "2005", nullptr, 0, 0, false, false, false, false});
    // What the rider's sync had reached when the garage list synced.
    bool riderStarted = false;
    // Both flags start at the opposite of what is expected, so a garage event that never fires
    // fails both checks.
    bool riderDone = true;
    garage->OnSelectBike.AddListener([&](const std::string&) {
        riderStarted = scene[2]->Syncing;
        riderDone = scene[2]->IsInitialize();
    });

    AllCustomizators* registry = Registry();
    std::vector<std::string> order;
    for (CustomiztionController* controller : registry->SyncOrder()) order.push_back(controller->_id);
    EXPECT_EQ(order, (std::vector<std::string>{"rider", "2005", "1975", "1980"}));
    EXPECT_FALSE(registry->IsSyncComplete);

    int riderFrame = -1, bikeFrame = -1;
    // The limit of 600 frames is 10 s at 60 frames a second and ends the loop if the sync never
    // completes.
    for (int frame = 0; frame < 600 && !registry->IsSyncComplete; ++frame) {
        Step();
        if (riderFrame < 0 && scene[2]->IsInitialize()) riderFrame = frame;
        if (bikeFrame < 0 && scene[0]->IsInitialize()) bikeFrame = frame;
    }
    ASSERT_TRUE(registry->IsSyncComplete);
    EXPECT_EQ(runs_, 1);
    EXPECT_TRUE(riderStarted);
    EXPECT_FALSE(riderDone);
    // The 1975 waits for the rider and the applied bike; the 2005 has no catalogue and ends at once.
    EXPECT_LT(riderFrame, bikeFrame);
    EXPECT_FALSE(scene[1]->IsInitialize());
}

TEST_F(RegistryTest, ABurstOfCompletionsMakesOneRunAfterTheLastAndOtherGroupsNone) {
    AllCustomizators* registry = Registry();
    ASSERT_EQ(runs_, 1) << "an empty scene still completes its run";
    runs_ = 0;
    EventManager::Instance().Invoke(QueueItemComplete("levels"));
    Step(30);
    EXPECT_EQ(runs_, 0);

    // The completions come 3 frames apart over about half a second and no run happens between
    // them, so each one puts the run off again. The run arrives between 3 and 7 frames after the
    // last completion, which is a quiet time of about 0.05 to 0.12 s.
    for (int i = 0; i < 10; ++i) {
        EventManager::Instance().Invoke(QueueItemComplete("main2"));
        Step(3);  // 0.05 s
    }
    EXPECT_EQ(runs_, 0);
    Step(4);
    EXPECT_EQ(runs_, 1);
    // Another half second shows that the ten completions left no further runs waiting.
    Step(30);
    EXPECT_EQ(runs_, 1);
    EXPECT_TRUE(registry->IsSyncComplete);
}

}  // namespace
}  // namespace mx
