// The garage beside the bike list: the customize button follows the selected bike (hidden without a
// controller, opening only that bike's panel), the speed and acceleration bars fill toward each selected
// bike's tuning, and a controller syncs itself when a scene other than the menu or the loading one loads.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/controller/IMenuCameraTarget.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/customization/ui/AssignBikeCustomizeSliders.h"
#include "src/customization/ui/AssignCustomizeButton.h"
#include "src/customization/ui/CustomizePanels.h"
#include "src/frame/AllServices.h"
#include "src/frame/settings/SliderParameters.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"

namespace mx {
namespace {

// Supplies the upper limits of the two bars as general values and the tuning of two bikes. Any
// other bike or name gives nullopt, which the last round of the bars test relies on.
struct Tuning final : ITuningSource {
    std::optional<TuningValue> GetGeneralValueByName(const std::string& name) const override {
        if (name == "MaxSpeed") return TuningValue(90.0f);
        if (name == "MaxAcceleration") return TuningValue(70.0f);
        return std::nullopt;
    }
    std::optional<TuningValue> GetVehicleValueByName(const std::string& bike, const std::string& name) const override {
        static const std::map<std::string, std::map<std::string, float>> bikes = {
            {"1975", {{"MoveMaxSpeed", 60.0f}, {"MoveAccelleration", 50.0f}}},
            {"1980", {{"MoveMaxSpeed", 66.0f}, {"MoveAccelleration", 58.0f}}}};
        const auto b = bikes.find(bike);
        // Both the bike and the value are looked up first, so the at() below cannot throw.
        if (b == bikes.end() || !b->second.count(name)) return std::nullopt;
        return TuningValue(b->second.at(name));
    }
};

class Garage : public test::ShippedCatalogueFixture {
protected:
    // The selector exists before the test body runs, since the button and the bars are handed a
    // pointer to it.
    void SetUp() override {
        test::ShippedCatalogueFixture::SetUp();
        selector_ = engine::GameObject::Create("SelectBike")->AddComponent<SelectBikeController>();
    }
    // The controller only gets its id here and no sync is started, so a test can watch whether one
    // begins by itself.
    CustomiztionController* Bike(const std::string& id) {
        auto* controller = engine::GameObject::Create("Bike_" + id)->AddComponent<CustomiztionController>();
        controller->_id = id;
        return controller;
    }
    SelectBikeController* selector_ = nullptr;
};

TEST_F(Garage, TheCustomizeButtonOpensTheSelectedBikesPanelAndHidesForABikeWithoutController) {
    CustomiztionController* bike = Bike("1975");
    auto panels = std::make_shared<CustomizePanels>();
    // The controller must know its panels before Rebuild fills them from it.
    bike->Panels = panels;
    panels->Rebuild(*bike);
    engine::GameObject* go = engine::GameObject::Create("CustomizeBikeButton");
    // The object stays inactive while its parts are put together, so the component first becomes
    // active with _bikeSelector already set.
    go->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    auto* assign = go->AddComponent<AssignCustomizeButton>();
    assign->_bikeSelector = selector_;
    go->SetActive(true);
    // Only the 1975 has a controller in this test, so selecting the 1980 leaves the button nothing
    // to open.
    selector_->OnSelectBike.Invoke("1980");
    EXPECT_FALSE(go->activeSelf());
    // The button's object is inactive at this point and must still hear the event. Dropping the
    // subscription when the object is deactivated would leave the button hidden for good.
    selector_->OnSelectBike.Invoke("1975");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(panels->Panel()->gameObject()->activeSelf());
    // The panel opens with no item chosen, so its colours stay closed.
    button->onClick.Invoke();
    EXPECT_TRUE(panels->Panel()->gameObject()->activeSelf());
    EXPECT_FALSE(panels->Panel()->ColorsPanel.Get()->activeSelf());
}

TEST_F(Garage, TheBarsRefillTowardEachSelectedBikesTuning) {
    engine::GameObject* go = engine::GameObject::Create("Bars");
    go->SetActive(false);
    auto* sliders = go->AddComponent<AssignBikeCustomizeSliders>();
    sliders->Tuning = std::make_shared<Tuning>();
    sliders->_bikeSelector = selector_;
    sliders->_speedSlider = engine::GameObject::Create("Speed")->AddComponent<SliderParameters>();
    sliders->_acelerationSlider = engine::GameObject::Create("Acceleration")->AddComponent<SliderParameters>();
    // The tuning, the selector and both sliders are set before activation, so the component never
    // runs with one of them missing.
    go->SetActive(true);
    Step(2);
    EXPECT_EQ(sliders->_speedSlider.Get()->Max(), 90.0f);
    EXPECT_EQ(sliders->_acelerationSlider.Get()->Max(), 70.0f);
    // The 2020 is absent from the tuning, so both targets must fall to 0 instead of staying at the
    // 60 and 50 of the bike before it.
    for (const auto& [bike, speed, acceleration] :
         {std::tuple{"1980", 66.0f, 58.0f}, std::tuple{"1975", 60.0f, 50.0f}, std::tuple{"2020", 0.0f, 0.0f}}) {
        selector_->OnSelectBike.Invoke(bike);
        // The target is compared and not the shown value, because the bar moves toward it over
        // time.
        EXPECT_EQ(sliders->_speedSlider.Get()->Target(), speed) << bike;
        EXPECT_EQ(sliders->_acelerationSlider.Get()->Target(), acceleration) << bike;
    }
}

TEST_F(Garage, AControllerSyncsWhenAnotherSceneThanTheMenuOrTheLoadingOneLoads) {
    user_->id = 42;
    // A null camera target is registered, so the sync in this test has to manage without a menu
    // camera.
    AllServices::Container().RegisterSingle<IMenuCameraTarget>(nullptr);
    CustomiztionController* rider = Bike("rider");
    engine::Object::DontDestroyOnLoad(rider->gameObject());
    // The scenes are registered with empty builders: only their names matter to the controller.
    for (const char* scene : {"Loading", "Race"}) engine::SceneManager::RegisterScene(scene, [](engine::Scene) {});
    engine::SceneManager::LoadSceneAsync("Loading", engine::LoadSceneMode::Additive);
    // The loading scene gets thirty steps, after which the controller must still be unsynced; only
    // the race scene may start it.
    Step(30);
    EXPECT_FALSE(rider->IsInitialize());
    engine::SceneManager::LoadSceneAsync("Race", engine::LoadSceneMode::Additive);
    // The sync takes several frames, so the test steps until it is done, at most 600 times.
    for (int i = 0; i < 600 && !rider->IsInitialize(); ++i) Step();
    EXPECT_TRUE(rider->IsInitialize());
}

}  // namespace
}  // namespace mx
