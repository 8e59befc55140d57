/*
 * Feeds two bars from the tuning source: Start sets their tops from the general values, and
 * UpdateSliders sets their targets from the selected bike's values. Awake subscribes to the bike
 * selector, so later selections arrive by event, while Start pulls the current one itself. Either
 * bar may be missing; the other still works.
 */
#include "src/customization/ui/AssignBikeCustomizeSliders.h"

#include "engine/core/Object.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/riding/TuningRead.h"

namespace mx {

namespace {

// The shipped tuning's defaults when a value is missing.
constexpr float kMaxSpeed = 80.0f;
constexpr float kMaxAcceleration = 80.0f;

}  // namespace

void AssignBikeCustomizeSliders::Awake() {
    // A selector already assigned wins; otherwise the scene is searched, inactive objects
    // included.
    if (_bikeSelector.Get() == nullptr) _bikeSelector = engine::Object::FindObjectOfType<SelectBikeController>(true);
    if (SelectBikeController* selector = _bikeSelector.Get()) {
        selector->OnSelectBike.Add(this, &AssignBikeCustomizeSliders::UpdateSliders);
        _listening = true;
    }
}

void AssignBikeCustomizeSliders::OnDestroy() {
    if (!_listening) return;
    if (SelectBikeController* selector = _bikeSelector.Get())
        selector->OnSelectBike.Remove(this, &AssignBikeCustomizeSliders::UpdateSliders);
}

void AssignBikeCustomizeSliders::Start() {
    const ITuningSource* tuning = Tuning.get();
    GeneralValueGetter general;
    // With no source the getter stays empty, because a lambda around a null pointer would crash
    // when called.
    if (tuning != nullptr) general = [tuning](const std::string& name) { return tuning->GetGeneralValueByName(name); };
    if (SliderParameters* speed = _speedSlider.Get())
        speed->set_Max(TuningRead::General(general, "MaxSpeed", kMaxSpeed));
    if (SliderParameters* acceleration = _acelerationSlider.Get())
        acceleration->set_Max(TuningRead::General(general, "MaxAcceleration", kMaxAcceleration));
    // A selection made before Awake subscribed sent no event here, so the current one is read
    // once, after the tops are set.
    if (const SelectBikeController* selector = _bikeSelector.Get()) UpdateSliders(selector->GetSelectedId());
}

void AssignBikeCustomizeSliders::UpdateSliders(const std::string& bikeId) {
    const ITuningSource* tuning = Tuning.get();
    VehicleValueGetter vehicle;
    if (tuning != nullptr)
        vehicle = [tuning](const std::string& id, const std::string& name) {
            return tuning->GetVehicleValueByName(id, name);
        };
    if (SliderParameters* speed = _speedSlider.Get())
        speed->set_Target(TuningRead::Vehicle(vehicle, bikeId, "MoveMaxSpeed", 0.0f));
    // A bike without this value passes 0 as its default, the bottom of the bar, not the top used
    // for the general values.
    if (SliderParameters* acceleration = _acelerationSlider.Get())
        acceleration->set_Target(TuningRead::Vehicle(vehicle, bikeId, "MoveAccelleration", 0.0f));
}

}  // namespace mx
