/*
 * Drives the first rider setup as steps started by popup callbacks, panel buttons and the account
 * link event. CheckNeedRiderSetup either completes at once or asks about an account: yes leads to
 * the link screens, no to the setup panels. Jersey edits are rendered and stored together, and
 * butt patch choices go to the setup services. FinRiderSetup closes the flow, with
 * _isFinWithoutLogin deciding whether completion waits for the closing popup's yes. Popup and
 * render callbacks hold an engine::Ref and check it, because they can run after this object is
 * gone.
 */
#include "src/frame/setup/FirstRiderSetup.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Waits.h"
#include "engine/render/Material.h"
#include "src/frame/AllServices.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/popups/ChangeNameInfoCallbackProvider.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/setup/IMenuCamera.h"
#include "src/frame/setup/IRiderSetupServices.h"
#include "src/frame/setup/SdftextToTexture.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupData.h"
#include "src/frame/ui/UIActionsHolder.h"

namespace mx {

namespace {

IRiderSetupServices* Services() {
    return AllServices::Container().Single<IRiderSetupServices>();
}

bool AutoCompleteSwitch() {
    const IRiderSetupServices* services = Services();
    // With no services registered the switch counts as off, and the normal setup runs.
    return services != nullptr && services->AutoCompleteRiderSetup();
}

ISocialScreens* Social() {
    auto* social = AllServices::Container().Single<ISocialScreens>();
    if (social == nullptr) engine::Debug::LogWarning("First rider setup: no social screens registered");
    return social;
}

IMenuCamera* MenuCamera() {
    return AllServices::Container().Single<IMenuCamera>();
}

void OpenYesNo(std::shared_ptr<engine::Template> mouldset, StandardPopupData data) {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<StandardPopup>(std::move(mouldset), false), std::move(data));
}

void CloseAllPopups() {
    if (PopupController* popups = Singleton<PopupController>::Instance()) popups->CloseAllPopups();
}

}  // namespace

// Copies the scene links and AlreadyAuthorize only. The flow flags, the finish event and the
// toggle listeners keep their in-class defaults, so a copy begins its own flow. A new field that a
// copy should carry has to be added to this list.
FirstRiderSetup::FirstRiderSetup(const FirstRiderSetup& other)
    : engine::MonoBehaviour(other),
      IFirstRiderSetup(),
      JerseyInfoRenderer(other.JerseyInfoRenderer),
      JerseyNameInputField(other.JerseyNameInputField),
      JerseyNumberInputField(other.JerseyNumberInputField),
      AllButtpatchToggle(other.AllButtpatchToggle),
      _riderCustomiztion(other._riderCustomiztion),
      _customizeUiPanel(other._customizeUiPanel),
      AlreadyAuthorize(other.AlreadyAuthorize) {}

void FirstRiderSetup::Awake() {
    _instance = this;
}

void FirstRiderSetup::OnDestroy() {
    // The fields, the toggles and the event bus were given this directly, unlike the popup
    // callbacks with their checked Ref, so each registration has to be taken back here.
    UnbindJerseyInfo();
    if (_linkListening) {
        EventManager::Instance().RemoveListener<AutorizationProcessComplete>(
            this, &FirstRiderSetup::LinkSocialAccountsComplete);
        _linkListening = false;
    }
}

bool FirstRiderSetup::IsRiderSetupCompleted() const {
    return AutoCompleteSwitch() || PrefsHelper::GetInt(PrefsKeys::IsRiderSetup, 0) > 0;
}

bool FirstRiderSetup::IsHaveSoc() const {
    const IRiderSetupServices* services = Services();
    return services != nullptr && services->IsHaveSoc();
}

