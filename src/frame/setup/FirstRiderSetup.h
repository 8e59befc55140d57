#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "src/frame/setup/JerseyInfoCallbackProvider.h"
#include "src/frame/BusEvents.h"
#include "src/frame/order/IFirstRiderSetup.h"

namespace mx {

// The first run's rider setup in the menu. The start-game order asks it, once the profile is
// authorized, whether the rider still needs setting up. A player whose account is linked to a social
// account skips it; anyone else is asked whether he has an account (and may link one), or goes
// through the setup panels: the jersey number and name rendered onto the jersey, a butt patch, the
// nickname, and a closing popup that grants the first coins. Every way through ends in
// SetRiderSetupComplete: "IsRiderSetup" = 1 and OnFirstSetupFin, on which the order completes.
//
// Scene links: `_riderCustomiztion` the rider's customization controller, `_customizeUiPanel` the
// customization panel (else the registered one); IRiderSetupServices dresses them and answers what the
// setup asks of the account and the debug switches.
class FirstRiderSetup : public engine::MonoBehaviour, public IFirstRiderSetup {
public:
    FirstRiderSetup() = default;
    // A copy starts with no listeners and no subscriptions of its own.
    FirstRiderSetup(const FirstRiderSetup& other);

    // The setup that woke last, while it exists.
    static FirstRiderSetup* Instance() { return _instance.Get(); }

    static constexpr const char* ButtpatchItemName = "Buttpatch";

    engine::Ref<engine::Renderer> JerseyInfoRenderer;
    engine::Ref<engine::InputField> JerseyNameInputField;
    engine::Ref<engine::InputField> JerseyNumberInputField;
    std::vector<engine::Ref<engine::Toggle>> AllButtpatchToggle;
    engine::Ref<engine::MonoBehaviour> _riderCustomiztion;
    engine::Ref<engine::MonoBehaviour> _customizeUiPanel;

    bool AlreadyAuthorize = false;

    // What the start-game order asks.
    bool IsRiderSetupCompleted() const override;
    void CheckNeedRiderSetup() override;
    void RiderSetupNoNeeded() override;
    void ShowAddCoins() override;
    engine::Event<>& OnFirstSetupFin() override { return _onFirstSetupFin; }

    // The nickname apply while the setup is not complete.
    void RiderSetup3(bool alreadyAutorize);
    // The jersey edit popup's: render the texts onto the jersey and store them; Save renders again from
    // the stored values.
    void SetJerseyInfo(const std::string& number, const std::string& name);
    void SaveJerseyInfo(const std::string& number, const std::string& name);
    // The jersey edit popup's options (PopupType JerseyInfoEdit), bound to this setup.
    JerseyInfoCallbackProvider JerseyInfoCallbacks();

    // Bound to the setup panels' buttons.
    void RiderSetup1();
    void RiderSetup2();
    void AuthorizeLater();
    void InvokeFinRiderSetup();
    void SaveJerseyInfo();

    // The steps the popups and panels lead to.
    void ShowLinkSocialAccountsStartSetupPopup();
    void StartRiderSetup();
    void FinRiderSetup();
    void ButtpatchSelect(int choice);
    // The style of a butt-patch choice: 29 for 4, 13 for 3, the choice itself otherwise.
    static int ButtpatchStyle(int choice);

    void Awake() override;
    void OnDestroy() override;

protected:
    // Whether the last authorization reply names a Facebook, Apple or Google account.
    virtual bool IsHaveSoc() const;

private:
    void SetRiderSetupComplete();
    void LinkSocialAccountsComplete(const AutorizationProcessComplete&);
    void CheckShowAddCoins();
    void InitJerseyInfo();
    void UnbindJerseyInfo();
    void SetJerseyInfo();
    void SetValuesFromPrefs();
    void JerseyNameChange(const std::string&);
    void JerseyNoChange(const std::string&);
    void Render(const std::string& number, const std::string& name);
    void ApplyJerseyTexture(std::shared_ptr<engine::Texture2D> texture);
    void StoreJersey(const std::string& number, const std::string& name) const;
    engine::Routine FinRiderSetupLater();

    engine::Event<> _onFirstSetupFin;
    int _buttpatchItemIndex = -1;
    bool _isLaterClicked = false;
    bool _isFinWithoutLogin = false;
    bool _linkListening = false;
    std::vector<std::pair<engine::Ref<engine::Toggle>, engine::Delegate<void(bool)>>> _toggleListeners;

    static inline engine::Ref<FirstRiderSetup> _instance;
};

}  // namespace mx
