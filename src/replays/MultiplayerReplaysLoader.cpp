/*
 * Starts opponent searches and practice races from the menu, and sends the player on after a race.
 * Both starts resolve the series' division and check the balance first. A search then runs in a
 * state machine that Update drives, while a practice loads the track at once, with the best stored
 * run as its ghost if there is one. The chosen series is remembered, so a cancel can return to its
 * discipline and a restart can repeat the search. GhostData carries the opponent's run over to
 * GhostsSpawner in the track scene.
 */
#include "src/replays/MultiplayerReplaysLoader.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/web/UrlEscape.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/sync/ProfileService.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/QuorExt.h"
#include "src/frame/popups/PopupsTests.h"
#include "src/frame/ui/PopupController.h"
#include "src/levels/Division.h"
#include "src/levels/IAppliedBike.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/race/TrackLevelInfo.h"
#include "src/replays/BestReplay.h"
#include "src/replays/Compressor.h"
#include "src/replays/ReplayJson.h"
#include "src/replays/search/CarouselLaunchState.h"
#include "src/replays/search/FindOpponentCarouselStateMachine.h"

namespace mx {

namespace {

void CloseAllPopups() {
    if (auto* popups = Singleton<PopupController>::Instance()) popups->CloseAllPopups();
}

// The literal id is used when no applied-bike service is registered.
std::string AppliedBike() {
    if (const IAppliedBike* bike = AllServices::Container().Single<IAppliedBike>()) return bike->GetAppliedPref(false);
    return "1975";
}

// Without a profile service the card keeps its default values; with one, a missing rank becomes 0
// and a missing Facebook id an empty string.
PlayerInfo PlayerCard() {
    PlayerInfo card;
    ProfileService* profile = AllServices::Container().Single<ProfileService>();
    if (profile == nullptr) return card;
    card.Nickname = profile->GetNickname();
    card.Trophies = profile->GetTrophies();
    card.Country = profile->GetCountry();
    card.Rank = static_cast<Rank>(profile->GetRank().value_or(0));
    card.FacebookID = profile->GetFacebookID().value_or("");
    return card;
}

}  // namespace

MultiplayerReplaysLoader::MultiplayerReplaysLoader() = default;

// Copies the references to buttons, panels and the default picture, but no search state: a copy
// begins without a state machine even if the source is searching.
MultiplayerReplaysLoader::MultiplayerReplaysLoader(const MultiplayerReplaysLoader& other)
    : engine::MonoBehaviour(other),
      DisciplinesButtons(other.DisciplinesButtons),
      FmxPracticeButton(other.FmxPracticeButton),
      WhileFindPanel(other.WhileFindPanel),
      NotFindedPanel(other.NotFindedPanel),
      _defaultOpponentAvatar(other._defaultOpponentAvatar) {}

MultiplayerReplaysLoader::~MultiplayerReplaysLoader() = default;

MultiplayerReplaysLoader* MultiplayerReplaysLoader::Instance() {
    return _instance.Get();
}

// Null covers three cases: no menus, a series without a division id, and an id the menus do not
// hold. Both starts answer each of them with NoSeries.
std::shared_ptr<Division> MultiplayerReplaysLoader::FindDivision(const TrackLevelInfo& series) {
    MenuLevels* menus = MenuLevels::Instance();
    const auto& key = series.DivisionIdByDisciplines();
    if (menus == nullptr || !key) return nullptr;
    return menus->FindDivisionByDisciplineId(series.PlayMode(), *key);
}

std::string MultiplayerReplaysLoader::BuildRequest(const TrackLevelInfo& series, const Division& division,
                                                   const std::string& bikeId) {
    using engine::web::EscapeQueryValue;
    // The text values are escaped so that a character such as & in a track name cannot split the
    // query; the numbers need no escaping. Track Dune in division 3 begins
    // "?trackId=Dune&division=3&mode=". playerId is sent as 0 for every request.
    return "?trackId=" + EscapeQueryValue(series.Level().Name) + "&division=" + std::to_string(division.Id()) +
           "&mode=" + std::to_string(static_cast<int>(series.Discipline())) + "&playerId=0" +
           "&vehicleId=" + EscapeQueryValue(bikeId) + "&suddenTrackId=" + EscapeQueryValue(series.GetSuddenLevelName());
}

MultiplayerReplaysLoader::Entry MultiplayerReplaysLoader::StartFindReplay(std::shared_ptr<TrackLevelInfo> series) {
    engine::Debug::Log("Start Find Replay");
    // Tested before anything is stored, so a refused entry leaves the remembered series of the
    // match being loaded untouched.
    if (_findOpponentCarouselStateMachine && _findOpponentCarouselStateMachine->Completing()) {
        engine::Debug::LogError("Start Find Replay: the found opponent's track is loading; the new entry is ignored");
        return Entry::Busy;
    }
    std::shared_ptr<Division> division = series ? FindDivision(*series) : nullptr;
    if (!series || !division) {
        engine::Debug::LogError("Start Find Replay: no series or a division the menus do not know; no search");
        return Entry::NoSeries;
    }
    // Stored ahead of the balance checks, so RestartFind can repeat this series even after a
    // refusal for coins or fuel.
    TrackLevelInfoStatic = series;
    // The member of the same name hides the enum inside this class, hence the mx:: prefix.
    PracticeType = mx::PracticeType::None;

    // A division without general info has a fee of 0.
    const int fee = division->GeneralInfoDto() ? division->GeneralInfoDto()->EntryFee : 0;
    CurrencyController* currencies = CurrencyController::Instance();
    // With no currency controller both checks come out false, so the entry is refused as short of
    // coins.
    const bool enoughCoins = currencies != nullptr && currencies->Coins.CheckDecrease(fee);
    const int fuelCost = CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer, division->Discipline(), false);
    const bool enoughFuel = currencies != nullptr && currencies->Fuel.CheckDecrease(fuelCost);
    QuorExt::Log(enoughCoins, "enough_coins ");
    QuorExt::Log(enoughFuel, "enough_fuel ");
    // Coins are tested before fuel, so a player short of both sees the coins popup first.
    if (!enoughCoins) {
        engine::Debug::Log("!enough_coins");
        CloseAllPopups();
        if (PopupsTests* gate = PopupsTests::Instance()) gate->ShowCoins();
        return Entry::ShortOfCoins;
    }
    if (!enoughFuel) {
        engine::Debug::Log("!enough_fuel");
        CloseAllPopups();
        if (PopupsTests* gate = PopupsTests::Instance()) gate->ShowFuel();
        return Entry::ShortOfFuel;
    }

