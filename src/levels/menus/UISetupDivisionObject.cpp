/*
 * Fills one division card and turns a tap on it into a head-to-head series. Setup stores the play
 * mode and ids first, because the lock panel and later clicks work from them; the division itself
 * is not kept but looked up again through CurrentDivision. Entry and track taps meet in
 * StartSeries, which checks trophies, bundles and practice access before HandOver gives the series
 * to the match flow. Missing bundles lead to a dialog and Download instead, and the handler's
 * completion event calls CheckActiveLockPanel to bring the card up to date.
 */
#include "src/levels/menus/UISetupDivisionObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/content/DebugConfigs.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/UIBundleLoader.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/levels/Division.h"
#include "src/levels/IDivisionLeaderboard.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/menus/DivisionCardRules.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/race/TrackLevelInfo.h"

namespace mx {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void ShowTextObject(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->set_text(value);
}

}  // namespace

void UISetupDivisionObject::Awake() {
    // The watcher's completion re-reads the bundles: the cover goes and the entry comes back.
    if (BundleGroupDownloadHandler* handler = _bundleDownloadHandler.Get()) {
        handler->OnRealCompleted().Add(this, &UISetupDivisionObject::CheckActiveLockPanel);
    }
}

void UISetupDivisionObject::OnEnable() {
    // The flag keeps adding and removing in pairs, so a repeated enable does not register the card
    // twice and raise OnProgressFreeze twice for one event.
    if (_listening) return;
    EventManager::Instance().AddListener<QueueItemsProgressFreeze>(this, &UISetupDivisionObject::ProgressFreeze);
    _listening = true;
}

void UISetupDivisionObject::OnDisable() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener<QueueItemsProgressFreeze>(this, &UISetupDivisionObject::ProgressFreeze);
    _listening = false;
}

// Gives null without a MenuLevels instance, so callers test the result before using it. The lookup
// by id makes a click work on the division MenuLevels returns at that moment, not on the one
// passed to Setup.
std::shared_ptr<Division> UISetupDivisionObject::CurrentDivision() const {
    MenuLevels* menus = MenuLevels::Instance();
    return menus != nullptr ? menus->FindDivisionByDisciplineId(_playMode, _divisionIdByDisciplines) : nullptr;
}

void UISetupDivisionObject::Setup(PlayMode playMode, const std::shared_ptr<Division>& division) {
    if (!division) return;
    _playMode = playMode;
    _divisionIdByDisciplines = division->IdByDisciplines();
    _downloadId = MenuLevels::GetDownloadableDivisionId(playMode, _divisionIdByDisciplines);
    SetupLockPanel(*division);
    SetSimpleView(*division);
    InstantiateLevels(*division);
}

// With no bundle missing, the cover is hidden and the download id is removed from MenuLevels.
// Otherwise the size is kept for the dialog, and the loader and the download handler receive the
// same groups, so that both follow the same download.
void UISetupDivisionObject::SetupLockPanel(const Division& division) {
    const std::vector<std::string> missing = DivisionCardRules::MissingBundles(division);
    MenuLevels* menus = MenuLevels::Instance();
    if (missing.empty()) {
        _bundlesSize = 0.0f;
        Show(_lockPanel, false);
        _isDownload = false;
        if (menus != nullptr) menus->RemoveDownlodableDivision(_downloadId);
        return;
    }
    _bundlesSize = DivisionCardRules::DownloadMegabytes(missing);
    const std::vector<std::string> groups = DivisionCardRules::LoadGroups(division);
    if (UIBundleLoader* loader = _bundleLoader.Get()) {
        loader->SetLoadGroups(groups);
        loader->ResetProgress();
    }
    if (BundleGroupDownloadHandler* handler = _bundleDownloadHandler.Get()) handler->SetLoadGroups(groups);
    CheckEnableDownloadView();
    Show(_lockPanel, true);
    _isDownload = true;
}

