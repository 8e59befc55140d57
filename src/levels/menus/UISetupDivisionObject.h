#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/economy/PlayMode.h"
#include "src/content/GameLevel.h"
#include "src/levels/IMultiplayerReplaysLoader.h"

namespace mx {

class BundleGroupDownloadHandler;
class Division;
class QueueItemsProgressFreeze;
class TrackLevelInfo;
class UIBundleLoader;

// The race card of one division: name, trophies, prizes, entry fee and fuel, the trophy lock and the
// download of the missing bundles, and the start of a head-to-head series from its entry button or a
// track button. Every start checks the trophy lock and the download state itself (the covers only
// block taps). Main thread only.
class UISetupDivisionObject : public engine::MonoBehaviour {
public:
    UISetupDivisionObject() = default;
    UISetupDivisionObject(const UISetupDivisionObject&) = default;

    PlayMode _playMode = PlayMode::Multiplayer;
    std::string _divisionIdByDisciplines;
    std::string _downloadId;
    engine::Ref<UIBundleLoader> _bundleLoader;
    engine::Ref<BundleGroupDownloadHandler> _bundleDownloadHandler;
    engine::Ref<engine::GameObject> _divisionLockPanel;
    engine::Ref<engine::GameObject> _lockPanel;
    engine::Ref<engine::Text> _divisionName;
    engine::Ref<engine::Text> _tropheyLose;
    engine::Ref<engine::Text> _tropheyWin;
    engine::Ref<engine::Text> _tropheyProgress;
    engine::Ref<engine::Button> LeadersButton;
    engine::Ref<engine::GameObject> _courseMouldset;
    engine::Ref<engine::Text> _prizeTextCoins;
    engine::Ref<engine::Text> _prizeTextGems;
    engine::Ref<engine::Text> _fuelCost;
    engine::Ref<engine::Text> _entryFee;
    engine::Ref<engine::Text> _costUnlock;
    engine::Ref<engine::Button> _entryFeeButton;
    engine::Event<> OnProgressFreeze;
    float _bundlesSize = 0.0f;
    bool _isDownload = false;
    // The match flow's answer to this card's last start; none before one.
    std::optional<IMultiplayerReplaysLoader::Entry> _lastEntry;
    // The track buttons made by the last set-up.
    std::vector<engine::Ref<engine::GameObject>> _courses;

    // A null division leaves the card untouched.
    void Setup(PlayMode playMode, const std::shared_ptr<Division>& division);
    // The entry button: a series on a random track open to races. False when the match flow did not
    // start it (locked, bundles missing, no race track, no match flow, or the flow refused).
    bool OnEntryClick();
    // A series on this level of the card's division, with the same checks.
    bool StartSeries(const GameLevel& level);
    // The download dialog's yes.
    void Download();
    // Re-reads the missing bundles (the load-group watcher calls it when the groups completed).
    void CheckActiveLockPanel();
    void BuyPracticeDivision(const std::shared_ptr<Division>& division);
    void OpenDownloadPanel();

    // The way back from a series of this discipline: its divisions panel.
    static void ToMenu(LevelDisciplineMode discipline);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Division> CurrentDivision() const;
    void SetupLockPanel(const Division& division);
    void SetSimpleView(const Division& division);
    void InstantiateLevels(const Division& division);
    void CheckEnableDownloadView();
    void ProgressFreeze(const QueueItemsProgressFreeze& event);
    bool HandOver(std::shared_ptr<TrackLevelInfo> series);

    bool _listening = false;
};

}  // namespace mx
