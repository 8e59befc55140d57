/*
 * Assembles the customization objects for the menu and for a track scene in code, and registers
 * the equipment catalogue. Controllers hold the choices for one id, the rider's or a bike's, and
 * DisplayModelDresser ties them to the models they dress. The menu gives each rideable bike its
 * own model and controller, with the registry added last; the track scene builds a stock and a
 * customized version of the applied bike. Both start from the applied bike's id, and much of the
 * order matters because components look for each other when they wake or start.
 */
#include "src/customization/CustomizationInstall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/garage/BikeStrokeToggle.h"
#include "engine/ui/Image.h"
#include "src/customization/jersey/JerseyInfoEditPopup.h"
#include "src/customization/jersey/JerseyInfoPanel.h"
#include "src/frame/buttons/ButtonClickHolder.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/customization/garage/SelectBikeUIPanel.h"
#include "src/customization/scene/CustomizationInGameApply.h"
#include "src/customization/scene/DisplayModelDresser.h"
#include "src/customization/scene/DisplayModels.h"
#include "src/customization/scene/MenuRiderModel.h"
#include "src/customization/ui/AssignBikeCustomizeSliders.h"
#include "src/customization/ui/AssignCustomizeButton.h"
#include "src/customization/ui/CustomizePanels.h"
#include "src/frame/settings/SliderParameters.h"
#include "src/riding/RidingContent.h"
#include "src/riding/animation/AssignJackBikeAwake.h"
#include "src/riding/rig/EnforceToTPose.h"

