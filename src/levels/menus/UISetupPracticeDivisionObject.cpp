/*
 * Fills a practice card and decides what a tap on it does: buy practice, download bundles or open
 * the division's tracks. Setup stores the ids, then sets up the download button, the labels and
 * the click listeners. An optional DivisionSetup strategy replaces the card's own play and fuel
 * logic, and its OnDownload event leads back to this card's download popup. The _isDownload flag
 * is shared by set-up, the completion event and the click, and is worked out again from the
 * missing bundles each time.
 */
#include "src/levels/menus/UISetupPracticeDivisionObject.h"

#include "engine/core/Debug.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/UIBundleLoader.h"
#include "src/levels/Division.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/menus/DivisionCardRules.h"
#include "src/levels/menus/DivisionSetup.h"
#include "src/levels/menus/LevelMenus.h"

namespace mx {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->set_text(value);
}

}  // namespace

void UISetupPracticeDivisionObject::Awake() {
    if (BundleGroupDownloadHandler* handler = _bundleDownloadHandler.Get()) {
        handler->OnRealCompleted().Add(this, &UISetupPracticeDivisionObject::CheckActiveLockPanel);
    }
}

std::shared_ptr<Division> UISetupPracticeDivisionObject::CurrentDivision() const {
    MenuLevels* menus = MenuLevels::Instance();
    return menus != nullptr ? menus->FindDivisionByDisciplineId(_playMode, _divisionIdByDisciplines) : nullptr;
}

// The ids must be stored before SetupLockPanel, which passes _downloadId to MenuLevels. A null
// division returns before anything changes.
void UISetupPracticeDivisionObject::Setup(PlayMode playMode, const std::shared_ptr<Division>& division,
                                          bool isEarlyAccess) {
    if (!division) return;
    _playMode = playMode;
    _divisionIdByDisciplines = division->IdByDisciplines();
    _downloadId = MenuLevels::GetDownloadableDivisionId(playMode, _divisionIdByDisciplines);
    _isEarlyAccess = isEarlyAccess;
    SetupLockPanel(*division);
    // In this mode the covers, price, name and fuel labels keep whatever they already show.
    if (playMode != PlayMode::SpecialVesk) SetSimpleView(*division);
    if (engine::Button* buy = _buyPracticeButton.Get()) {
        buy->onClick.RemoveAllListeners();
        // The listener holds the shared pointer, so the division stays alive until the listeners
        // are replaced.
        buy->onClick.Add(engine::Delegate<void()>::Lambda(this, [this, division] { BuyPracticeDivision(division); }));
    }
    if (engine::Button* open = _divisionButton.Get()) {
        open->onClick.RemoveAllListeners();
        open->onClick.Add(engine::Delegate<void()>::Lambda(this, [this, division] { OnDivisionClick(division); }));
    }
    DivisionSetup* strategy = _divisionSetupStrategy.Get();
    // The strategy's event is not cleared between set-ups as the buttons are, so the flag limits
    // the binding to one; otherwise one event would open a popup for each Setup call.
    if (strategy != nullptr && !_strategyBound) {
        strategy->OnDownload.Add(this, &UISetupPracticeDivisionObject::ShowDownloadPopup);
        _strategyBound = true;
    }
}

// With nothing missing, the download button is hidden and the id removed from MenuLevels.
// Otherwise the button is wired and the groups handed to loader and handler before it is shown, so
// it is ready when it appears.
void UISetupPracticeDivisionObject::SetupLockPanel(const Division& division) {
    const std::vector<std::string> missing = DivisionCardRules::MissingBundles(division);
    engine::Button* download = _downloadButton.Get();
    _isDownload = !missing.empty();
    if (missing.empty()) {
        _bundlesSize = 0.0f;
        if (download != nullptr) download->gameObject()->SetActive(false);
        if (MenuLevels* menus = MenuLevels::Instance()) menus->RemoveDownlodableDivision(_downloadId);
        return;
    }
    _bundlesSize = DivisionCardRules::DownloadMegabytes(missing);
    if (download != nullptr) {
        download->onClick.RemoveAllListeners();
        download->onClick.Add(engine::Delegate<void()>::Lambda(this, [this] { OpenDownloadPanel(); }));
    }
    const std::vector<std::string> groups = DivisionCardRules::LoadGroups(division);
    if (UIBundleLoader* loader = _bundleLoader.Get()) {
        loader->SetLoadGroups(groups);
        loader->ResetProgress();
    }
    if (BundleGroupDownloadHandler* handler = _bundleDownloadHandler.Get()) handler->SetLoadGroups(groups);
    CheckEnableDownloadView();
    if (download != nullptr) download->gameObject()->SetActive(true);
}

