/*
 * Turns the two stroke toggles into an engine style on the selected bike. Start shows the style
 * already applied and then attaches the handlers; from there a toggle going on runs Choose, which
 * stores the stroke, applies the style, saves the profile and refreshes the garage button. The
 * preference holds the stroke number, while the style itself is read from the bike's engine item.
 */
#include "src/customization/garage/BikeStrokeToggle.h"

#include "engine/core/Debug.h"
#include "src/account/profile/ProfileManager.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/garage/IGaragePanel.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

// Reads 0 when nothing is stored, the same value Choose stores for Stroke4Style; Stroke2Style
// stores 1.
int BikeStrokeToggle::CurrentStroke() {
    return PrefsHelper::GetInt(CurrentStrokeKey, 0);
}

// Matched by id on every call, because the selection can change while the controller list stays.
// Empty references are skipped, and null means no list or no match.
CustomiztionController* BikeStrokeToggle::SelectedController() const {
    const SelectBikeController* bikes = SelectBike.Get();
    if (bikes == nullptr) return nullptr;
    const std::string id = bikes->GetSelectedId();
    for (const auto& ref : _customizators) {
        CustomiztionController* controller = ref.Get();
        if (controller != nullptr && controller->_id == id) return controller;
    }
    return nullptr;
}

// Follows the applied brand and style indexes to the style's name. Both are range-checked before
// use, so a missing item or an index such as -1 gives an empty name.
std::string BikeStrokeToggle::GetCurrentStroke() const {
    const CustomiztionController* controller = SelectedController();
    const CustomizableItem* item = controller != nullptr ? controller->GetItemForCustomize(EngineItem) : nullptr;
    if (item == nullptr) return {};
    int brand = 0, style = 0, palette = 0;
    item->GetApplied(brand, style, palette);
    if (brand < 0 || static_cast<std::size_t>(brand) >= item->Brands.size()) return {};
    const auto& styles = item->Brands[static_cast<std::size_t>(brand)].Styles;
    if (style < 0 || static_cast<std::size_t>(style) >= styles.size()) return {};
    return styles[static_cast<std::size_t>(style)]->StyleName();
}

void BikeStrokeToggle::Start() {
    if (SelectBike.Get() == nullptr) SelectBike = SelectBikeController::Find();
    // A list that is already filled is kept; the scene is searched only when it is empty.
    if (_customizators.empty()) {
        for (CustomiztionController* controller : engine::Object::FindObjectsOfType<CustomiztionController>(true))
            _customizators.emplace_back(controller);
    }
    _currentStyleStrokeName = GetCurrentStroke();
    // Before the handlers are attached: showing the stored choice stores nothing.
    if (_currentStyleStrokeName == Stroke2Style) {
        if (engine::Toggle* toggle = Stroke2.Get()) toggle->set_isOn(true);
    }
    if (engine::Toggle* toggle = Stroke4.Get())
        toggle->onValueChanged.AddListener(this, &BikeStrokeToggle::CheckStroke4);
    if (engine::Toggle* toggle = Stroke2.Get())
        toggle->onValueChanged.AddListener(this, &BikeStrokeToggle::CheckStroke2);
}

void BikeStrokeToggle::OnDestroy() {
    if (engine::Toggle* toggle = Stroke4.Get())
        toggle->onValueChanged.RemoveListener(this, &BikeStrokeToggle::CheckStroke4);
    if (engine::Toggle* toggle = Stroke2.Get())
        toggle->onValueChanged.RemoveListener(this, &BikeStrokeToggle::CheckStroke2);
}

// Only the toggle going on acts, so the other one going off does not trigger a second choice.
void BikeStrokeToggle::CheckStroke4(bool isOn) {
    if (isOn) Choose(Stroke4Style, 0);
}

void BikeStrokeToggle::CheckStroke2(bool isOn) {
    if (isOn) Choose(Stroke2Style, 1);
}

void BikeStrokeToggle::Choose(const char* style, int stroke) {
    // Must be set before AssignStroke, which finds the style by this name.
    _currentStyleStrokeName = style;
    AssignStroke(stroke);
    if (ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>()) profile->SaveToServer();
    // The applied bike may now be applied again with its new engine.
    const SelectBikeController* bikes = SelectBike.Get();
    if (IGaragePanel* panel = bikes != nullptr ? bikes->Panel() : nullptr) {
        // The flag is up only while the button is set up, so later set-ups do not see a stroke
        // change.
        panel->SetStrokeChanged(true);
        panel->SetupSelectButton();
        panel->SetStrokeChanged(false);
    }
}

void BikeStrokeToggle::AssignStroke(int stroke) {
    // Stored first, so the stroke number is kept even when no controller or engine item is found
    // below.
    PrefsHelper::SetInt(CurrentStrokeKey, stroke);
    engine::Debug::Log("*** STROKE SETTED - " + std::to_string(PrefsHelper::GetInt(CurrentStrokeKey)));
    CustomiztionController* controller = SelectedController();
    if (controller == nullptr) return;
    const int item = controller->GetFirstItemIndexesByName(EngineItem);
    if (item < 0) return;
    const auto& styles = controller->Item(item)->Brands.front().Styles;
    for (std::size_t s = 0; s < styles.size(); ++s) {
        // The style's index within the first brand is what AssignMaterial needs: a match at
        // position 1 assigns brand 0, style 1, palette 0. Without a match nothing is applied.
        if (styles[s]->StyleName() != _currentStyleStrokeName) continue;
        controller->AssignMaterial(item, 0, static_cast<int>(s), 0, true, true);
        return;
    }
}

}  // namespace mx