void UISetupDivisionObject::SetSimpleView(const Division& division) {
    const int sum = DivisionCardRules::TrophiesSum(division.Discipline());
    // One sum feeds both the lock test and the count of trophies still needed, so the cover and
    // its number agree.
    const bool locked = DivisionCardRules::IsTrophyLocked(division, sum);
    Show(_divisionLockPanel, locked);
    ShowTextObject(_costUnlock, locked);
    Write(_costUnlock, std::to_string(DivisionCardRules::TrophiesToUnlock(division, sum)));
    // A division without general info falls back to a default DivisionInfoDTO, so the labels are
    // still written.
    const DivisionInfoDTO info = division.GeneralInfoDto().value_or(DivisionInfoDTO{});
    Write(_entryFee, std::to_string(info.EntryFee));
    const int held = DivisionCardRules::HeldTrophies(division);
    Write(_divisionName, DivisionCardRules::DivisionTitle(division.Name()));
    // The sign is flipped for display: a stored 5 is shown as -5, while 0 stays 0.
    Write(_tropheyLose, std::to_string(-info.TropheyLose));
    Write(_tropheyWin, std::to_string(info.TropheyWin));
    Write(_tropheyProgress, std::to_string(held) + " / " + std::to_string(info.TropheyCapacity));
    Write(_prizeTextCoins, std::to_string(info.PrizzeCoins()));
    // A prize of zero or less hides its text object, although the value is written either way.
    ShowTextObject(_prizeTextCoins, info.PrizzeCoins() > 0);
    Write(_prizeTextGems, std::to_string(info.PrizeGems));
    ShowTextObject(_prizeTextGems, info.PrizeGems > 0);
    Write(_fuelCost,
          "-" + std::to_string(CurrenciesCostsHolder::RaceFuelCost(_playMode, division.Discipline(), false)));
    if (engine::Button* leaders = LeadersButton.Get()) {
        leaders->gameObject()->SetActive(division.Discipline() != LevelDisciplineMode::FMX);
        // Setup can run again on the same card; without this, one tap would open the leaderboard
        // once per set-up.
        leaders->onClick.RemoveAllListeners();
        leaders->onClick.Add(engine::Delegate<void()>::Lambda(this, [this] {
            const auto shown = CurrentDivision();
            auto* board = AllServices::Container().Single<IDivisionLeaderboard>();
            if (shown && board != nullptr) board->Show(shown);
        }));
    }
}

// Rebuilds the track buttons and rewires the entry button. Without a mouldset the track part is
// skipped as a whole, but the entry button still gets its listener.
void UISetupDivisionObject::InstantiateLevels(const Division& division) {
    engine::GameObject* mouldset = _courseMouldset.Get();
    if (mouldset != nullptr) {
        for (const auto& course : _courses) {
            if (engine::GameObject* go = course.Get()) engine::Object::Destroy(go);
        }
        _courses.clear();
        mouldset->SetActive(false);
        const auto addCourse = [this, mouldset](const std::string& label, std::function<void()> click) {
            engine::GameObject* copy = engine::Object::Instantiate(mouldset, mouldset->transform()->parent());
            if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) text->set_text(label);
            if (auto* button = copy->GetComponentInChildren<engine::Button>(true)) {
                button->onClick.RemoveAllListeners();
                button->onClick.Add(engine::Delegate<void()>::Lambda(this, std::move(click)));
            }
            // The mouldset was switched off above, so the copy is switched on here, once its label
            // and click are in place.
            copy->SetActive(true);
            _courses.emplace_back(copy);
        };
        for (const GameLevel& level : DivisionCardRules::RaceLevels(division)) {
            // The level is captured by value because the click runs after this loop and its list
            // are gone.
            addCourse(level.Name, [this, level] { StartSeries(level); });
        }
        const DebugConfigs* configs = DebugConfigs::Instance();
        // The extra button needs the debug switch, a sudden-death level to take its label from and
        // at least one level, since front() on an empty list is undefined.
        if (configs != nullptr && configs->ShowSuddenDeathTrack() && division.SuddenDeathLevel() &&
            !division.Levels().empty()) {
            const GameLevel first = division.Levels().front();
            addCourse(division.SuddenDeathLevel()->Name, [this, first] {
                if (!DivisionCardRules::MatchFlow()) return;
                auto series = std::make_shared<TrackLevelInfo>(_playMode, _divisionIdByDisciplines, first, false,
                                                               [d = first.DisciplineMode()] { ToMenu(d); });
                // One race won by each side: the series begins with its sudden-death race.
                const bool fmx = first.DisciplineMode() == LevelDisciplineMode::FMX;
                // The number of advances equals the wins of both sides together: 2 + 2 = 4 for
                // FMX, 1 + 1 = 2 otherwise. Change the wins and the loop bound together.
                series->set_RacingWins(fmx ? 2 : 1);
                series->set_GhostRacingWins(fmx ? 2 : 1);
                for (int step = 0; step < (fmx ? 4 : 2); ++step) series->SetNextRacing();
                HandOver(std::move(series));
            });
        }
    }
    if (engine::Button* entry = _entryFeeButton.Get()) {
        entry->onClick.RemoveAllListeners();
        entry->onClick.Add(engine::Delegate<void()>::Lambda(this, [this] { OnEntryClick(); }));
    }
}

