#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/economy/PlayMode.h"

namespace mx {

class BundleGroupDownloadHandler;
class Division;
class DivisionSetup;
class UIBundleLoader;

// The practice card of one division: the lock (trophies, or practice not bought), the practice
// purchase, the download of missing bundles, the fuel per practice race, and a click that opens the
// division's practice tracks (or, with a strategy, runs the strategy). The click checks the locks and
// the download itself; the covers only block taps. Main thread only.
class UISetupPracticeDivisionObject : public engine::MonoBehaviour {
public:
    UISetupPracticeDivisionObject() = default;
    UISetupPracticeDivisionObject(const UISetupPracticeDivisionObject&) = default;

    PlayMode _playMode = PlayMode::Multiplayer;
    std::string _divisionIdByDisciplines;
    std::string _downloadId;
    bool _isEarlyAccess = false;
    engine::Ref<DivisionSetup> _divisionSetupStrategy;
    engine::Ref<UIBundleLoader> _bundleLoader;
    engine::Ref<BundleGroupDownloadHandler> _bundleDownloadHandler;
    engine::Ref<engine::GameObject> _divisionLockPanel;
    engine::Ref<engine::Button> _downloadButton;
    engine::Ref<engine::Text> _divisionName;
    engine::Ref<engine::Text> _fuelCost;
    engine::Ref<engine::Button> _divisionButton;
    engine::Ref<engine::Button> _buyPracticeButton;
    engine::Ref<engine::GameObject> _buyPractice;
    engine::Ref<engine::Text> _buyPrice;
    engine::Ref<engine::Text> _costPracticeUnlock;
    float _bundlesSize = 0.0f;

    // A null division leaves the card untouched.
    void Setup(PlayMode playMode, const std::shared_ptr<Division>& division, bool isEarlyAccess);
    // False when the tracks were not opened (locked, not bought, bundles missing).
    bool OnDivisionClick(const std::shared_ptr<Division>& division);
    // Buys the practice; the lock cover shows while it is not bought. True when bought now.
    bool BuyPracticeDivision(const std::shared_ptr<Division>& division);
    void OpenDownloadPanel();
    void ShowDownloadPopup();
    void Download();
    void CheckActiveLockPanel();

    bool IsDownloadMissing() const { return _isDownload; }

    void Awake() override;

private:
    std::shared_ptr<Division> CurrentDivision() const;
    void SetupLockPanel(const Division& division);
    void SetSimpleView(Division& division);
    void CheckEnableDownloadView();

    bool _isDownload = false;
    bool _strategyBound = false;
};

}  // namespace mx
