/*
 * Keeps two name fields and the settings panel in step with the profile, and stores the edited
 * names on Apply. Refresh runs on each enable and on each ProfileChanged while enabled. It fills
 * the fields without judging them, so Start has to run the first check itself; Apply then goes by
 * the verdict in the fields' validated value.
 */
#include "src/social/nickname/NicknamesController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/account/GeoCountry.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/EventManager.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/ui/UIChildMotion.h"

namespace mx {

void NicknamesController::Refresh() {
    _fields.Fill();
    SettingsPanel* panel = _settingsPanel.Get();
    const ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>();
    if (panel != nullptr && profile != nullptr)
        panel->SetNamesView(profile->Nickname, profile->InstNickname.value_or(""));
}

void NicknamesController::OnEnable() {
    Refresh();
    EventManager::Instance().AddListener<ProfileChanged>(this, &NicknamesController::OnProfileChanged);
}

void NicknamesController::OnDisable() {
    EventManager::Instance().RemoveListener<ProfileChanged>(this, &NicknamesController::OnProfileChanged);
}

void NicknamesController::Start() {
    _fields.HideWarning();
    // Checked by hand because Fill runs no rules: without this call validated would stay empty and
    // Apply would refuse a name the player never edited.
    if (const engine::InputField* field = _fields.nickname.Get()) _fields.CheckNickname(field->text());
    _fields.Bind();
    if (engine::Button* apply = _fields.apply.Get()) apply->onClick.Add(this, &NicknamesController::Apply);
}

void NicknamesController::Apply() {
    // An empty optional also differs from true, so a name not yet checked is refused like a
    // forbidden one.
    if (_fields.validated != true) {
        engine::Debug::Log("allow_nickname False");
        return;
    }
    _fields.Store();
    FirstRiderSetup* setup = FirstRiderSetup::Instance();
    if (setup == nullptr || setup->IsRiderSetupCompleted()) {
        engine::Transform* parent = transform();
        // The search starts at this object's own transform and stops at the nearest UIChildMotion,
        // so outer panels stay open; if none is found, nothing is hidden.
        while (parent != nullptr) {
            if (auto* panel = parent->gameObject()->GetComponent<UIChildMotion>()) {
                panel->HidePanel();
                break;
            }
            parent = parent->parent();
        }
    } else {
        setup->RiderSetup3(false);
    }
    StartCoroutine(GeoCountry::GetGeoData([](const GeoData&) {}));
}

}  // namespace mx
