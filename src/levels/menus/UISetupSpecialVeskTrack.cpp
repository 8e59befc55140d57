/*
 * Runs a button that checks its conditions in a fixed order: password, known division, bundles
 * present, and only then the run. A click that fails the password check ends there, and the
 * popup's success calls CompleteCallback, which enters StartVesk again from the top. A click that
 * fails on bundles can lead through the dialog to Download, and the player has to click again once
 * the bundles are there. The division is found on enable, and its key, download id and size are
 * stored for the later steps.
 */
#include "src/levels/menus/UISetupSpecialVeskTrack.h"

#include "engine/core/Debug.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/UIBundleLoader.h"
#include "src/levels/Division.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/menus/CheckSpecialPass.h"
#include "src/levels/menus/DivisionCardRules.h"
#include "src/levels/menus/SpecialModeGate.h"

namespace mx {

void UISetupSpecialVeskTrack::Awake() {
    if (engine::Button* button = _veskButton.Get())
        button->onClick.Add(engine::Delegate<void()>::Lambda(this, [this] { StartVesk(); }));
    if (BundleGroupDownloadHandler* handler = _bundleDownloadHandler.Get())
        handler->OnRealCompleted().Add(this, &UISetupSpecialVeskTrack::CheckActiveLockPanel);
}

void UISetupSpecialVeskTrack::OnEnable() {
    // Looked up until one is found and then kept; while there is none, each enable tries again.
    if (_division) return;
    _division = SpecialModeGate::FindEventDivision();
    if (_division) Setup(PlayMode::SpecialVesk, _division);
}

void UISetupSpecialVeskTrack::Setup(PlayMode playMode, const std::shared_ptr<Division>& division) {
    if (!division) return;
    _playMode = playMode;
    _divisionIdByDisciplines = division->IdByDisciplines();
    _downloadId = MenuLevels::GetDownloadableDivisionId(playMode, _divisionIdByDisciplines);
    SetupLockPanel(*division);
}

// Needs _downloadId, so Setup fills the ids first. The size stored here is the one the dialog
// shows later; it is not measured again at the click.
void UISetupSpecialVeskTrack::SetupLockPanel(const Division& division) {
    const std::vector<std::string> missing = DivisionCardRules::MissingBundles(division);
    _isNeedDownload = !missing.empty();
    if (missing.empty()) {
        _bundlesSize = 0.0f;
        if (MenuLevels* menus = MenuLevels::Instance()) menus->RemoveDownlodableDivision(_downloadId);
        return;
    }
    _bundlesSize = DivisionCardRules::DownloadMegabytes(missing);
    const std::vector<std::string> groups = DivisionCardRules::LoadGroups(division);
    if (UIBundleLoader* loader = _bundleLoader.Get()) {
        loader->SetLoadGroups(groups);
        loader->ResetProgress();
    }
    // The loader and the handler get the same groups, and both are set before the view check that
    // receives them.
    if (BundleGroupDownloadHandler* handler = _bundleDownloadHandler.Get()) handler->SetLoadGroups(groups);
    CheckEnableDownloadView();
}

bool UISetupSpecialVeskTrack::StartVesk() {
    engine::Debug::Log("It is 1");
    // Comes before the division check, so the password is asked even when no event division was
    // found.
    if (SpecialModeGate::CheckNeedPassword()) {
        if (CheckSpecialPass* popup = _checkSpecialPass.Get()) {
            popup->Show(&SpecialModeGate::CheckPass, [self = engine::Ref<UISetupSpecialVeskTrack>(this)] {
                if (UISetupSpecialVeskTrack* button = self.Get()) button->CompleteCallback();
            });
        }
        return false;
    }
    if (!_division) return false;
    // Read again: the download may have ended since the set-up.
    _isNeedDownload = !DivisionCardRules::MissingBundles(*_division).empty();
    if (_isNeedDownload) {
        MenuLevels* menus = MenuLevels::Instance();
        // The dialog opens only while the division is not yet registered as a download; a further
        // click during the download just returns false.
        if (menus == nullptr || !menus->CheckDownloadableDivision(_downloadId)) OpenDownloadPanel();
        return false;
    }
    return SpecialModeGate::StartRun(_division);
}

void UISetupSpecialVeskTrack::CompleteCallback() {
    // Must come before StartVesk, whose first step asks whether a password is still needed.
    SpecialModeGate::MarkPassed();
    StartVesk();
}

void UISetupSpecialVeskTrack::OpenDownloadPanel() {
    DivisionCardRules::OpenDownloadDialog(_bundlesSize, [self = engine::Ref<UISetupSpecialVeskTrack>(this)] {
        if (UISetupSpecialVeskTrack* button = self.Get()) button->Download();
    });
}

void UISetupSpecialVeskTrack::Download() {
    // The entry is queued under SpecialVesk whatever mode Setup stored. Queueing comes first, so
    // the view check and the resume act on a queue that already holds it.
    DivisionCardRules::QueueDownload(_bundleLoader.Get(), PlayMode::SpecialVesk, _divisionIdByDisciplines);
    CheckEnableDownloadView();
    DivisionCardRules::ResumeQueue();
}

void UISetupSpecialVeskTrack::CheckEnableDownloadView() {
    if (!DivisionCardRules::ShowDownloadView(_downloadId, _bundleLoader.Get(), _bundleDownloadHandler.Get())) return;
    if (engine::Button* button = _veskButton.Get()) button->set_interactable(false);
}

void UISetupSpecialVeskTrack::CheckActiveLockPanel() {
    // Runs when the handler reports completion and looks the division up by the stored mode and
    // key, not through _division. If it is not found, the button keeps its state.
    MenuLevels* menus = MenuLevels::Instance();
    const auto division =
        menus != nullptr ? menus->FindDivisionByDisciplineId(_playMode, _divisionIdByDisciplines) : nullptr;
    if (!division) return;
    _isNeedDownload = !DivisionCardRules::MissingBundles(*division).empty();
    // Completion alone does not open the button: with two bundles missing and one arrived, the
    // list is still not empty and the button stays off.
    if (engine::Button* button = _veskButton.Get()) button->set_interactable(!_isNeedDownload);
}

}  // namespace mx
