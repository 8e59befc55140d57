// The level menus on the menu scene's real panels: the race card's locks checked at the action, the
// download size from the manifest, the practice purchase, the special mode's password gate and the
// debug level menu in a release configuration, the tabs and the foam-pit's practice scene list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/content/DebugConfigs.h"
#include "src/content/download/CDNService.h"
#include "src/content/holders/UIDownloadDivision.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/ui/MenuPanels.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/levels/IMultiplayerReplaysLoader.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/menus/CheckEarlyAccess.h"
#include "src/levels/menus/CheckSpecialPass.h"
#include "src/levels/menus/DivisionTabs.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/levels/menus/LevelMenusInstall.h"
#include "src/levels/menus/MenuController.h"
#include "src/levels/menus/SpecialModeGate.h"
#include "src/levels/menus/UIDivisionTracksBuilder.h"
#include "src/levels/menus/UIDivisionsBuilder.h"
#include "src/levels/menus/UISetupDivisionObject.h"
#include "src/levels/menus/UISetupPracticeDivisionObject.h"
#include "src/levels/menus/UISetupPracticeTrackObject.h"
#include "src/levels/menus/UISetupSpecialVeskTrack.h"
#include "src/levels/menus/PracticeLoader.h"
#include "src/levels/menus/PracticePanelBuilder.h"
#include "src/levels/menus/TutorialItemUI.h"
#include "src/levels/menus/VeskDivisionSetup.h"
#include "src/race/TrackLevelInfo.h"
#include "tests/src/levels/LevelsFixture.h"

namespace mx {
namespace {

// MX division 1 (number 1): two race tracks and an early-access one; MX division 2 (number 2): 100
// trophies to open, practice 20 gems. The special mode's division 9 behind `password` (none: no key).
std::string Catalogue(const char* password = "\"open\"") {
    return std::string(R"({
  "Disciplines": [{"Id": 0, "Name": "MX"}, {"Id": 1, "Name": "FMX"}, {"Id": 2, "Name": "SX"}],
  "Divisions": [
    {"Number": 1, "TropheyCapacity": 50, "TropheyWin": 10, "TropheyLose": 5, "EntryFee": 10, "PrizeCoinsFactor": 2,
     "PracticePrice": 100},
    {"Number": 2, "TropheyCost": 100, "TropheyCapacity": 200, "EntryFee": 50, "PrizeCoinsFactor": 3, "PrizeGems": 5,
     "PracticePrice": 20, "PracticeCostCategory": 1}
  ],
  "Multiplayer": {"Divisions": [
    {"Id": 1, "Name": "1", "Number": 1, "AdditionalBundles": ["bg_a"], "Levels": [
       {"BundleName": "t1", "Name": "MX_A", "Laps": 2, "Discipline": 0},
       {"BundleName": "t2", "Name": "MX_B", "Laps": 2, "Discipline": 0},
       {"BundleName": "t3", "Name": "MX_EARLY", "Discipline": 0, "OnlyPracticeAccess": 1}]},
    {"Id": 2, "Name": "Canyon", "Number": 2, "Levels": [{"BundleName": "t4", "Name": "MX_C", "Discipline": 0}]}
  ]},
  "Special": {"Vesk": {)") +
           (password != nullptr ? std::string("\"Password\": ") + password + ", " : std::string()) +
           R"("Divisions": [
    {"Id": 9, "Number": 1, "Levels": [{"BundleName": "v1", "Name": "VESK_A", "Discipline": 0}]}]}}
})";
}

// The match flow as the menus see it: what was handed over.
class RecordingMatchFlow final : public IMultiplayerReplaysLoader {
public:
    Entry StartFindReplay(std::shared_ptr<TrackLevelInfo> series) override {
        matches.push_back(std::move(series));
        return Entry::Started;
    }
    Entry StartPractice(std::shared_ptr<TrackLevelInfo> series, PracticeType type) override {
        practices.push_back(std::move(series));
        practiceTypes.push_back(type);
        return Entry::Started;
    }
    std::vector<std::shared_ptr<TrackLevelInfo>> matches;
    std::vector<std::shared_ptr<TrackLevelInfo>> practices;
    std::vector<PracticeType> practiceTypes;
};

