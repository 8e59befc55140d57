// The runtime play modes built from the catalogue: divisions per discipline, keys and look-ups,
// bundle sets, and the practice bought state with its purchase and server merge.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/LogCapture.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/DTOConverter.h"
#include "tests/src/levels/LevelsFixture.h"

namespace mx {
namespace {

// Converts small catalogues into runtime play modes and checks the divisions that come out, then
// buys and merges practice access on them. Catalogue text is decoded to a MenuLevelsDTO, and
// DTOConverter splits each catalogue division into one Division per discipline, keyed by
// discipline and Id. The first tests need no engine, while PracticeTest runs on the levels fixture
// because purchases go through the preference store, the accounts and the profile. The bought
// state is stored under a key holding only the Id, so divisions split from one catalogue entry
// share it.
MenuLevelsDTO Catalogue(bool sxEarlyAccess = false) {
    return MenuLevelsDTO::FromJson(test::SmallCatalogue(sxEarlyAccess)).value();
}

std::shared_ptr<LevelsPlayMode> Multiplayer() {
    // This catalogue dies on return, so the play mode handed back must not point into it.
    const MenuLevelsDTO catalogue = Catalogue();
    return DTOConverter::GetLevelsPlayMode(&catalogue, PlayMode::Multiplayer);
}

TEST(RuntimeDivisions, OneCatalogueDivisionBecomesOneDivisionPerDiscipline) {
    const auto mode = Multiplayer();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->PlayMode(), PlayMode::Multiplayer);
    // There is one list per catalogue discipline, in the same order, so the list's index is the
    // discipline number.
    ASSERT_EQ(mode->DivisionsByDiscipline().size(), 3u);
    const auto& mx = mode->DivisionsByDiscipline()[0];
    const auto& fmx = mode->DivisionsByDiscipline()[1];
    const auto& sx = mode->DivisionsByDiscipline()[2];
    EXPECT_EQ(mx.Discepline(), "MX");
    EXPECT_EQ(fmx.Discepline(), "FMX");

    ASSERT_EQ(mx.Divisions().size(), 1u);
    const auto& mxSeven = *mx.Divisions()[0];
    EXPECT_EQ(mxSeven.IdByDisciplines(), "0_7");
    EXPECT_EQ(mxSeven.Discipline(), LevelDisciplineMode::MX);
    // Division 7 holds two MX levels and one FMX level; each discipline's division keeps only its
    // own.
    EXPECT_EQ(mxSeven.Levels().size(), 2u);
    ASSERT_EQ(fmx.Divisions().size(), 1u);
    const auto& fmxSeven = *fmx.Divisions()[0];
    EXPECT_EQ(fmxSeven.IdByDisciplines(), "1_7");
    EXPECT_EQ(fmxSeven.Levels().size(), 1u);
    ASSERT_TRUE(mxSeven.GeneralInfoDto() && fmxSeven.GeneralInfoDto());
    EXPECT_EQ(mxSeven.GeneralInfoDto()->Number, 2);
    // The prize is the entry fee times the factor: 50 * 3 = 150.
    EXPECT_EQ(fmxSeven.GeneralInfoDto()->PrizzeCoins(), 150);
    EXPECT_EQ(mxSeven.SuddenDeathLevel(), fmxSeven.SuddenDeathLevel());
    EXPECT_EQ(fmxSeven.SuddenDeathLevel()->Name, "SD_7");

