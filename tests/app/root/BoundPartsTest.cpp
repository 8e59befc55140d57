// What the root binds across the subsystems: the downloaded tuning reaches the bike, the level menus
// pay through the menu's currency accounts and read the content holders' levels catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Files.h"
#include "src/account/currency/CurrencyController.h"
#include "src/content/holders/HoldersInstall.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/DTOConverter.h"
#include "src/levels/Division.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/MenuLevelsDTO.h"
#include "src/riding/MoveMXAbility.h"
#include "src/riding/RideSession.h"
#include "tests/app/root/RootFixture.h"
#include "tests/support/Frames.h"

namespace mx::test {
namespace {

using root::GameRoot;

// Returns the file as plain text, so a test can change one value and leave the rest as shipped. If
// the file cannot be opened the result is empty, which the caller's search for its key then
// catches.
std::string ShippedTuning() {
    std::ifstream in(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/json/mx_parameters.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BoundParts : public RootFixture {};

// The bike's drive torque per step is MoveAccelleration times the step and the torque factor: the
// value of the downloaded tuning file, else of the shipped one.
TEST_F(BoundParts, ADownloadedTuningValueReachesTheBikesTorque) {
    const std::string shipped = ShippedTuning();
    const std::string key = "\"MoveAccelleration\": 60.0";
    // The key must match the file's spelling to the character. Stopping here also protects the
    // replace below, which would throw on a position of npos.
    ASSERT_NE(shipped.find(key), std::string::npos) << "the shipped bike 1975 drives at 60";
    struct Case {
        const char* name;
        std::string downloaded;  // empty: no downloaded copy
        float torque;
    };
    std::string changed = shipped;
    // Only the first occurrence is changed. 95.5 differs from the shipped 60, so the torque read
    // at the end shows which file was used.
    changed.replace(changed.find(key), key.size(), "\"MoveAccelleration\": 95.5");
    const Case cases[] = {{"shipped", "", 60.0f}, {"downloaded", changed, 95.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework runs SetUp and TearDown once around the whole test, so each case
        // renews the fixture by hand. Tearing down first keeps the pairs balanced with the
        // framework's own calls.
        TearDown();
        SetUp();
        if (!c.downloaded.empty()) {
            // Written between SetUp and Compose, so the downloaded copy is in place before the
            // root can look for it.
            ASSERT_TRUE(
                engine::storage::Files::WriteAllText(Persistent() / "json" / "mx_parameters.json", c.downloaded));
        }
        GameRoot::Compose(substitutes);
        auto ride = RideSession::Start("1975", GameRoot::RidingTuning());
        ASSERT_NE(ride, nullptr);
        auto* drive = ride->vehicle()->GetComponentInChildren<MoveMXAbility>(true);
        ASSERT_NE(drive, nullptr);
        EXPECT_FLOAT_EQ(drive->MoveAccelleration(), c.torque);
    }
}

// Division 7 sells its practice for 20 gems.
std::shared_ptr<Division> GemPricedDivision() {
    // The multiplayer division with Id 7 has Number 2, and the fee row with Number 2 carries the
    // practice price of 20. The lookup key "0_7" joins discipline 0 and the division's Id, not its
    // Number.
    const auto catalogue = MenuLevelsDTO::FromJson(R"({
  "Disciplines": [{"Id": 0, "Name": "MX"}],
  "Divisions": [{"Number": 2, "EntryFee": 50, "PrizeCoinsFactor": 3, "PracticePrice": 20, "PracticeCostCategory": 1}],
  "Multiplayer": {"Divisions": [{"Id": 7, "Name": "2", "Number": 2,
     "Levels": [{"BundleName": "t1", "Name": "MX_A", "Laps": 2, "Discipline": 0}]}]}
})");
    if (!catalogue) return nullptr;
    const auto mode = DTOConverter::GetLevelsPlayMode(&*catalogue, PlayMode::Multiplayer);
    return mode != nullptr ? mode->FindDivisionByDisciplineId("0_7") : nullptr;
}

TEST_F(BoundParts, BuyingPracticePaysWithTheMenusGemsOrRefusesWhenTooFew) {
    GameRoot::Compose(substitutes);
    AllServiceBootstrap::RegisterAll();  // as the first scene does: the profile manager takes the purchase
    AllServiceBootstrap2::RegisterAll();
    auto* currencies = engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    struct Case {
        int gems;
        bool bought;
        int gemsAfter;
    };
    // With a price of 20, 25 gems leave 5 and 10 are refused and stay 10. Exactly 20 is still
    // enough and leaves 0.
    for (const Case& c : {Case{25, true, 5}, Case{10, false, 10}, Case{20, true, 0}}) {
        SCOPED_TRACE(c.gems);
        currencies->Gems.set_Value(c.gems);
        auto division = GemPricedDivision();
        ASSERT_NE(division, nullptr);
        // The bought mark is stored in the prefs under the division's key, so a new Division
        // object does not clear it. Without this reset the third case would start with the
        // practice already bought in the first.
        PrefsHelper::SetInt(division->GetPracticeBoughtKey(), 0);
        EXPECT_EQ(division->BuyPractice(), c.bought);
        EXPECT_EQ(currencies->Gems.Value(), c.gemsAfter);
        EXPECT_EQ(division->GetPracticeUnlock(), c.bought);
    }
}

TEST_F(BoundParts, TheLevelMenusReadTheContentHoldersCatalogue) {
    GameRoot::Compose(substitutes);
    HoldersInstall::EnsureHolders();
    MenuLevels* menus = MenuLevels::Instance();
    ASSERT_NE(menus, nullptr);
    // The catalogue may take several frames to be ready, so the runtime is stepped until the menus
    // report it, for at most 600 frames.
    EXPECT_TRUE(PumpFrames(
        *runtime_, [menus] { return menus->IsInitialize(); }, 600));
    // The key has the same form as above: discipline 1, division 3.
    EXPECT_NE(menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "1_3"), nullptr);
    EXPECT_TRUE(AllServices::Container().Faults().empty());
}

}  // namespace
}  // namespace mx::test