// Every cost is 3.
class FlatTuning final : public IEconomyTuning {
public:
    int Get(Value) const override { return 3; }
};

class LevelMenusTest : public test::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        flow_ = std::make_shared<RecordingMatchFlow>();
        AllServices::Container().RegisterSingle<IMultiplayerReplaysLoader>(flow_);
        AllServices::Container().RegisterSingle<IEconomyTuning>(std::make_shared<FlatTuning>());
        for (const char* bundle : {"bg_a", "t1", "t2", "t3", "t4", "v1"}) downloads_->current.insert(bundle);
    }

    // The menu scene's panels with the level panels, on the catalogue.
    LevelMenus* BuildMenu(const std::string& catalogue = Catalogue()) {
        EXPECT_TRUE(catalogue_->LoadText(catalogue));
        {
            engine::BuildScope scope;
            MenuPanels::Build();
            LevelMenusInstall::BuildMenu();
        }
        return LevelMenus::Instance();
    }

    template <class Card>
    Card* CardOf(UIDivisionsBuilder* panel, std::size_t index) {
        if (panel == nullptr || panel->_instances.size() <= index) return nullptr;
        return panel->_instances[index]->GetComponent<Card>();
    }

    UISetupDivisionObject* RaceCard(std::size_t index) {
        LevelMenus* menus = LevelMenus::Instance();
        menus->OpenDivisions(LevelDisciplineMode::MX);
        return CardOf<UISetupDivisionObject>(menus->RaceDivisions.Get(), index);
    }

    std::shared_ptr<RecordingMatchFlow> flow_;
};

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object.Get() != nullptr && object->activeSelf();
}

TEST_F(LevelMenusTest, ALockedDivisionStartsNoSeriesEvenWhenItsActionIsCalled) {
    ASSERT_NE(BuildMenu(), nullptr);
    accounts_->trophies[LevelDisciplineMode::MX] = {{0, 60}, {1, 39}};  // 99 of the 100 needed
    UISetupDivisionObject* card = RaceCard(1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->_divisionLockPanel));
    EXPECT_EQ(card->_costUnlock->text(), "1");
    EXPECT_EQ(card->_divisionName->text(), "Canyon");
    EXPECT_FALSE(card->OnEntryClick());
    EXPECT_FALSE(card->StartSeries(
        MenuLevels::Instance()->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_2")->Levels()[0]));
    ASSERT_EQ(card->_courses.size(), 1u);
    card->_courses.front()->GetComponent<engine::Button>()->onClick.Invoke();  // the track button, under the cover
    EXPECT_TRUE(flow_->matches.empty());

    // At 100 the same action hands a race series of that division to the match flow.
    accounts_->trophies[LevelDisciplineMode::MX][1] = 40;
    EXPECT_TRUE(card->OnEntryClick());
    ASSERT_EQ(flow_->matches.size(), 1u);
    EXPECT_EQ(flow_->matches[0]->DivisionIdByDisciplines(), "0_2");
    EXPECT_FALSE(flow_->matches[0]->IsPractice());

    // Missing bundles stop it too, until they have arrived.
    downloads_->current.erase("t4");
    EXPECT_FALSE(card->OnEntryClick());
    EXPECT_TRUE(card->_isDownload);
    downloads_->current.insert("t4");
    EXPECT_TRUE(card->OnEntryClick());
    EXPECT_EQ(flow_->matches.size(), 2u);
}

TEST_F(LevelMenusTest, TheFirstDivisionsCardOffersItsRaceTracksAndEntersOnlyThose) {
    ASSERT_NE(BuildMenu(), nullptr);
    UISetupDivisionObject* card = RaceCard(0);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Shown(card->_divisionLockPanel));  // number 1 is never trophy-locked
    EXPECT_EQ(card->_tropheyLose->text(), "-5");
    EXPECT_EQ(card->_prizeTextCoins->text(), "20");
    EXPECT_EQ(card->_fuelCost->text(), "-3");
    EXPECT_FALSE(card->_prizeTextGems->gameObject()->activeSelf());  // no gems prize
    ASSERT_EQ(card->_courses.size(), 2u);                            // the early-access track is no race track
    std::set<std::string> entered;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(card->OnEntryClick());
        entered.insert(flow_->matches.back()->Level().Name);
    }
    EXPECT_EQ(entered, (std::set<std::string>{"MX_A", "MX_B"}));
}

