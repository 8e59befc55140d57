// The menu-side levels model: play modes from the catalogue holder, look-ups, early access, division
// downloads and the stalled-queue rule, and its bus subscriptions.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/levels/MenuLevels.h"
#include "tests/src/levels/LevelsFixture.h"

namespace mx {
namespace {

// Loads a small catalogue through the fixture's test source and checks what MenuLevels then
// answers. A successful load raises LoadedLocalLevelJsonChanged, and MenuLevels rebuilds its play
// modes from the source on that event, so a test that needs levels loads them first through
// Menus(). The tests drive look-ups and downloads on the singleton and read the effects from the
// recording download service and from the bus listener counts.
class MenuLevelsTest : public test::LevelsFixture {
protected:
    MenuLevels* Menus(bool sxEarlyAccess = false) {
        // EXPECT is used because a fatal ASSERT can only stand in a function returning void;
        // callers check the returned pointer themselves.
        EXPECT_TRUE(catalogue_->LoadText(test::SmallCatalogue(sxEarlyAccess)));
        return MenuLevels::Instance();
    }
};

TEST_F(MenuLevelsTest, DownloadIds) {
    // The id puts the play mode's number before the division key: Multiplayer gives 1, so
    // discipline 0 and division Id 7 become "1_0_7".
    EXPECT_EQ(MenuLevels::GetDownloadableDivisionId(PlayMode::Multiplayer, "0_7"), "1_0_7");
    EXPECT_EQ(MenuLevels::GetDownloadableDivisionId(PlayMode::SpecialVesk, "0_7"), "3_0_7");
}

TEST_F(MenuLevelsTest, BuildsBothPlayModesAndLooksUpByPlayMode) {
    MenuLevels* menus = Menus();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(menus->IsInitialize());
    ASSERT_NE(menus->Multiplayer(), nullptr);
    ASSERT_NE(menus->Special(), nullptr);
    EXPECT_EQ(menus->Special()->PlayMode(), PlayMode::SpecialVesk);

    // Both play modes hold a division with Id 7, so the mode decides which one is found. The key's
    // first part picks the discipline: "1_7" sees only FMX_A of division 7's three levels.
    EXPECT_EQ(menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "1_7")->Levels().at(0).Name, "FMX_A");
    EXPECT_EQ(menus->FindDivisionByDisciplineId(PlayMode::SpecialVesk, "0_7")->Levels().at(0).Name, "VESK_A");
    for (PlayMode other : {PlayMode::SinglePlayer, PlayMode::Tutorial}) {
        EXPECT_EQ(menus->FindDivisionByDisciplineId(other, "0_7"), nullptr);
    }
    // The catalogue lists disciplines 0 to 2, so a key for discipline 3 finds nothing.
    EXPECT_EQ(menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "3_7"), nullptr);
    EXPECT_EQ(MenuLevels::Instance(), menus);
}