    ASSERT_EQ(sx.Divisions().size(), 1u);
    EXPECT_EQ(sx.Divisions()[0]->IdByDisciplines(), "2_8");
    EXPECT_EQ(sx.Divisions()[0]->Name(), "Arena");
    EXPECT_FALSE(mode->Password().has_value());
}

TEST(RuntimeDivisions, OnlyTheTwoPlayModesAreBuilt) {
    const MenuLevelsDTO catalogue = Catalogue();
    EXPECT_EQ(DTOConverter::GetLevelsPlayMode(&catalogue, PlayMode::SinglePlayer), nullptr);
    EXPECT_EQ(DTOConverter::GetLevelsPlayMode(&catalogue, PlayMode::Tutorial), nullptr);
    // A missing catalogue gives no play mode, just as an unsupported mode does.
    EXPECT_EQ(DTOConverter::GetLevelsPlayMode(nullptr, PlayMode::Multiplayer), nullptr);

    const auto special = DTOConverter::GetLevelsPlayMode(&catalogue, PlayMode::SpecialVesk);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->Password(), "open");
    ASSERT_EQ(special->DivisionsByDiscipline().at(0).Divisions().size(), 1u);
    EXPECT_EQ(special->DivisionsByDiscipline()[0].Divisions()[0]->Levels().at(0).Name, "VESK_A");
    // A discipline without levels keeps its empty list, so indexing by discipline still works.
    EXPECT_TRUE(special->DivisionsByDiscipline()[1].Divisions().empty());
}

TEST(RuntimeDivisions, LevelsOfADisciplineBeyondTheListBelongToNoDivision) {
    // Three empty entries still count as disciplines 0 to 2. The only level asks for discipline 3,
    // so it is dropped, and its division appears in no list.
    const auto catalogue = MenuLevelsDTO::FromJson(R"({"Disciplines": [{}, {}, {}],
      "Multiplayer": {"Divisions": [{"Id": 1, "Levels": [{"Discipline": 3}]}]}})");
    const auto mode = DTOConverter::GetLevelsPlayMode(&*catalogue, PlayMode::Multiplayer);
    ASSERT_EQ(mode->DivisionsByDiscipline().size(), 3u);
    for (const auto& list : mode->DivisionsByDiscipline()) EXPECT_TRUE(list.Divisions().empty());
}

TEST(RuntimeDivisions, EconomyMissingOrRepeatedNumber) {
    // The capture has to exist before the catalogue is read and converted, or the warning could be
    // missed.
    engine::LogCapture log;
    const auto catalogue = MenuLevelsDTO::FromJson(R"({"Disciplines": [{}],
      "Divisions": [{"Number": 1, "EntryFee": 5}, {"Number": 1, "EntryFee": 9}],
      "Multiplayer": {"Divisions": [{"Id": 1, "Number": 1, "Levels": [{}]}, {"Id": 2, "Number": 4, "Levels": [{}]}]}})");
    const auto mode = DTOConverter::GetLevelsPlayMode(&*catalogue, PlayMode::Multiplayer);
    const auto& divisions = mode->DivisionsByDiscipline().at(0).Divisions();
    ASSERT_EQ(divisions.size(), 2u);
    // Of two entries for number 1 the first wins, so the fee is 5 and not 9. Number 4 has no
    // entry: its division is still built, only without economy data.
    ASSERT_TRUE(divisions[0]->GeneralInfoDto().has_value());
    EXPECT_EQ(divisions[0]->GeneralInfoDto()->EntryFee, 5);
    EXPECT_FALSE(divisions[1]->GeneralInfoDto().has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "repeats the economy of division number 1"));
}

TEST(RuntimeDivisions, LookUpByKey) {
    const auto mode = Multiplayer();
    // A key must be exactly a discipline, an underscore and an Id. Missing parts, a sign, a
    // leading space, trailing text or a half-numeric part are all refused, not read as far as they
    // go. "9_7" names no discipline, and "1_8" fails because division 8 has only SX levels.
    for (const char* key : {"7", "x_7", "9_7", "1_8", "", "_7", "-1_7", "1_7_", "01x_7", " 1_7"}) {
        EXPECT_EQ(mode->FindDivisionByDisciplineId(key), nullptr) << '"' << key << '"';
    }
    const auto fmx = mode->FindDivisionByDisciplineId("1_7");
    ASSERT_NE(fmx, nullptr);
    EXPECT_EQ(fmx->Discipline(), LevelDisciplineMode::FMX);
    const auto mx = mode->FindDivisionByDisciplineId("0_7");
    ASSERT_NE(mx, nullptr);
    EXPECT_EQ(mx->Discipline(), LevelDisciplineMode::MX);
    // The look-up hands out the very object in the list, not a copy.
    EXPECT_EQ(mode->FindDivisionByDisciplineId("2_8"), mode->DivisionsByDiscipline()[2].Divisions()[0]);
}