TEST_F(LevelMenusTest, TheDownloadSizeIsTheManifestsSizeOfTheMissingBundles) {
    // The real size path: the content network's manifest by store path; a bundle it lacks counts 0.
    CDNService* cdn = CDNService::Instance();
    ASSERT_NE(cdn, nullptr);
    for (const char* name : {"t1", "t2", "t4"})
        cdn->_manifest.entries.push_back({std::string("assetbundles/android/levels/") + name, 1048576, ""});
    const long long bytes = UIDownloadDivision::ManifestBytes({"t1", "t2", "t4", "unknown"});
    EXPECT_EQ(bytes, 3 * 1048576);
    EXPECT_EQ(UIDownloadDivision::SizeText(UIDownloadDivision::Megabytes(bytes)), "Download size is  3.00 mb.");

    // The card shows what the downloads report for its missing bundles only, the same at every set-up.
    ASSERT_NE(BuildMenu(), nullptr);
    downloads_->current.erase("t1");
    downloads_->current.erase("t2");
    downloads_->sizes = {{"t1", 1048576}, {"t2", 524288}, {"bg_a", 7340032}};
    for (int build = 0; build < 2; ++build) {
        UISetupDivisionObject* card = RaceCard(0);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->_isDownload);
        EXPECT_TRUE(Shown(card->_lockPanel));
        EXPECT_FLOAT_EQ(card->_bundlesSize, 1.5f);
    }
}

TEST_F(LevelMenusTest, PracticePurchaseWithTooFewAndEnoughGems) {
    LevelMenus* menus = BuildMenu();
    ASSERT_NE(menus, nullptr);
    accounts_->trophies[LevelDisciplineMode::MX] = {{1, 100}};
    menus->OpenPracticeDivisions(LevelDisciplineMode::MX);
    auto* card = CardOf<UISetupPracticeDivisionObject>(menus->PracticeDivisions.Get(), 1);
    ASSERT_NE(card, nullptr);
    const auto division = MenuLevels::Instance()->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_2");
    EXPECT_TRUE(Shown(card->_divisionLockPanel));
    EXPECT_TRUE(Shown(card->_buyPractice));
    EXPECT_EQ(card->_buyPrice->text(), "20");

    accounts_->balance[CurrencyType::Gems] = 19;
    EXPECT_FALSE(card->BuyPracticeDivision(division));
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 19);
    EXPECT_TRUE(Shown(card->_divisionLockPanel));
    EXPECT_FALSE(card->OnDivisionClick(division));  // not bought: the tracks stay closed

    accounts_->balance[CurrencyType::Gems] = 20;
    EXPECT_TRUE(card->BuyPracticeDivision(division));
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 0);
    EXPECT_FALSE(Shown(card->_divisionLockPanel));
    EXPECT_TRUE(card->OnDivisionClick(division));
    menus->OpenPracticeDivisions(LevelDisciplineMode::MX);
    card = CardOf<UISetupPracticeDivisionObject>(menus->PracticeDivisions.Get(), 1);
    EXPECT_FALSE(Shown(card->_divisionLockPanel));
    EXPECT_FALSE(Shown(card->_buyPractice));
}