bool UISetupDivisionObject::OnEntryClick() {
    const auto division = CurrentDivision();
    if (!division) return false;
    const std::vector<GameLevel> candidates = DivisionCardRules::RaceLevels(*division);
    if (candidates.empty()) {
        engine::Debug::LogError("Division " + _divisionIdByDisciplines + " has no track open to races");
        return false;
    }
    // With 3 candidates the bounds passed are 0 and 3, so the index relies on Range leaving out
    // its upper bound.
    return StartSeries(
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

// The checks run in order: division found, trophies, bundles, practice-only level. The first that
// fails ends the start with false, and only missing bundles can open a dialog.
bool UISetupDivisionObject::StartSeries(const GameLevel& level) {
    const auto division = CurrentDivision();
    if (!division) return false;
    if (DivisionCardRules::IsTrophyLocked(*division)) {
        engine::Debug::LogWarning("Division " + _divisionIdByDisciplines + " is locked: too few trophies");
        return false;
    }
    // The bundles are read again: a download may have ended since the card was set up.
    _isDownload = !DivisionCardRules::MissingBundles(*division).empty();
    Show(_lockPanel, _isDownload);
    if (_isDownload) {
        MenuLevels* menus = MenuLevels::Instance();
        // If MenuLevels already reports this download id, the tap does not open a second dialog.
        if (menus == nullptr || !menus->CheckDownloadableDivision(_downloadId)) OpenDownloadPanel();
        return false;
    }
    if (level.IsOnlyPracticeAccess()) return false;
    // The way back captures just the discipline and calls a static method, so it works even if
    // this card has been destroyed by then.
    return HandOver(std::make_shared<TrackLevelInfo>(_playMode, _divisionIdByDisciplines, level, false,
                                                     [d = level.DisciplineMode()] { ToMenu(d); }));
}

// Takes over the series and records the flow's answer in _lastEntry. Without a match flow it
// returns false and leaves the previous answer in place.
bool UISetupDivisionObject::HandOver(std::shared_ptr<TrackLevelInfo> series) {
    IMultiplayerReplaysLoader* flow = DivisionCardRules::MatchFlow();
    if (flow == nullptr) return false;
    // The log has to come before the hand-over, because the pointer is moved from on the next
    // line.
    engine::Debug::Log("Division " + _divisionIdByDisciplines + ": series on " + series->Level().Name);
    _lastEntry = flow->StartFindReplay(std::move(series));
    return _lastEntry == IMultiplayerReplaysLoader::Entry::Started;
}

void UISetupDivisionObject::OpenDownloadPanel() {
    // The dialog can outlive the card, for instance when the panel is rebuilt, so it holds a Ref
    // and does nothing if the card is gone.
    DivisionCardRules::OpenDownloadDialog(_bundlesSize, [self = engine::Ref<UISetupDivisionObject>(this)] {
        if (UISetupDivisionObject* card = self.Get()) card->Download();
    });
}

void UISetupDivisionObject::Download() {
    DivisionCardRules::QueueDownload(_bundleLoader.Get(), _playMode, _divisionIdByDisciplines);
    CheckEnableDownloadView();
    DivisionCardRules::ResumeQueue();
}

// The entry button is disabled only when ShowDownloadView returns true; CheckActiveLockPanel
// enables it again once no bundle is missing.
void UISetupDivisionObject::CheckEnableDownloadView() {
    if (!DivisionCardRules::ShowDownloadView(_downloadId, _bundleLoader.Get(), _bundleDownloadHandler.Get())) return;
    if (engine::Button* entry = _entryFeeButton.Get()) entry->set_interactable(false);
}

// Recomputes the lock from the bundles themselves instead of trusting the event, so if some are
// still missing the cover stays and the entry button stays disabled.
void UISetupDivisionObject::CheckActiveLockPanel() {
    const auto division = CurrentDivision();
    if (!division) return;
    const bool missing = !DivisionCardRules::MissingBundles(*division).empty();
    Show(_lockPanel, missing);
    _isDownload = missing;
    if (engine::Button* entry = _entryFeeButton.Get()) entry->set_interactable(!missing);
    if (!missing) {
        if (MenuLevels* menus = MenuLevels::Instance()) menus->RemoveDownlodableDivision(_downloadId);
    }
}

void UISetupDivisionObject::BuyPracticeDivision(const std::shared_ptr<Division>& division) {
    if (!division) return;
    // The cover goes only if the purchase succeeded; a failed one shows it.
    Show(_divisionLockPanel, !division->BuyPractice());
}

void UISetupDivisionObject::ProgressFreeze(const QueueItemsProgressFreeze&) {
    MenuLevels* menus = MenuLevels::Instance();
    // The event reaches each listening card, so a card passes it on only when its own download id
    // is known to MenuLevels.
    if (menus != nullptr && menus->CheckDownloadableDivision(_downloadId)) OnProgressFreeze.Invoke();
}

void UISetupDivisionObject::ToMenu(LevelDisciplineMode discipline) {
    if (LevelMenus* menus = LevelMenus::Instance()) menus->OpenDivisions(discipline);
}

}  // namespace mx