TEST(RuntimeDivisions, KeysFromLevelDisciplines) {
    const auto level = [](int discipline) {
        GameLevel l;
        l.Discipline = discipline;
        return l;
    };
    // Without levels the discipline part is empty and only "_7" remains.
    EXPECT_EQ(Division::CreateIdByLevelDisciplines({}, 7), "_7");
    // Disciplines are sorted and repeats dropped: 2, 0, 2 becomes "0_2".
    EXPECT_EQ(Division::CreateIdByLevelDisciplines({level(2), level(0), level(2)}, 7), "0_2_7");
    // The key follows the levels and not the discipline argument: MX is passed, but the level's
    // discipline 1 gives "1_7".
    Division division(7, "", LevelDisciplineMode::MX, std::nullopt, "", {}, {level(1)}, std::nullopt);
    EXPECT_EQ(division.IdByDisciplines(), "1_7");
    // Replacing the levels leaves the key as it was built, so it stays valid for look-ups;
    // recomputing it would give "0_7".
    division.set_Levels({level(0)});
    EXPECT_EQ(division.IdByDisciplines(), "1_7");
}

TEST(RuntimeDivisions, BundleSets) {
    GameLevel t1("t1", "", "A", 1, 0, 0, 0);
    GameLevel sudden("t2", "bg_s", "SD", 1, 0, 0, 0);
    Division division(1, "", LevelDisciplineMode::MX, std::nullopt, "", {"bg_a", "props"}, {t1, t1}, sudden);
    // t1 is given twice and listed once, and its empty background bundle is left out.
    EXPECT_EQ(division.GetAllBundles(), (std::vector<std::string>{"bg_a", "props", "t1", "t2", "bg_s"}));

    Division backs(1, "", LevelDisciplineMode::MX, std::nullopt, "", {"props", "bg_a", "xbg_b"}, {t1}, std::nullopt);
    // Background bundles are told by the start of the name: "xbg_b" has bg_ only further in and
    // does not count.
    EXPECT_EQ(backs.GetBackBundles(), std::vector<std::string>{"bg_a"});
    EXPECT_EQ(backs.GetAllBundles(), (std::vector<std::string>{"props", "bg_a", "xbg_b", "t1"}));
}

// The divisions are held directly from a fresh conversion, so these tests do not depend on
// MenuLevels, while the base fixture supplies the accounts and profile that a purchase uses.
class PracticeTest : public test::LevelsFixture {
protected:
    // The MX and FMX divisions 7 (gems, price 20) and the SX division 8 (coins, price 100).
    void SetUp() override {
        // The base sets up the runtime, preferences and services that the practice calls rely on.
        LevelsFixture::SetUp();
        mode_ = Multiplayer();
        mx7_ = mode_->FindDivisionByDisciplineId("0_7");
        fmx7_ = mode_->FindDivisionByDisciplineId("1_7");
        sx8_ = mode_->FindDivisionByDisciplineId("2_8");
    }
    std::shared_ptr<LevelsPlayMode> mode_;
    std::shared_ptr<Division> mx7_, fmx7_, sx8_;
};

TEST_F(PracticeTest, StoredBoughtStateOpensWithoutPurchase) {
    // Stored after the divisions were built, so the bought state must be read from the preferences
    // when asked, not remembered from construction.
    PrefsHelper::SetInt("Division_Practice_7_Bought", 1);
    EXPECT_EQ(mx7_->GetPracticeBoughtKey(), "Division_Practice_7_Bought");
    EXPECT_TRUE(mx7_->GetPracticeUnlock());
    EXPECT_TRUE(fmx7_->GetPracticeUnlock());  // the key holds only the Id
    accounts_->balance[CurrencyType::Gems] = 100;
    engine::LogCapture log;
    // Buying what is already open is refused with a log line, and neither takes gems nor uploads
    // anything.
    EXPECT_FALSE(mx7_->BuyPractice());
    EXPECT_TRUE(log.Contains("Try to buy Division #Division_Practice_7_Bought"));
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 100);
    EXPECT_EQ(profile_->saves, 0);
}