TEST_F(LevelMenusTest, APracticeCardOpensItsTracksWhoseButtonsStartPracticeRuns) {
    LevelMenus* menus = BuildMenu();
    ASSERT_NE(menus, nullptr);
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const auto& button : menus->TracksBuilder->_instances)
            shown.push_back(button->GetComponent<UISetupPracticeTrackObject>()->_trackName->text());
        return shown;
    };
    // The practice menu's badges: only MX has an early-access track.
    UIActionsHolder::Instance()->CallMenuState(ViewState::TrackPracticeMenu, true);
    const std::vector<CheckEarlyAccess*> badges = engine::Object::FindObjectsOfType<CheckEarlyAccess>(true);
    EXPECT_EQ(badges.size(), 3u);
    for (CheckEarlyAccess* badge : badges) {
        badge->OnEnable();
        EXPECT_EQ(badge->_badge->enabled(), badge->_discipline == LevelDisciplineMode::MX)
            << ToString(badge->_discipline);
    }
    menus->OpenPracticeDivisions(LevelDisciplineMode::MX);
    auto* card = CardOf<UISetupPracticeDivisionObject>(menus->PracticeDivisions.Get(), 0);
    ASSERT_NE(card, nullptr);
    const auto division = MenuLevels::Instance()->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_1");
    ASSERT_TRUE(card->OnDivisionClick(division));  // number 1: never locked, nothing to buy
    EXPECT_EQ(names(), (std::vector<std::string>{"MX_A", "MX_B"}));
    auto* track = menus->TracksBuilder->_instances[1]->GetComponent<UISetupPracticeTrackObject>();
    ASSERT_TRUE(track->StartPractice(PracticeType::BestBike));
    ASSERT_EQ(flow_->practices.size(), 1u);
    EXPECT_TRUE(flow_->practices[0]->IsPractice());
    EXPECT_EQ(flow_->practices[0]->Level().Name, "MX_B");
    EXPECT_EQ(flow_->practiceTypes[0], PracticeType::BestBike);

    // The early-access panel's card lists only the practice-only track, entered with "ENTER"; the way
    // back from its run rebuilds that panel.
    menus->OpenPracticeTracks(PlayMode::Multiplayer, division, true);
    EXPECT_EQ(names(), std::vector<std::string>{"MX_EARLY"});
    EXPECT_EQ(menus->TracksBuilder->_instances[0]->GetComponent<UISetupPracticeTrackObject>()->_playText->text(),
              "ENTER");
    menus->OpenPracticeTracks(PlayMode::Multiplayer, division, false);
    UISetupPracticeTrackObject::_isEarlyAccess = true;
    UISetupPracticeTrackObject::ToMenu(PlayMode::Multiplayer, "0_1");
    EXPECT_EQ(names(), std::vector<std::string>{"MX_EARLY"});
}

class SpecialModeTest : public LevelMenusTest {
protected:
    VeskDivisionSetup* Strategy() {
        if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::SpecialMenu, true);
        return engine::Object::FindObjectOfType<VeskDivisionSetup>(true);
    }
    CheckSpecialPass* Popup() { return engine::Object::FindObjectOfType<CheckSpecialPass>(true); }
    bool Type(const std::string& text) {
        Popup()->_inputField->set_text(text);
        return Popup()->OnOkClick();
    }
};

TEST_F(SpecialModeTest, ThePasswordOpensTheModeOnceWrongInputsAreRejectedAndSlowed) {
    engine::LogCapture log;
    ASSERT_NE(BuildMenu(), nullptr);
    VeskDivisionSetup* strategy = Strategy();
    ASSERT_NE(strategy, nullptr);
    ASSERT_NE(strategy->_division, nullptr);
    strategy->PlayDivision();
    ASSERT_NE(Popup(), nullptr);
    // Letter case and a trailing blank are wrong; so is the text before any check was given.
    for (const char* wrong : {"Open", "open ", "sekrit"}) EXPECT_FALSE(Type(wrong)) << wrong;
    EXPECT_TRUE(Popup()->_error->activeSelf());
    EXPECT_FALSE(PrefsHelper::HasKey(SpecialModeGate::PassedKey));
    EXPECT_EQ(Popup()->WaitLeft(), 0.0f);  // the first wrong inputs cost no wait

    EXPECT_FALSE(Type("guess"));  // one too many: the next try waits
    EXPECT_GT(Popup()->WaitLeft(), 0.0f);
    EXPECT_FALSE(Type("open"));  // even the right text is not looked at while waiting
    EXPECT_EQ(Popup()->WrongAttempts(), 4);
    while (Popup()->WaitLeft() > 0.0f) runtime_->Step(0.5f);
    EXPECT_TRUE(Type("open"));
    EXPECT_EQ(Popup()->WrongAttempts(), 0);
    EXPECT_EQ(PrefsHelper::GetInt(SpecialModeGate::PassedKey), 1);
    // The bundles are here: the correct input goes on to the special run, a practice without a ghost.
    ASSERT_EQ(flow_->practices.size(), 1u);
    EXPECT_EQ(flow_->practices[0]->PlayMode(), PlayMode::SpecialVesk);
    EXPECT_EQ(flow_->practices[0]->Level().Name, "VESK_A");
    EXPECT_EQ(flow_->practiceTypes[0], PracticeType::NoGhost);
    EXPECT_FALSE(log.Contains("sekrit"));  // typed text is never logged

    // Passed once: no popup again.
    Popup()->_checkPass = nullptr;
    strategy->PlayDivision();
    EXPECT_EQ(Popup()->_checkPass, nullptr);
    EXPECT_EQ(flow_->practices.size(), 2u);
}