void FirstRiderSetup::CheckNeedRiderSetup() {
    // Tested before the stored value, so these two cases fire OnFirstSetupFin even if the setup
    // was stored as done earlier. The return for a stored setup below fires nothing.
    if (AutoCompleteSwitch() || IsHaveSoc()) {
        SetRiderSetupComplete();
        return;
    }
    if (PrefsHelper::GetInt(PrefsKeys::IsRiderSetup, 0) > 0) return;
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    engine::Ref<FirstRiderSetup> self(this);
    StandardPopupData data;
    data.YesButtonCallback = [self] {
        if (FirstRiderSetup* setup = self.Get()) setup->ShowLinkSocialAccountsStartSetupPopup();
    };
    data.NoButtonCallback = [self] {
        if (FirstRiderSetup* setup = self.Get()) setup->StartRiderSetup();
    };
    OpenYesNo(popups->GetPopupByType(PopupType::CheckHaveAccountStartSetup), std::move(data));
}

// Marks the setup as done silently: unlike SetRiderSetupComplete, it does not fire
// OnFirstSetupFin.
void FirstRiderSetup::RiderSetupNoNeeded() {
    PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 1);
}

void FirstRiderSetup::ShowAddCoins() {
    IRiderSetupServices* services = Services();
    // The coins popup opens only if the services report that the coins were granted.
    if (services == nullptr || !services->GrantFirstCoins()) return;
    if (auto* ui = UIActionsHolder::Instance()) ui->CallPopup(PopupType::AddFirstCoins);
}

void FirstRiderSetup::ShowLinkSocialAccountsStartSetupPopup() {
    if (ISocialScreens* social = Social()) social->ShowLinkSocialAccountsStartSetup();
    // Once, however often the player comes back to the link popup.
    if (_linkListening) return;
    EventManager::Instance().AddListener<AutorizationProcessComplete>(this,
                                                                      &FirstRiderSetup::LinkSocialAccountsComplete);
    _linkListening = true;
}

void FirstRiderSetup::LinkSocialAccountsComplete(const AutorizationProcessComplete&) {
    // One reply is enough, so the subscription ends before anything else happens. Clearing the
    // flag lets a later visit to the link popup subscribe again.
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(this,
                                                                         &FirstRiderSetup::LinkSocialAccountsComplete);
    _linkListening = false;
    if (ISocialScreens* social = Social()) social->CloseLinkSocialAccountsStartSetup();
    SetRiderSetupComplete();
}

void FirstRiderSetup::StartRiderSetup() {
    CloseAllPopups();
    if (auto* ui = UIActionsHolder::Instance()) ui->CallPopup(PopupType::StartRiderSetup);
}

void FirstRiderSetup::RiderSetup1() {
    InitJerseyInfo();
    if (IMenuCamera* cam = MenuCamera()) cam->SetFromPredefined(2);
    if (auto* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::RiderSetup1, false);
}

void FirstRiderSetup::RiderSetup2() {
    if (IMenuCamera* cam = MenuCamera()) cam->SetDefault();
    if (auto* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::MainMenu, false);
    ISocialScreens* social = Social();
    if (social == nullptr) return;
    engine::Ref<FirstRiderSetup> self(this);
    ChangeNameInfoCallbackProvider options;
    options.IsRiderSetup = true;
    options.ApplyCallback = [self] {
        FirstRiderSetup* setup = self.Get();
        if (setup == nullptr) return;
        // Both flags are set before FinRiderSetup, which reads _isFinWithoutLogin to hold
        // completion back until the closing popup is confirmed.
        setup->AlreadyAuthorize = false;
        setup->_isFinWithoutLogin = true;
        setup->FinRiderSetup();
    };
    social->ShowNickname(options);
}

void FirstRiderSetup::RiderSetup3(bool alreadyAutorize) {
    // Kept for AuthorizeLater alone; the finish below takes the without-login way whatever the
    // argument is.
    AlreadyAuthorize = alreadyAutorize;
    _isFinWithoutLogin = true;
    FinRiderSetup();
}

void FirstRiderSetup::AuthorizeLater() {
    // With AlreadyAuthorize set, the first click goes back to the start of the setup and the
    // second one finishes it. Without it, the first click already finishes.
    if (!AlreadyAuthorize || _isLaterClicked) {
        _isFinWithoutLogin = true;
        FinRiderSetup();
    } else {
        StartRiderSetup();
    }
    _isLaterClicked = true;
}