    const std::string query = BuildRequest(*series, *division, AppliedBike());
    engine::Debug::Log("Request: " + query);
    // The competition gets twice the entry fee: a fee of 50 is passed on as 100.
    OpponentFindingLaunchPayload payload{PlayerCard(), CompetitionInfo{2 * fee, query}};
    // A search still running is ended first, so its request and wait cannot pay after this entry.
    StopSearch();
    // The opponent's picture in the track scene: the default one (the search's fetched picture shows in
    // its popup only).
    SetDefaultAvatar();
    // Each search gets a new machine. The assignment destroys the previous one, which StopSearch
    // has already stopped.
    _findOpponentCarouselStateMachine = std::make_unique<FindOpponentCarouselStateMachine>(AllServices::Container());
    _findOpponentCarouselStateMachine->Enter<CarouselLaunchState, OpponentFindingLaunchPayload>(std::move(payload));
    return Entry::Started;
}

// Checks fuel but no coins, and needs no opponent search. A missing or unreadable best run does
// not refuse the practice; the race then has no ghost.
MultiplayerReplaysLoader::Entry MultiplayerReplaysLoader::StartPractice(std::shared_ptr<TrackLevelInfo> series,
                                                                        mx::PracticeType practiceType) {
    std::shared_ptr<Division> division = series ? FindDivision(*series) : nullptr;
    if (!series || !division) {
        engine::Debug::LogError("Start Practice: no series or a division the menus do not know; no practice");
        return Entry::NoSeries;
    }
    TrackLevelInfoStatic = series;
    PracticeType = practiceType;
    // Cleared before the fuel check, so the ghost of an earlier race cannot appear in this
    // practice; a refused practice clears it too.
    GhostData.reset();

    CurrencyController* currencies = CurrencyController::Instance();
    // The last argument is true here and false in StartFindReplay, so the two starts ask for their
    // fuel cost separately.
    const int cost = CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer, division->Discipline(), true);
    const bool enoughFuel = currencies != nullptr && currencies->Fuel.CheckDecrease(cost);
    engine::Debug::Log(
        "enough_fuel " + std::to_string(currencies != nullptr ? currencies->Fuel.Value() : 0) + " " +
        std::to_string(CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer, division->Discipline(), false)));
    QuorExt::Log(enoughFuel, "enough_fuel ");
    if (!enoughFuel) {
        engine::Debug::Log("!enough_fuel");
        CloseAllPopups();
        if (PopupsTests* gate = PopupsTests::Instance()) gate->ShowFuel();
        return Entry::ShortOfFuel;
    }

    std::optional<ReplayObject> best;
    const std::string divisionId = std::to_string(division->Id());
    if (BestReplay* store = BestReplay::Instance()) {
        // BestEver looks across bikes, while BestBike also passes the applied bike. Any other
        // practice type leaves best empty, which means no ghost.
        if (practiceType == mx::PracticeType::BestEver)
            best = store->GetBestReplayEver(divisionId, series->Level().Name);
        if (practiceType == mx::PracticeType::BestBike)
            best = store->GetBestReplay(divisionId, series->Level().Name, AppliedBike());
    }
    if (best && best->encodedReplay) {
        auto json = Compressor::Decompress(*best->encodedReplay);
        // A failed decompression and JSON that does not parse both end as an empty replay, so one
        // check below handles either.
        std::optional<Replay> replay = json ? ReplayJson::FromJson(json.value()) : std::nullopt;
        if (replay) {
            // The run becomes the sole decoded replay, in slot 0. A ghost placed on another slot
            // would have no current replay, and GhostRuns would return nothing for it.
            GhostData = ReplayData{*best, {std::move(replay)}, std::nullopt};
        } else {
            engine::Debug::LogError("Start Practice: the best run does not read; the practice runs without a ghost");
        }
    }
    engine::Debug::Log(GhostData ? "Practice: against the best run" : "Practice: without a ghost");
    if (Loader* loader = Loader::Instance()) loader->LoadTrackScene(series, nullptr);
    return Entry::Started;
}