TEST_F(SpecialModeTest, AnEmptyPasswordOpensTheCardAndAMissingOneNothing) {
    ASSERT_NE(BuildMenu(Catalogue("\"\"")), nullptr);
    Strategy()->PlayDivision();
    EXPECT_TRUE(PrefsHelper::HasKey(SpecialModeGate::PassedKey));
    EXPECT_EQ(flow_->practices.size(), 1u);

    // The special button has no empty-password rule: it asks once, and the empty input passes.
    PrefsHelper::DeleteKey(SpecialModeGate::PassedKey);
    auto* button = engine::Object::FindObjectOfType<UISetupSpecialVeskTrack>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->StartVesk());
    ASSERT_TRUE(Popup()->_checkPass);
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(flow_->practices.size(), 2u);

    PrefsHelper::DeleteKey(SpecialModeGate::PassedKey);
    EXPECT_TRUE(catalogue_->LoadText(Catalogue(nullptr)));
    for (const char* typed : {"", "open"}) EXPECT_FALSE(SpecialModeGate::CheckPass(typed)) << typed;
}

TEST_F(LevelMenusTest, TheFoamPitPracticeStartsOnlyWithTheFuelOfOneRace) {
    auto* loader = engine::GameObject::Create("FoamPit")->AddComponent<PracticeLoader>();
    accounts_->balance[CurrencyType::Fuel] = 2;  // every cost is 3
    EXPECT_FALSE(loader->LoadPractice(0));
    accounts_->balance[CurrencyType::Fuel] = 3;
    EXPECT_TRUE(loader->LoadPractice(0));
    EXPECT_EQ(accounts_->balance[CurrencyType::Fuel], 3);  // the training scene charges it, not the start
}

TEST_F(LevelMenusTest, EachTabShowsItsPanelExactlyWhileItsToggleIsOn) {
    // Toggle states at start, the number of panels, and what each panel shows at start (-1: a panel
    // that has no toggle or a toggle without a panel, left as it was).
    struct Case {
        const char* name;
        std::vector<bool> on;
        std::size_t panels;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"paired", {true, false, true}, 3, {1, 0, 1}},
        {"a spare panel", {false}, 2, {0, -1}},
        {"a toggle without a panel", {true, true}, 1, {1}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto* tabs = engine::GameObject::Create(c.name)->AddComponent<DivisionTabs>();
        int oldListener = 0;
        for (bool on : c.on) {
            auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<engine::Toggle>();
            toggle->SetIsOnWithoutNotify(on);
            toggle->onValueChanged.Add([&oldListener](bool) { ++oldListener; });
            tabs->TabsToggles.emplace_back(toggle);
        }
        for (std::size_t i = 0; i < c.panels; ++i) {
            engine::GameObject* panel = engine::GameObject::Create("Panel");
            panel->SetActive(i < c.on.size() && !c.on[i]);  // the opposite of its toggle
            tabs->Panels.emplace_back(panel);
        }
        const std::vector<bool> before = [&] {
            std::vector<bool> active;
            for (const auto& panel : tabs->Panels) active.push_back(panel->activeSelf());
            return active;
        }();
        tabs->InitializeToggles();
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            const bool expected = c.shown[i] < 0 ? before[i] : c.shown[i] == 1;
            EXPECT_EQ(tabs->Panels[i]->activeSelf(), expected) << c.name << " panel " << i;
        }
        EXPECT_EQ(log.Contains(engine::LogType::Error, "DivisionTabs"), c.on.size() > c.panels) << c.name;

        // A change shows or hides the toggle's own panel only; the toggle's earlier listeners are gone.
        const std::size_t paired = std::min(c.on.size(), c.panels);
        for (std::size_t i = 0; i < paired; ++i) {
            tabs->TabsToggles[i]->set_isOn(!c.on[i]);
            EXPECT_EQ(tabs->Panels[i]->activeSelf(), !c.on[i]) << c.name << " panel " << i;
            for (std::size_t j = 0; j < paired; ++j) {
                if (j == i) continue;
                EXPECT_EQ(tabs->Panels[j]->activeSelf(), j < i ? !c.on[j] : c.on[j]) << c.name;
            }
        }
        EXPECT_EQ(oldListener, 0) << c.name;
    }
}