void FirstRiderSetup::InvokeFinRiderSetup() {
    // Leaves _isFinWithoutLogin as it is, so this finish completes directly unless an earlier step
    // has set the flag.
    StartCoroutine(FinRiderSetupLater());
}

engine::Routine FirstRiderSetup::FinRiderSetupLater() {
    co_await engine::WaitForSeconds(1.0f);
    FinRiderSetup();
}

void FirstRiderSetup::FinRiderSetup() {
    CloseAllPopups();
    if (auto* ui = UIActionsHolder::Instance()) ui->HidePopup(PopupType::RiderSetup3);
    if (PopupController* popups = Singleton<PopupController>::Instance()) {
        engine::Ref<FirstRiderSetup> self(this);
        StandardPopupData data;
        data.YesButtonCallback = [self] {
            if (FirstRiderSetup* setup = self.Get()) setup->CheckShowAddCoins();
        };
        OpenYesNo(popups->GetPopupByType(TwinablePopup::FinRiderSetup), std::move(data));
    }
    // Without the flag, completion happens now, and a later yes in the popup does nothing because
    // CheckShowAddCoins returns early. With the flag, that yes grants the coins and completes.
    if (!_isFinWithoutLogin) SetRiderSetupComplete();
}

void FirstRiderSetup::CheckShowAddCoins() {
    if (!_isFinWithoutLogin) return;
    // Coins come first, since completing fires the event on which the start-game order moves on.
    ShowAddCoins();
    SetRiderSetupComplete();
}

void FirstRiderSetup::SetRiderSetupComplete() {
    // Stored before the event fires, so a listener that calls IsRiderSetupCompleted gets true.
    PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 1);
    engine::Debug::Log("First rider setup: complete");
    _onFirstSetupFin.Invoke();
}

// ---------------------------------------------------------------- jersey and butt patch

void FirstRiderSetup::InitJerseyInfo() {
    SetValuesFromPrefs();
    SetJerseyInfo();
    // Bound afresh each time, so coming back to the jersey panel does not double every edit.
    UnbindJerseyInfo();
    if (engine::InputField* field = JerseyNameInputField.Get()) {
        field->onValueChanged.Add(this, &FirstRiderSetup::JerseyNameChange);
    }
    if (engine::InputField* field = JerseyNumberInputField.Get()) {
        field->onValueChanged.Add(this, &FirstRiderSetup::JerseyNoChange);
    }
    for (std::size_t i = 0; i < AllButtpatchToggle.size(); ++i) {
        engine::Toggle* toggle = AllButtpatchToggle[i].Get();
        if (toggle == nullptr) continue;
        // Choices start at 1 because 0 stands for no patch, which is what turning a toggle off
        // sends. The third toggle, index 2, sends 3.
        const int choice = static_cast<int>(i) + 1;
        auto listener =
            engine::Delegate<void(bool)>::Lambda(this, [this, choice](bool on) { ButtpatchSelect(on ? choice : 0); });
        toggle->onValueChanged.Add(listener);
        // A lambda has no member function to name when removing it, so the delegate itself is kept
        // for UnbindJerseyInfo.
        _toggleListeners.emplace_back(toggle, listener);
    }
}

void FirstRiderSetup::UnbindJerseyInfo() {
    if (engine::InputField* field = JerseyNameInputField.Get()) {
        field->onValueChanged.Remove(this, &FirstRiderSetup::JerseyNameChange);
    }
    if (engine::InputField* field = JerseyNumberInputField.Get()) {
        field->onValueChanged.Remove(this, &FirstRiderSetup::JerseyNoChange);
    }
    for (auto& [toggle, listener] : _toggleListeners) {
        // A toggle may have been destroyed since it was bound, hence the check on its Ref.
        if (engine::Toggle* t = toggle.Get()) t->onValueChanged.Remove(listener);
    }
    _toggleListeners.clear();
}

void FirstRiderSetup::JerseyNameChange(const std::string&) {
    // The argument goes unused because the texture shows number and name together; SetJerseyInfo
    // reads both fields afresh.
    SetJerseyInfo();
    SetValuesFromPrefs();
}