TEST_F(MenuLevelsTest, NotInitialisedBeforeTheCatalogueIsRead) {
    // No text is loaded, so the source hands out null play modes; look-ups must then answer null
    // or false instead of failing.
    MenuLevels* menus = MenuLevels::Instance();
    EXPECT_FALSE(menus->IsInitialize());
    EXPECT_EQ(menus->Multiplayer(), nullptr);
    EXPECT_EQ(menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_7"), nullptr);
    EXPECT_FALSE(menus->CheckEarlyAccess(LevelDisciplineMode::None));
}

TEST_F(MenuLevelsTest, ServesTheSceneLoadersLookUps) {
    IMenuLevelsLookup* lookup = Menus();
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(lookup->FindFirstLevel(PlayMode::Multiplayer, "0_7")->Name, "MX_A");
    // The sudden-death level belongs to the whole catalogue division, so the FMX part carries it
    // although its own discipline is 0.
    EXPECT_EQ(lookup->FindDivision(PlayMode::Multiplayer, "1_7")->suddenDeathLevel->Name, "SD_7");
    ASSERT_TRUE(lookup->FindDivision(PlayMode::Multiplayer, "2_8").has_value());
    EXPECT_FALSE(lookup->FindDivision(PlayMode::Multiplayer, "2_8")->suddenDeathLevel.has_value());
    EXPECT_FALSE(lookup->FindDivision(PlayMode::Multiplayer, "0_99").has_value());
    EXPECT_FALSE(lookup->FindFirstLevel(PlayMode::Tutorial, "0_7").has_value());
}

TEST_F(MenuLevelsTest, EarlyAccess) {
    MenuLevels* menus = Menus();
    EXPECT_FALSE(menus->CheckEarlyAccess(LevelDisciplineMode::None));
    EXPECT_FALSE(menus->CheckEarlyAccess(LevelDisciplineMode::SX));

    // The second load reaches the MenuLevels already held through the change event. Only SX_A is
    // practice-only now, so SX and the catalogue-wide question None turn true while MX stays
    // false.
    EXPECT_TRUE(catalogue_->LoadText(test::SmallCatalogue(true)));
    EXPECT_TRUE(menus->CheckEarlyAccess(LevelDisciplineMode::None));
    EXPECT_TRUE(menus->CheckEarlyAccess(LevelDisciplineMode::SX));
    EXPECT_FALSE(menus->CheckEarlyAccess(LevelDisciplineMode::MX));
    EXPECT_FALSE(menus->CheckEarlyAccess(LevelDisciplineMode::SS));
}

TEST_F(MenuLevelsTest, DownloadQueuesTheDivisionsBundlesAndRecordsIt) {
    MenuLevels* menus = Menus();
    // An unknown division and a play mode that is not built must neither be recorded as
    // downloading nor reach the download service.
    menus->Download(PlayMode::Multiplayer, "9_9");
    menus->Download(PlayMode::SinglePlayer, "0_7");
    EXPECT_FALSE(menus->CheckDownloadableDivision("1_9_9"));
    EXPECT_FALSE(menus->CheckDownloadableDivision("0_0_7"));
    EXPECT_TRUE(downloads_->askedBundles.empty());
    EXPECT_TRUE(downloads_->queuedGroups.empty());

    menus->Download(PlayMode::Multiplayer, "0_7");
    EXPECT_TRUE(menus->CheckDownloadableDivision("1_0_7"));
    // Own bundles come first, then those of the levels, then the sudden-death bundle and its
    // background. MX_A and MX_B share t1, which is listed once; f1 is absent because it belongs to
    // the FMX division.
    EXPECT_EQ(downloads_->askedBundles, (std::vector<std::string>{"bg_a", "props", "t1", "t2", "bg_s"}));
    EXPECT_EQ(downloads_->queuedGroups, std::vector<std::string>{"group_of_bg_a"});

    menus->RemoveDownlodableDivision("1_0_7");
    // Removing an id that is no longer recorded must do no harm.
    menus->RemoveDownlodableDivision("1_0_7");
    EXPECT_FALSE(menus->CheckDownloadableDivision("1_0_7"));
}

TEST_F(MenuLevelsTest, StalledQueueIsKilledOnlyWhileADivisionDownloadIsPending) {
    MenuLevels* menus = Menus();
    EventManager::Instance().Invoke(QueueItemsProgressFreeze());
    EXPECT_EQ(downloads_->kills, 0);
    // This download records a pending division, so the same freeze event that was ignored before
    // now kills the queue once.
    menus->Download(PlayMode::Multiplayer, "2_8");
    EventManager::Instance().Invoke(QueueItemsProgressFreeze());
    EXPECT_EQ(downloads_->kills, 1);
}

TEST_F(MenuLevelsTest, CatalogueChangeRebuildsWithNewObjects) {
    MenuLevels* menus = Menus();
    const auto before = menus->Multiplayer();
    // Keeping the old division alive also means the rebuilt one cannot reuse its address, so the
    // pointer comparison below is meaningful.
    const auto heldDivision = menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_7");
    EXPECT_TRUE(catalogue_->LoadText(test::SmallCatalogue()));  // raises the change event
    const auto after = menus->Multiplayer();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    const auto rebuilt = menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_7");
    EXPECT_NE(rebuilt, heldDivision);
    EXPECT_EQ(rebuilt->Levels(), heldDivision->Levels());
    EXPECT_EQ(rebuilt->GetAllBundles(), heldDivision->GetAllBundles());
    EXPECT_EQ(heldDivision->Levels().size(), 2u);  // a held division stays usable
}

TEST_F(MenuLevelsTest, OneSubscriptionWhileEnabledNoneWhileDisabled) {
    MenuLevels* menus = Menus();
    auto& bus = EventManager::Instance();
    // Repeating the cycle shows up a leaked subscription: one left behind on disabling would
    // already read 1 instead of 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bus.ListenerCount<LoadedLocalLevelJsonChanged>(), 1);
        EXPECT_EQ(bus.ListenerCount<QueueItemsProgressFreeze>(), 1);
        menus->set_enabled(false);
        EXPECT_EQ(bus.ListenerCount<LoadedLocalLevelJsonChanged>(), 0);
        EXPECT_EQ(bus.ListenerCount<QueueItemsProgressFreeze>(), 0);
        menus->set_enabled(true);
    }
}

TEST_F(MenuLevelsTest, ALaterCopyGoesAndTheFirstStays) {
    MenuLevels* first = Menus();
    engine::GameObject::Create("Second")->AddComponent<MenuLevels>();
    // The step lets the second copy's removal finish before the objects are counted. The listener
    // count then shows that it left no subscription behind.
    runtime_->Step();
    EXPECT_EQ(MenuLevels::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<MenuLevels>().size(), 1u);
    EXPECT_EQ(EventManager::Instance().ListenerCount<LoadedLocalLevelJsonChanged>(), 1);
}

}  // namespace
}  // namespace mx