namespace mx {

void CustomizationInstall::ProvideHolder() {
    LoadedMainJson::ProvideHolder(LoadedMainJson::Holder::Equipments,
                                  []() -> ILoadedJson* { return LoadedEquipmentsJson::Instance(); });
}

void CustomizationInstall::EnsureCatalogue() {
    // Called for its effect alone; the returned holder is not needed here.
    LoadedEquipmentsJson::Instance();
}

namespace {

// The object is placed under its parent before the component is added, so the component never
// starts out at the scene's root when a parent is given.
engine::Text* Label(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<engine::Text>();
}

engine::Button* PanelButton(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<engine::Button>();
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

// The garage panel's parts; its layout is the menu's canvas to give.
SelectBikeUIPanel* BuildGaragePanel() {
    // Parts nested in other parts, such as the lock text, the coin and the gem, reach their parent
    // through the reference assigned just before, so those lines can't be moved above it.
    engine::GameObject* host = engine::GameObject::Create("SelectBikePanel");
    auto* panel = host->AddComponent<SelectBikeUIPanel>();
    engine::Transform* root = host->transform();
    panel->CurrentBikeName = Label("CurrentBikeName", root);
    panel->CurrentItemPrice = Label("CurrentItemPrice", root);
    panel->CurrentItemLocked = Child("CurrentItemLocked", root);
    panel->CustomizeCurrentItem = Child("CustomizeCurrentItem", root);
    panel->LockPlayerPanel = Child("LockPlayerPanel", root);
    panel->LockPlayerText = Label("LockPlayerText", panel->LockPlayerPanel.Get()->transform());
    panel->BackButton = PanelButton("BackButton", root);
    panel->BuyButton = PanelButton("BuyButton", root);
    panel->Coin = Child("Coin", panel->BuyButton.Get()->transform());
    panel->Gem = Child("Gem", panel->BuyButton.Get()->transform());
    panel->ApplySelectedBikeButton = PanelButton("ApplySelectedBikeButton", root);
    panel->CurrentItemApplyText = Label("CurrentItemApplyText", panel->ApplySelectedBikeButton.Get()->transform());
    // The engine stroke switch beside the bike list; its start finds the controllers and the list.
    auto* strokes = Child("Strokes", root)->AddComponent<BikeStrokeToggle>();
    strokes->Stroke4 = Child("Stroke4", strokes->transform())->AddComponent<engine::Toggle>();
    strokes->Stroke2 = Child("Stroke2", strokes->transform())->AddComponent<engine::Toggle>();
    // The stored choice is shown without raising the toggle's change event, so building the panel
    // doesn't count as the player switching strokes. Stroke 0 is the one that turns Stroke4 on.
    strokes->Stroke4.Get()->SetIsOnWithoutNotify(BikeStrokeToggle::CurrentStroke() == 0);
    return panel;
}

}  // namespace

// Builds in dependency order: jersey panel, rider controller, garage, display models, then the
// bikes, which need both the garage and the assembled applied bike. The registry comes after all
// of them.
CustomiztionController* CustomizationInstall::BuildMenuGarage(engine::Renderer* jersey) {
    auto* info = engine::GameObject::Create("JerseyInfoPanel")->AddComponent<JerseyInfoPanel>();
    info->JerseyInfoRenderer = jersey;
    info->JerseyInfoRoot = engine::RectTransform::Create("JerseyInfoRoot");
    info->JerseyNameLeftPanel = Label("JerseyName", info->JerseyInfoRoot.Get()->transform());
    info->JerseyNumberLeftPanel = Label("JerseyNumber", info->JerseyInfoRoot.Get()->transform());
    // A press on the side panel opens the jersey edit popup.
    engine::GameObject* left = Child("LeftPanel", info->JerseyInfoRoot.Get()->transform());
    left->AddComponent<engine::Image>();
    info->LeftPanelClickListener = left->AddComponent<ButtonClickHolder>();
    // Registered during the build, so the template is there before a press can ask for the popup.
    JerseyInfoEditPopup::RegisterTemplate();
    // Created early but left without its component until the end of the build, when there is
    // something for the registry to find.
    engine::GameObject* host = engine::GameObject::Create("Customization");
    auto* rider = engine::GameObject::Create("RiderCustomization")->AddComponent<CustomiztionController>();
    // The id tells the rider's controller from the bikes' controllers, which carry their bike's
    // id.
    rider->_id = CustomiztionController::RiderId;
    rider->Panels = std::make_shared<CustomizePanels>();
    auto* garage = engine::GameObject::Create("SelectBike")->AddComponent<SelectBikeController>();
    garage->PanelRef = BuildGaragePanel();
    // The rider and the bikes on display, dressed by their controllers; the garage shows the selected bike.
    // The rider and the applied bike are assembled on the applied bike's layout now, not as the display
    // wakes after the scene's build: the menu's previews and dressing are wired to the models meanwhile.
    engine::GameObject* display = engine::GameObject::Create(MenuRiderModel::ObjectName);
    auto* shown = display->AddComponent<MenuRiderModel>();
    // Read once and used for the layout, both models and the choice of the visible bike, so they
    // all agree on one bike.
    const std::string applied = SelectBikeController::GetAppliedPref(false);
    auto* assembly = display->AddComponent<AssignJackBikeAwake>();
    assembly->UseRiderTemplateNames();
    assembly->Visual = Child("Visual", display->transform())->transform();
    engine::Transform* layout = Child("VisualTemplate", display->transform())->transform();
    DisplayModels::Layout(applied, layout);
    // Bones only: the assembly copies the layout's rider components onto the models, which have their own
    // shapes and bodies.
    auto* pose = display->AddComponent<EnforceToTPose>();
    pose->BoneToDestroyRagdoll = layout;
    pose->DestroyRagdoll = true;
    // Has to run before Assign, which copies components from this layout; stripping it later would
    // leave the ragdoll parts on the models.
    pose->Apply();
    assembly->VisualTemplate = layout;
    assembly->RiderPref = DisplayModels::RiderModel(applied);
    assembly->BikePref = DisplayModels::BikeModel(applied);
    // Needs the visual root, the layout and both model references set above. The RiderInst and
    // BikeInst read below are its results, and either is checked before use.
    assembly->Assign();
    if (engine::GameObject* model = assembly->RiderInst.Get()) {
        shown->Rider = model->transform();
        // Only the rider's controller dresses this model; each bike has a model and a controller
        // of its own. BuildTrackScene passes true for the last argument, as it has no registry to
        // sync its controllers.
        DisplayModelDresser::Attach(model, model->transform(), {rider}, false);
    }
    // The garage keeps the order of BikeIds and uses the rideable list only as a filter: ids A, B,
    // C with C and A rideable give A, then C. A bike that can't be ridden gets no controller, no
    // model and no garage entry.
    std::vector<std::string> rideable;
    for (const RidingContent::Bike& bike : RidingContent::Bikes()) rideable.push_back(bike.id);
    for (const std::string& id : AllCustomizators::BikeIds()) {
        if (std::find(rideable.begin(), rideable.end(), id) == rideable.end()) continue;
        auto* controller =
            engine::GameObject::Create("BikeCustomization_" + id)->AddComponent<CustomiztionController>();
        controller->_id = id;
        controller->Panels = std::make_shared<CustomizePanels>(true);
        BikeItem bike;
        bike.Id = id;
        // The applied bike reuses the model assembled with the rider, so it isn't built twice. The
        // other bikes, and the applied one if its assembly gave no model, are built alone under
        // the display.
        engine::GameObject* model = id == applied && assembly->BikeInst
                                        ? assembly->BikeInst.Get()
                                        : DisplayModels::BikeOnly(id, shown->transform());
        // A bike whose model can't be built still gets its garage entry, with BikeObject unset,
        // but the display doesn't list it.
        if (model != nullptr) {
            model->set_name("Bike_" + id);
            DisplayModelDresser::Attach(model, model->transform(), {controller}, false);
            // All the models stand in the scene from the start, and only the applied bike's is
            // left active.
            model->SetActive(id == applied);
            bike.BikeObject = model->transform();
            shown->Bikes.push_back({id, model->transform()});
        }
        garage->Bikes.push_back(std::move(bike));
    }
    // An applied bike not in the garage (an unknown id assembles the first bike's model) stays hidden.
    if (engine::GameObject* bike = assembly->BikeInst.Get(); bike != nullptr && shown->BikeModel(applied) == nullptr)
        bike->SetActive(false);
    // The garage's customize button and speed and acceleration bars find the bike list and the
    // controllers when they wake.
    engine::Transform* panel = garage->PanelRef.Get() != nullptr ? garage->PanelRef.Get()->transform() : nullptr;
    auto* customize = PanelButton("CustomizeBikeButton", panel)->gameObject()->AddComponent<AssignCustomizeButton>();
    customize->_bikeSelector = garage;
    engine::GameObject* bars = Child("BikeBars", panel);
    // The bars are off while their component is added, so it wakes at SetActive(true) below, with
    // the bike list and both sliders already set. Adding it to an active object could wake it with
    // empty references.
    bars->SetActive(false);
    auto* sliders = bars->AddComponent<AssignBikeCustomizeSliders>();
    sliders->_bikeSelector = garage;
    sliders->_speedSlider = Child("Speed", bars->transform())->AddComponent<SliderParameters>();
    sliders->_acelerationSlider = Child("Acceleration", bars->transform())->AddComponent<SliderParameters>();
    bars->SetActive(true);
    // Last: its start finds every controller and the bike list.
    host->AddComponent<AllCustomizators>();
    return rider;
}

// Prepares both versions under one root and hands them to CustomizationInGameApply, which makes
// the switch. The order in ObjectsForApply is fixed: stock first, customized second.
engine::GameObject* CustomizationInstall::BuildTrackScene() {
    engine::GameObject* display = engine::GameObject::Create("CustomizedBikeDisplay");
    auto* apply = display->AddComponent<CustomizationInGameApply>();
    const std::string applied = SelectBikeController::GetAppliedPref(false);
    engine::GameObject* stock = Child("StockBike", display->transform());
    DisplayModels::Whole(applied, stock->transform());
    apply->ObjectsForApply.emplace_back(stock);
    // The player's rider on the applied bike in the player's choices. No registry syncs a track scene's
    // controllers: the display syncs them once it shows.
    engine::GameObject* customized = Child("CustomizedBike", display->transform());
    // Switched off before the model, controllers and dresser are added, so they don't wake half
    // set up; it is still off when this method returns.
    customized->SetActive(false);
    if (engine::GameObject* model = DisplayModels::Whole(applied, customized->transform())) {
        auto* rider = customized->AddComponent<CustomiztionController>();
        rider->_id = CustomiztionController::RiderId;
        auto* bike = customized->AddComponent<CustomiztionController>();
        bike->_id = applied;
        // One model holds rider and bike together here, so a single dresser gets both controllers,
        // unlike the menu with its separate models.
        DisplayModelDresser::Attach(customized, model->transform(), {rider, bike}, true);
    }
    // Added even when the customized model could not be built, so the list has two entries in
    // either case.
    apply->ObjectsForApply.emplace_back(customized);
    return display;
}

}  // namespace mx