void FirstRiderSetup::JerseyNoChange(const std::string&) {
    SetJerseyInfo();
    SetValuesFromPrefs();
}

void FirstRiderSetup::SetJerseyInfo() {
    // A field that is not linked counts as empty text, and that is also what gets stored.
    const std::string number = JerseyNumberInputField.Get() ? JerseyNumberInputField.Get()->text() : std::string();
    const std::string name = JerseyNameInputField.Get() ? JerseyNameInputField.Get()->text() : std::string();
    SetJerseyInfo(number, name);
}

void FirstRiderSetup::SetJerseyInfo(const std::string& number, const std::string& name) {
    Render(number, name);
    StoreJersey(number, name);
}

void FirstRiderSetup::SaveJerseyInfo(const std::string& number, const std::string& name) {
    SetJerseyInfo(number, name);
    SetValuesFromPrefs();
}

JerseyInfoCallbackProvider FirstRiderSetup::JerseyInfoCallbacks() {
    engine::Ref<FirstRiderSetup> self(this);
    JerseyInfoCallbackProvider callbacks;
    callbacks.SetJerseyInfo = [self](const std::string& number, const std::string& name) {
        if (FirstRiderSetup* setup = self.Get()) setup->SetJerseyInfo(number, name);
    };
    callbacks.SaveJerseyInfo = [self](const std::string& number, const std::string& name) {
        if (FirstRiderSetup* setup = self.Get()) setup->SaveJerseyInfo(number, name);
    };
    return callbacks;
}

void FirstRiderSetup::SaveJerseyInfo() {
    SetJerseyInfo();
    SetValuesFromPrefs();
}

void FirstRiderSetup::SetValuesFromPrefs() {
    // Only renders the stored texts and leaves the input fields alone. Writing to a field from
    // here could raise onValueChanged and re-enter the change handlers that call this method.
    Render(PrefsHelper::GetString(PrefsKeys::JerseyNo), PrefsHelper::GetString(PrefsKeys::JerseyName));
}

void FirstRiderSetup::StoreJersey(const std::string& number, const std::string& name) const {
    PrefsHelper::SetString(PrefsKeys::JerseyNo, number);
    PrefsHelper::SetString(PrefsKeys::JerseyName, name);
}

void FirstRiderSetup::Render(const std::string& number, const std::string& name) {
    SdftextToTexture* renderer = SdftextToTexture::Instance();
    // Without a renderer the jersey keeps its look, but the texts are still stored, as StoreJersey
    // is a separate step.
    if (renderer == nullptr) return;
    engine::Ref<FirstRiderSetup> self(this);
    // The texture arrives through a callback, so code after this call must not count on the jersey
    // being updated already.
    renderer->TextToTexture(number, name, [self](std::shared_ptr<engine::Texture2D> texture) {
        if (FirstRiderSetup* setup = self.Get()) setup->ApplyJerseyTexture(std::move(texture));
    });
}

void FirstRiderSetup::ApplyJerseyTexture(std::shared_ptr<engine::Texture2D> texture) {
    engine::Renderer* jersey = JerseyInfoRenderer.Get();
    if (jersey == nullptr) return;
    if (std::shared_ptr<engine::Material> material = jersey->material()) material->set_mainTexture(std::move(texture));
}

int FirstRiderSetup::ButtpatchStyle(int choice) {
    // Together with the toggle numbering, indices 0, 1, 2 and 3 give styles 1, 2, 13 and 29, and a
    // toggle turned off gives 0.
    if (choice == 4) return 29;
    if (choice == 3) return 13;
    return choice;
}

void FirstRiderSetup::ButtpatchSelect(int choice) {
    if (IRiderSetupServices* services = Services()) {
        // Both links are passed on unchecked, so the services can receive null for either of them.
        services->DressItem(_riderCustomiztion.Get(), _customizeUiPanel.Get(), ButtpatchItemName,
                            ButtpatchStyle(choice), _buttpatchItemIndex);
    }
}

}  // namespace mx