// The FMX practice panel's foam-pit entry: its tabs switch between the quick start and the practice
// scene list, and a scene started from the list needs the fuel of one FMX practice race like the entry.
TEST_F(LevelMenusTest, APracticeSceneFromTheFoamPitListStartsOnlyWithTheFuelOfOneRace) {
    LevelMenus* menus = BuildMenu();
    ASSERT_NE(menus, nullptr);
    menus->OpenPracticeDivisions(LevelDisciplineMode::FMX);
    engine::GameObject* foamPit = menus->PracticeDivisions->_fmxPracticeMouldset.Get();
    ASSERT_NE(foamPit, nullptr);
    auto* tabs = foamPit->GetComponent<DivisionTabs>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->TabsToggles.size(), 2u);
    for (int frame = 0; frame < 120 && !foamPit->activeInHierarchy(); ++frame) runtime_->Step(1.0f / 60.0f);
    ASSERT_TRUE(foamPit->activeInHierarchy());
    runtime_->Step(1.0f / 60.0f);
    EXPECT_TRUE(tabs->Panels[0]->activeSelf());
    EXPECT_FALSE(tabs->Panels[1]->activeSelf());

    tabs->TabsToggles[1]->set_isOn(true);  // the tabs are a group: the quick start's tab goes off
    EXPECT_FALSE(tabs->TabsToggles[0]->isOn());
    EXPECT_FALSE(tabs->Panels[0]->activeSelf());
    ASSERT_TRUE(tabs->Panels[1]->activeSelf());
    runtime_->Step(1.0f / 60.0f);
    auto* list = tabs->Panels[1]->GetComponent<PracticePanelBuilder>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items().size(), 1u);
    TutorialItemUI* scene = list->Items()[0].Get();
    EXPECT_EQ(scene->_tuorialName->text(), "FOAM PIT");
    EXPECT_FALSE(list->_tutorItemUIMouldset->gameObject()->activeSelf());

    for (int fuel : {2, 3}) {  // every cost is 3
        accounts_->balance[CurrencyType::Fuel] = fuel;
        engine::LogCapture log;
        scene->StartTutorialButton->onClick.Invoke();
        EXPECT_EQ(log.Contains("enough_fuel True"), fuel == 3) << fuel;
        EXPECT_EQ(log.Contains("!enough_fuel"), fuel == 2) << fuel;
        EXPECT_EQ(accounts_->balance[CurrencyType::Fuel], fuel);  // charged by the training scene
    }
}

TEST_F(LevelMenusTest, DebugKeysDoNothingInAReleaseConfiguration) {
    for (bool debugBuild : {false, true}) {
        engine::Ref<DebugConfigs> configs;
        {
            engine::BuildScope scope;
            configs = engine::GameObject::Create("DebugConfigs")->AddComponent<DebugConfigs>();
            configs->_isDebugInBuild = debugBuild;
            configs->_showDevPanel = true;  // a release settings file that asks for it anyway
        }
        engine::LogCapture log;
        auto* controller = engine::GameObject::Create("DebugMenu")->AddComponent<MenuController>();
        controller->OnTypeClick(2);
        controller->OnDivisionClick(3);
        controller->OnLevelClick(4);
        EXPECT_FALSE(controller->LoadTestScene("mx_d1_l1"));
        EXPECT_EQ(engine::storage::PlayerPrefs::HasKey(MenuController::LevelTypeKey), debugBuild);
        EXPECT_EQ(engine::storage::PlayerPrefs::GetInt(MenuController::LevelKey, 0), debugBuild ? 4 : 0);
        EXPECT_EQ(log.Contains(engine::LogType::Error, "WARNING WRONG LEVEL NAME: mx_d1_l1"), debugBuild);
        engine::Object::DestroyImmediate(configs->gameObject());
        engine::storage::PlayerPrefs::DeleteAll();
    }
}

}  // namespace
}  // namespace mx