void UISetupPracticeDivisionObject::SetSimpleView(Division& division) {
    const int sum = DivisionCardRules::TrophiesSum(division.Discipline());
    const bool trophyLocked = DivisionCardRules::IsTrophyLocked(division, sum);
    const bool notBought = DivisionCardRules::IsPracticeNotBought(division);
    // Either lock draws the cover, but the purchase is offered only once the trophies suffice. Too
    // few trophies and not bought gives a cover without the buy object; enough trophies and not
    // bought gives both; bought with enough trophies gives neither.
    Show(_divisionLockPanel.Get(), trophyLocked || notBought);
    Show(_buyPractice.Get(), notBought && !trophyLocked);
    const DivisionInfoDTO info = division.GeneralInfoDto().value_or(DivisionInfoDTO{});
    Write(_buyPrice, std::to_string(info.PracticePrice));
    if (engine::Text* unlock = _costPracticeUnlock.Get()) {
        unlock->gameObject()->SetActive(trophyLocked);
        unlock->set_text(std::to_string(DivisionCardRules::TrophiesToUnlock(division, sum)));
    }
    Write(_divisionName, division.Name());
    // Without a label there is nothing to write, so no cost is asked for. A strategy's own cost
    // takes precedence over the general practice cost.
    if (_fuelCost.Get() != nullptr) {
        DivisionSetup* strategy = _divisionSetupStrategy.Get();
        const int fuel = strategy != nullptr
                             ? strategy->FuelCost()
                             : CurrenciesCostsHolder::RaceFuelCost(_playMode, division.Discipline(), true);
        Write(_fuelCost, "-" + std::to_string(fuel));
    }
}

// Returns whether the purchase went through. After a success only the trophy lock can keep the
// cover up; after a failure both locks are tested again.
bool UISetupPracticeDivisionObject::BuyPracticeDivision(const std::shared_ptr<Division>& division) {
    if (!division) return false;
    const bool bought = division->BuyPractice();
    // A failed purchase (short currency, or bought already) keeps the cover as it was drawn.
    if (bought) {
        Show(_divisionLockPanel.Get(), DivisionCardRules::IsTrophyLocked(*division));
        Show(_buyPractice.Get(), false);
    } else {
        Show(_divisionLockPanel.Get(),
             DivisionCardRules::IsTrophyLocked(*division) || DivisionCardRules::IsPracticeNotBought(*division));
    }
    return bought;
}

// A strategy takes the click over completely, before the lock and bundle checks below. True means
// that the click was passed on or got through the checks, not that a menu opened: it is also
// returned without a LevelMenus instance.
bool UISetupPracticeDivisionObject::OnDivisionClick(const std::shared_ptr<Division>& division) {
    if (!division) return false;
    if (DivisionSetup* strategy = _divisionSetupStrategy.Get()) {
        strategy->PlayDivision();
        return true;
    }
    if (DivisionCardRules::IsTrophyLocked(*division) || DivisionCardRules::IsPracticeNotBought(*division)) {
        engine::Debug::LogWarning("Practice of division " + division->IdByDisciplines() + " is locked");
        return false;
    }
    // Refreshes _isDownload before it is tested, since a download may have ended after Setup. If
    // the division can't be looked up, the flag keeps its last value.
    CheckActiveLockPanel();
    if (_isDownload) {
        MenuLevels* menus = MenuLevels::Instance();
        // A division whose download id MenuLevels already knows gets no second popup.
        if (menus == nullptr || !menus->CheckDownloadableDivision(_downloadId)) ShowDownloadPopup();
        return false;
    }
    if (LevelMenus* menus = LevelMenus::Instance()) menus->OpenPracticeTracks(_playMode, division, _isEarlyAccess);
    return true;
}

// With a strategy the tap goes to PlayDivision, and the popup appears only if the strategy raises
// OnDownload. Without one it opens directly.
void UISetupPracticeDivisionObject::OpenDownloadPanel() {
    if (DivisionSetup* strategy = _divisionSetupStrategy.Get()) {
        strategy->PlayDivision();
        return;
    }
    ShowDownloadPopup();
}

void UISetupPracticeDivisionObject::ShowDownloadPopup() {
    // The dialog holds a Ref instead of a plain pointer, so a yes given after the card was
    // destroyed has no effect.
    DivisionCardRules::OpenDownloadDialog(_bundlesSize, [self = engine::Ref<UISetupPracticeDivisionObject>(this)] {
        if (UISetupPracticeDivisionObject* card = self.Get()) card->Download();
    });
}

void UISetupPracticeDivisionObject::Download() {
    DivisionCardRules::QueueDownload(_bundleLoader.Get(), _playMode, _divisionIdByDisciplines);
    CheckEnableDownloadView();
    // The queue is resumed last, after the division has been queued and the card's view updated.
    DivisionCardRules::ResumeQueue();
}

void UISetupPracticeDivisionObject::CheckEnableDownloadView() {
    if (!DivisionCardRules::ShowDownloadView(_downloadId, _bundleLoader.Get(), _bundleDownloadHandler.Get())) return;
    // This blocks further taps on the button while the download view is shown, but leaves the
    // button visible.
    if (engine::Button* download = _downloadButton.Get()) download->set_interactable(false);
}

// Runs on the handler's completion event and before a click opens the tracks. It shows the
// download button only while bundles are missing, and removes the id from MenuLevels when none
// are.
void UISetupPracticeDivisionObject::CheckActiveLockPanel() {
    const auto division = CurrentDivision();
    if (!division) return;
    _isDownload = !DivisionCardRules::MissingBundles(*division).empty();
    if (engine::Button* download = _downloadButton.Get()) download->gameObject()->SetActive(_isDownload);
    if (!_isDownload) {
        if (MenuLevels* menus = MenuLevels::Instance()) menus->RemoveDownlodableDivision(_downloadId);
    }
}

}  // namespace mx
