/*
 * Exercises the catalogue of tricks and tiers: finding entries by name or by position within a
 * category, working out a trick's tier, and deciding what is bought. A test either builds the
 * catalogue from entries given in code or lets it read JSON texts as its object wakes, when bought
 * flags stored in the preferences override those in the text. A purchase runs the other way: the
 * entry is marked, a key made of its name and "_Bought" is stored, and that key goes to the
 * profile service if one is registered. The last test holds the shipped data files to the same
 * index rules.
 */
#include "src/race/scoring/AllMXTricksManager.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/bundles/TextAsset.h"
#include "engine/core/LogCapture.h"
#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"
#include "src/race/scoring/CatalogueTrickAvailability.h"
#include "src/race/scoring/ScoreController.h"
#include "tests/src/race_scoring/ScoringFixture.h"

namespace mx::scoring_test {
namespace {

using M = AllMXTricksManager;

// A file that cannot be opened yields an empty text rather than an error, so a wrong path shows up
// only once the text is decoded.
std::string ReadShipped(const std::string& name) {
    std::ifstream in(std::string(MX_SOURCE_ROOT) + "/content/resources/Tricks/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CatalogueTest : public ScoringFixture {};

TEST_F(CatalogueTest, CategoryPositionsAndNames) {
    auto* c = Catalogue({Trick("A", 4), Trick("S1", 5), Trick("B", 4), Trick("W", 6)});
    // The first argument is a position within the category and the result an index into the whole
    // list: category 4 sits at indices 0 and 2, so position 1 gives 2. An absent category and a
    // position past its end both give -1.
    EXPECT_EQ(c->GetTrickIndexByCategory(1, 4), 2);
    EXPECT_EQ(c->GetTrickIndexByCategory(0, 6), 3);
    EXPECT_EQ(c->GetTrickIndexByCategory(0, 7), -1);
    EXPECT_EQ(c->GetTrickIndexByCategory(2, 4), -1);
    EXPECT_EQ(c->GetTrickIndexByName("B"), 2);
    EXPECT_EQ(c->GetTrickIndexByName("b"), -1);  // ordinal comparison
    // Only animated tricks, category 4 here, have a tier. Other categories get the same -1 as an
    // unknown name, so a caller cannot tell the two apart.
    EXPECT_EQ(c->GetTierByName("S1"), -1);
    EXPECT_EQ(c->GetTierByName("W"), -1);
    EXPECT_EQ(c->GetTierByName("missing"), -1);
}

TEST_F(CatalogueTest, TierOfAnimatedTrickCountsOnlyAnimatedEntries) {
    // Two entries of other categories come first to pull list index and animated position apart.
    // T7 is at list index 9 but is animated position 7, and 7 / 8 gives tier 0; T9 gives 9 / 8 =
    // 1.
    std::vector<M::TrickData> tricks{Trick("Scrub", 5), Trick("Backflip", 0)};
    for (int i = 0; i < 12; ++i) tricks.push_back(Trick("T" + std::to_string(i), 4));
    auto* c = Catalogue(tricks);
    EXPECT_EQ(c->GetTierByName("T0"), 0);
    EXPECT_EQ(c->GetTierByName("T7"), 0);
    EXPECT_EQ(c->GetTierByName("T9"), 1);  // the tenth animated entry
    EXPECT_EQ(c->GetTierByName("Backflip"), -1);
}

TEST_F(CatalogueTest, CheckAnimatedTrickFollowsTierAndTrickBoughtState) {
    // Number 64 lies past the animated tricks, which fill eight tiers of eight, so it passes
    // without needing any entry, even in an empty catalogue.
    EXPECT_TRUE(Catalogue({})->CheckAnimatedTrick(64));
    std::vector<M::TrickData> tricks;
    for (int i = 0; i < 16; ++i) tricks.push_back(Trick("T" + std::to_string(i), 4, 100, i != 2));
    tricks[3].Name = "-";
    // Two tiers cover numbers 0 to 15, and a trick needs its own flag as well as its tier's.
    // Number 8 falls in tier 1 (8 / 8), which is not bought; 20 falls in tier 2 (20 / 8), which
    // does not exist.
    auto* c = Catalogue(tricks, {Tier(true), Tier(false)});
    EXPECT_TRUE(c->CheckAnimatedTrick(0));
    EXPECT_FALSE(c->CheckAnimatedTrick(2));   // trick not bought
    EXPECT_FALSE(c->CheckAnimatedTrick(3));   // empty slot, bought flag notwithstanding
    EXPECT_FALSE(c->CheckAnimatedTrick(8));   // tier 1 not bought although the trick is
    EXPECT_FALSE(c->CheckAnimatedTrick(20));  // beyond the tiers
    EXPECT_TRUE(c->CheckAnimatedTrick(64));
    EXPECT_TRUE(c->CheckAnimatedTrick(70));
}

TEST_F(CatalogueTest, BoughtChecksAndFirstNotPurchasedTier) {
    auto* c = Catalogue({Trick("A", 4, 1, true), Trick("B", 4, 1, false)}, {Tier(true), Tier(false), Tier(false)});
    EXPECT_TRUE(c->CheckTrick(0));
    EXPECT_FALSE(c->CheckTrick(1));
    // One past the end counts as not bought instead of reading beyond the list; the tier check
    // below treats index 3 the same way.
    EXPECT_FALSE(c->CheckTrick(2));
    EXPECT_TRUE(c->CheckTier(0));
    EXPECT_FALSE(c->CheckTier(1));
    EXPECT_FALSE(c->CheckTier(3));
    EXPECT_EQ(c->GetFirstNotPurchasedIndex(), 1);
    // Setting the fields directly changes only this catalogue and bypasses the stored keys. With
    // every tier owned the search gives -1, so its result needs a check before it is used as an
    // index.
    c->_tiers[1].Bought = 1;
    c->_tiers[2].Bought = 1;
    EXPECT_EQ(c->GetFirstNotPurchasedIndex(), -1);
}

TEST_F(CatalogueTest, Current360IsLookedUpOnceFromThePreference) {
    PrefsHelper::SetInt(M::Current360Key, 1);
    auto* c = Catalogue({Trick("A", 4), Trick("360", 7), Trick("Other", 0), Trick("360b", 7)});
    // The preference holds a position among the category 7 entries, not a list index: 1 means the
    // second of them, "360b", at index 3. Looked up again after the change to 0, it would be index
    // 1.
    EXPECT_EQ(c->Current360TrickIndex(), 3);
    PrefsHelper::SetInt(M::Current360Key, 0);
    EXPECT_EQ(c->Current360TrickIndex(), 3);  // cached until the scene is loaded again

    CatalogueTrickAvailability availability(c);
    EXPECT_EQ(availability.Current360TrickIndex(), 3);
    EXPECT_TRUE(availability.CheckTrick(0));
}

TEST_F(CatalogueTest, AvailabilityWithoutCatalogueBuysNothing) {
    auto* c = Catalogue({Trick("A", 4)}, {Tier(true)});
    CatalogueTrickAvailability availability(c);
    EXPECT_TRUE(availability.CheckTier(0));
    // The availability object outlives the catalogue here. From this point it has to answer "not
    // bought" and -1, and `c` must not be used again.
    engine::Object::DestroyImmediate(c->gameObject());
    EXPECT_FALSE(availability.CheckTier(0));
    EXPECT_FALSE(availability.CheckTrick(0));
    EXPECT_EQ(availability.Current360TrickIndex(), -1);
}

TEST_F(CatalogueTest, TextsAreReadWhenWakingWithStoredBoughtFlags) {
    // Stored flags and texts disagree in both directions: A is bought in the text but stored as 0,
    // while B and Tier2 are the reverse. Whichever source wins is therefore visible in the
    // results.
    PrefsHelper::SetInt("B_Bought", 1);
    PrefsHelper::SetInt("A_Bought", 0);
    PrefsHelper::SetInt("Tier2_Bought", 1);
    auto* go = engine::GameObject::Create("Tricks");
    // The object stays inactive while the component is added, so waking waits until both texts are
    // linked; activating it afterwards is what triggers the reading.
    go->SetActive(false);
    auto* c = go->AddComponent<M>();
    c->TricksDataJsonLink = engine::TextAsset::Create(
        "tricks",
        R"([{"Name":"A","Cost":5,"CostCategory":1,"Bought":1,"Score":100,"FlowPoints":1,"ExecutionPoints":2,)"
        R"("StylePoints":3,"DifficultyPoints":4,"VarietyPoints":5,"Category":4},{"Name":"B","Bought":0,"Category":5}])");
    c->TierDataJsonLink = engine::TextAsset::Create(
        "tiers", R"([{"Name":"Tier1","Cost":0,"CostCategory":0,"Bought":1},{"Name":"Tier2","Bought":0}])");
    go->SetActive(true);
    ASSERT_EQ(c->Tricks().size(), 2u);
    const auto& a = c->Tricks()[0];
    EXPECT_EQ(a.Name, "A");
    EXPECT_EQ(a.Cost, 5);
    EXPECT_EQ(a.CostCategory, 1);
    EXPECT_FALSE(a.IsBought());  // the stored flag wins
    EXPECT_EQ(a.Score, 100);
    EXPECT_EQ(a.FlowPoints + a.ExecutionPoints + a.StylePoints + a.DifficultyPoints + a.VarietyPoints, 15);
    EXPECT_TRUE(c->Tricks()[1].IsBought());
    ASSERT_EQ(c->Tiers().size(), 2u);
    EXPECT_TRUE(c->CheckTier(1));
    EXPECT_EQ(M::Instance(), c);
}

TEST_F(CatalogueTest, UndecodableTextKeepsTheSceneList) {
    auto* go = engine::GameObject::Create("Tricks");
    go->SetActive(false);
    auto* c = go->AddComponent<M>();
    // This list is in place before the object wakes, and a text that cannot be decoded must leave
    // it alone rather than empty it.
    c->_tricks = {Trick("Kept", 4)};
    c->TricksDataJsonLink = engine::TextAsset::Create("tricks", "{not json");
    go->SetActive(true);
    ASSERT_EQ(c->Tricks().size(), 1u);
    EXPECT_EQ(c->Tricks()[0].Name, "Kept");
}

TEST_F(CatalogueTest, WrittenTrickListReadsBackAsTheSameCatalogue) {
    M::TrickData t = Trick("Superman", 4, 100, true);
    t.Cost = 150;
    t.CostCategory = 1;
    // The five point fields get five different values, so two of them swapped between writing and
    // reading would show in the comparison.
    t.FlowPoints = 1;
    t.ExecutionPoints = 2;
    t.StylePoints = 3;
    t.DifficultyPoints = 4;
    t.VarietyPoints = 5;
    const std::string text = QuorExt::ToJson(std::vector<M::TrickData>{t, M::TrickData{}});
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test that fixes the order of the first keys as well as their names.
    EXPECT_EQ(text.rfind(R"([{"Name":"Superman","Cost":150,"CostCategory":1,"Bought":1,"Score":100,)", 0), 0u) << text;
    auto back = M::LoadTricks(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    const M::TrickData& r = (*back)[0];
    EXPECT_EQ(std::vector<int>({r.Cost, r.CostCategory, r.Bought, r.Score, r.FlowPoints, r.ExecutionPoints,
                                r.StylePoints, r.DifficultyPoints, r.VarietyPoints, r.Category}),
              std::vector<int>({150, 1, 1, 100, 1, 2, 3, 4, 5, 4}));
    EXPECT_TRUE((*back)[1].Name.empty());
    EXPECT_EQ((*back)[1].Category, 0);
}

// The bought keys the catalogue hands to the profile for upload.
class RecordingProfile final : public IProfilePrefsSync {
public:
    void UpdateBoughtPrefs(const std::string& key) override { boughtKeys.push_back(key); }
    void SaveToServer() override {}
    std::vector<std::string> boughtKeys;
};

class BoughtTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        AllServices::Container().RegisterSingle<IProfilePrefsSync>(profile);
    }
    void TearDown() override {
        // The container is reached through a static call and so is shared between tests; without
        // clearing it the recording profile would stay registered for the next one.
        AllServices::Container().Clear();
        CatalogueTest::TearDown();
    }
    std::shared_ptr<RecordingProfile> profile = std::make_shared<RecordingProfile>();
};

TEST_F(BoughtTest, BuyingMarksStoresAndQueuesOnlyWhatIsNew) {
    // Tiers are found by name and the stored key is built from it, so both tiers need distinct
    // names before a purchase can be tried.
    M::TierData owned = Tier(true);
    owned.Name = "Tier1";
    M::TierData locked = Tier(false);
    locked.Name = "Tier2";
    auto* c = Catalogue({Trick("A", 4, 100, true), Trick("B", 4, 100, false)}, {owned, locked});

    EXPECT_FALSE(c->SetTierBought("Tier9"));  // no such tier
    EXPECT_FALSE(c->SetTierBought("Tier1"));  // owned already
    EXPECT_FALSE(c->SetTrickBought("A"));
    EXPECT_TRUE(profile->boughtKeys.empty());
    // Tier1 is owned through its flag alone. A refused purchase must not write a key for it, just
    // as it must not queue one.
    EXPECT_FALSE(PrefsHelper::HasKey("Tier1_Bought"));

    EXPECT_TRUE(c->SetTierBought("Tier2"));
    EXPECT_TRUE(c->SetTrickBought("B"));
    EXPECT_TRUE(c->CheckTier(1));
    EXPECT_TRUE(c->CheckTrick(1));
    EXPECT_EQ(PrefsHelper::GetInt("Tier2_Bought"), 1);
    EXPECT_EQ(PrefsHelper::GetInt("B_Bought"), 1);
    EXPECT_EQ(profile->boughtKeys, (std::vector<std::string>{"Tier2_Bought", "B_Bought"}));
    EXPECT_FALSE(c->SetTierBought("Tier2"));  // a second purchase is no purchase
    EXPECT_EQ(profile->boughtKeys.size(), 2u);

    // The next scene's catalogue reads the purchase back from the stored key.
    auto tiers = M::LoadTiers(R"([{"Name":"Tier1","Bought":1},{"Name":"Tier2","Bought":0}])");
    ASSERT_TRUE(tiers);
    // The text says 0 for Tier2, so the 1 can only come from the stored key: the override happens
    // while decoding and needs no catalogue component.
    EXPECT_TRUE((*tiers)[1].IsBought());
}

TEST_F(BoughtTest, WithoutAProfileThePurchaseIsStillStored) {
    // Undoes the registration made in SetUp, so the purchase finds no profile. It still succeeds
    // and is stored, and the key is mentioned in the log instead of being queued.
    AllServices::Container().Clear();
    engine::LogCapture log;
    auto* c = Catalogue({Trick("B", 4, 100, false)});
    EXPECT_TRUE(c->SetTrickBought("B"));
    EXPECT_EQ(PrefsHelper::GetInt("B_Bought"), 1);
    EXPECT_TRUE(log.Contains("B_Bought"));
}

TEST_F(CatalogueTest, ShippedCatalogueFollowsTheIndexRules) {
    auto tricks = M::LoadTricks(ReadShipped("TricksData.json"));
    auto tiers = M::LoadTiers(ReadShipped("TiersData.json"));
    ASSERT_TRUE(tricks && tiers);
    auto* c = Catalogue(*tricks, *tiers);
    // Animated entries first, in tier order, so trick number n is catalogue index n.
    int animated = 0;
    for (const auto& t : c->Tricks()) animated += t.Category == M::AnimationCategory;
    EXPECT_EQ(animated, 64);
    EXPECT_EQ(c->Tiers().size(), 8u);
    // Position and list index coincide only while the animated entries come first without a gap. A
    // single entry of another category among them would shift all later ones, and this loop would
    // fail from there on.
    for (int n = 0; n < animated; ++n) EXPECT_EQ(c->GetTrickIndexByCategory(n, M::AnimationCategory), n);
    EXPECT_NE(c->GetTrickIndexByCategory(0, M::Rotate360Category), -1);
    EXPECT_NE(c->GetTrickIndexByCategory(0, M::ScrubCategory), -1);
    EXPECT_NE(c->GetTrickIndexByCategory(0, M::WhipCategory), -1);
    ScoreController names;
    std::vector<std::string> needed{"StraightJump", "Wheelie", "Stoppie", "Crash", "RepeatedTrick", "RepeatedTier"};
    // The flip names come from ScoreController's own lists, so a name added there without a
    // catalogue entry fails here.
    needed.insert(needed.end(), names.frontflipTypes.begin(), names.frontflipTypes.end());
    needed.insert(needed.end(), names.backflipTypes.begin(), names.backflipTypes.end());
    for (const auto& n : needed) EXPECT_NE(c->GetTrickIndexByName(n), -1) << n;
    std::set<std::string> unique;
    for (const auto& t : c->Tricks()) {
        // "-" marks an empty slot and may repeat. Real names have to be unique, because a lookup
        // by name returns a single index and a duplicate could not be reached.
        if (t.Name != "-") {
            EXPECT_TRUE(unique.insert(t.Name).second) << t.Name;
        }
    }
}

}  // namespace
}  // namespace mx::scoring_test