TEST_F(PracticeTest, BuyWithGems) {
    // One gem short of the price of 20: nothing is taken and no key is written.
    accounts_->balance[CurrencyType::Gems] = 19;
    EXPECT_FALSE(mx7_->BuyPractice());
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 19);
    EXPECT_FALSE(PrefsHelper::HasKey("Division_Practice_7_Bought"));
    EXPECT_FALSE(mx7_->GetPracticeUnlock());

    // 25 - 20 leaves 5. A purchase stores the key, reports it to the profile and uploads once; a
    // second attempt is refused and leaves the 5 untouched.
    accounts_->balance[CurrencyType::Gems] = 25;
    EXPECT_TRUE(mx7_->BuyPractice());
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 5);
    EXPECT_EQ(PrefsHelper::GetInt("Division_Practice_7_Bought"), 1);
    EXPECT_EQ(profile_->boughtKeys, std::vector<std::string>{"Division_Practice_7_Bought"});
    EXPECT_EQ(profile_->saves, 1);
    EXPECT_TRUE(mx7_->GetPracticeUnlock());
    EXPECT_FALSE(mx7_->BuyPractice());
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 5);
}

TEST_F(PracticeTest, BuyWithCoinsOrNotAtAll) {
    // Division 8 is priced in coins, so plenty of gems cannot make up for 99 of 100 coins. A
    // balance equal to the price is enough and ends at 0.
    accounts_->balance[CurrencyType::Gems] = 1000;
    accounts_->balance[CurrencyType::Coins] = 99;
    EXPECT_FALSE(sx8_->BuyPractice());
    accounts_->balance[CurrencyType::Coins] = 100;
    EXPECT_TRUE(sx8_->BuyPractice());
    EXPECT_EQ(accounts_->balance[CurrencyType::Coins], 0);
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 1000);

    // No economy data means no price, which must read as not for sale and not as free.
    Division unpriced(9, "", LevelDisciplineMode::MX, std::nullopt, "", {}, {}, std::nullopt);
    EXPECT_FALSE(unpriced.BuyPractice());
    EXPECT_EQ(accounts_->balance[CurrencyType::Gems], 1000);
    EXPECT_FALSE(unpriced.GetPracticeUnlock());
}

TEST_F(PracticeTest, BoughtPreferencesAndServerMerge) {
    // Only division 8 is bought, so one entry comes back, with its key and an empty value.
    PrefsHelper::SetInt("Division_Practice_8_Bought", 1);
    const auto bought = mode_->GetBoughtedPreferences();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].key, "Division_Practice_8_Bought");
    EXPECT_TRUE(bought[0].value.empty());

    // The server's key is already bought here, so it is taken out of the map without a change or a
    // report to the profile. "Other" belongs to no division and stays, which leaves one entry.
    std::map<std::string, std::string> server = {{"Division_Practice_8_Bought", "1"}, {"Other", "x"}};
    bool changed = false;
    mode_->SyncBought(changed, server);
    EXPECT_FALSE(changed);
    EXPECT_EQ(server.size(), 1u);
    EXPECT_TRUE(profile_->boughtKeys.empty());

    // The key's presence counts, not its value: even "0" opens the practice, stores 1 and sets the
    // changed flag.
    server = {{"Division_Practice_7_Bought", "0"}};
    mode_->SyncBought(changed, server);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(server.empty());
    EXPECT_TRUE(mx7_->GetPracticeUnlock());
    EXPECT_TRUE(fmx7_->GetPracticeUnlock());
    EXPECT_EQ(PrefsHelper::GetInt("Division_Practice_7_Bought"), 1);
    // The MX and FMX divisions share this key, yet it is reported once.
    EXPECT_EQ(profile_->boughtKeys, std::vector<std::string>{"Division_Practice_7_Bought"});
    // The list goes by division, so the shared key appears for both MX and FMX: two entries for Id
    // 7 plus one for Id 8.
    EXPECT_EQ(mode_->GetBoughtedPreferences().size(), 3u);
}

}  // namespace
}  // namespace mx