// Does nothing before the first search. The stopped machine is kept, so Update and Completing
// still reach it until the next search replaces it.
void MultiplayerReplaysLoader::StopSearch() {
    if (_findOpponentCarouselStateMachine) _findOpponentCarouselStateMachine->Stop();
}

void MultiplayerReplaysLoader::CancelFind() {
    // Once the found opponent's track is loading the cancel is ignored, panels and popups
    // included.
    if (_findOpponentCarouselStateMachine && _findOpponentCarouselStateMachine->Completing()) return;
    // The panels switch on the first cancel; later ones skip this block but still stop the search.
    if (!_cancelPanelsShown) {
        _cancelPanelsShown = true;
        if (engine::GameObject* shown = NotFindedPanel.Get()) shown->SetActive(true);
        if (engine::GameObject* hidden = WhileFindPanel.Get()) hidden->SetActive(false);
    }
    StopAllCoroutines();
    StopSearch();
    CloseAllPopups();
    if (!TrackLevelInfoStatic) return;
    const auto index = static_cast<std::size_t>(TrackLevelInfoStatic->Discipline());
    // The discipline's integer value picks the button, so the list must follow the enum's order.
    // With three buttons, value 1 clicks the second and value 3 clicks none; a negative value
    // turns into a huge index and is rejected as well.
    if (index < DisciplinesButtons.size()) {
        if (engine::Button* button = DisciplinesButtons[index].Get()) button->onClick.Invoke();
    }
}

// Goes through the full entry again, so the fee and fuel are checked anew and a search still
// running is stopped there. Without a remembered series nothing starts.
void MultiplayerReplaysLoader::RestartFind() {
    StopAllCoroutines();
    if (TrackLevelInfoStatic) StartFindReplay(TrackLevelInfoStatic);
}

void MultiplayerReplaysLoader::SetDefaultAvatar() {
    OpponentAvatar = _defaultOpponentAvatar;
}

// Reads QuitFromGame but leaves it set, because Start still has to test it and clears it there.
void MultiplayerReplaysLoader::Awake() {
    _instance = this;
    // Back from a race the menu stays covered until the way back has run; otherwise the cover keeps
    // its own timing.
    if (FakeLoadedScreen* overlay = FakeLoadedScreen::Instance(); overlay != nullptr && QuitFromGame) {
        overlay->SetActive(true);
    }
}

void MultiplayerReplaysLoader::Start() {
    if (!QuitFromGame) return;
    // Cleared before any of the returns below, so a later opening of the menu does not repeat the
    // way back.
    QuitFromGame = false;
    Loader* loader = Loader::Instance();
    if (loader == nullptr) return;
    // The first matching way back wins: the series' own callback, then the tutorial, then foam pit
    // practice. ToMenu() yields the callback and the second pair of parentheses runs it.
    if (const auto& series = loader->LoadingTrackLevel(); series && series->ToMenu()) {
        engine::Debug::Log("Back from the race: reopening where the player came from");
        series->ToMenu()();
        return;
    }
    if (loader->IsTutorial()) {
        loader->QuitFromTutorial();
        return;
    }
    if (loader->IsFoamPitPractice()) {
        if (engine::Button* button = FmxPracticeButton.Get()) button->onClick.Invoke();
        // Reset after the click, so the button's handlers still find the flag set while they run.
        loader->set_IsFoamPitPractice(false);
    }
}

void MultiplayerReplaysLoader::Update() {
    if (_findOpponentCarouselStateMachine) _findOpponentCarouselStateMachine->Update();
}

void MultiplayerReplaysLoader::OnDestroy() {
    // The menu goes: a search still running ends with it (nothing is charged).
    StopSearch();
    // Another loader may have registered itself in Awake before this one is destroyed; the
    // comparison keeps its registration.
    if (_instance.Get() == this) _instance.Reset();
}

}  // namespace mx
