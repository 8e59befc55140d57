// The parts that act on placed track objects: group visibility (first, middle, last of a group),
// the banner boards taking turns, and the road's extra vertex data reaching its chunks' renderers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/levels/props/AdditionRoadApplying.h"
#include "src/levels/props/AdditionalRoadData.h"
#include "src/levels/props/RoadVertexPreprocess.h"
#include "src/levels/props/ShowFirstProps.h"
#include "src/levels/props/ShowLastProps.h"
#include "src/levels/props/ShowMiddleProps.h"
#include "src/levels/props/VeskRandomProps.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TrackScene.h"

namespace mx::test {
namespace {

// Wakes small sets of prop components in a bare runtime and reads back which objects stay active
// and which data the renderers received. The fixture's helpers create the members of a group one
// after another and list their active flags in that order, which is the order the group rules
// count in. The banner and road tests wire their objects by hand and then step the runtime once
// before looking. The final test leaves the fixture aside and checks the same effects on a track
// built from a shipped bundle.
class TrackProps : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings s;
        s.logToConsole = false;
        rt = std::make_unique<engine::Runtime>(s);
        // The counter is static and outlives each runtime, so a value left by one test would shift
        // the banners of the next.
        VeskRandomProps::_bannerCounter = -1;
    }
    // Members wake one by one, so the rule is applied while the group is still growing, and the
    // result holds them in waking order. T needs a _group field. Calling it again with the same
    // group adds to that group as long as the earlier members live.
    template <class T>
    std::vector<engine::GameObject*> Members(int n, const std::string& group) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* go = engine::GameObject::Create(group + std::to_string(i));
            go->SetActive(false);  // the group is read when the member wakes
            go->AddComponent<T>()->_group = group;
            go->SetActive(true);
            out.push_back(go);
        }
        return out;
    }
    static std::vector<bool> Shown(const std::vector<engine::GameObject*>& members) {
        std::vector<bool> out;
        for (auto* m : members) out.push_back(m->activeSelf());
        return out;
    }
    std::unique_ptr<engine::Runtime> rt;
};

TEST_F(TrackProps, OnlyTheMiddleOfAGroupStaysShown) {
    EXPECT_EQ(Shown(Members<ShowMiddleProps>(5, "five")), (std::vector<bool>{false, false, true, false, false}));
    // The middle is the member at index n / 2: 5 / 2 gives 2, and 4 / 2 also gives 2, so an even
    // group keeps the later of its two central members.
    EXPECT_EQ(Shown(Members<ShowMiddleProps>(4, "four")), (std::vector<bool>{false, false, true, false}));
}

TEST_F(TrackProps, FirstAndLastRulesKeepToTheirOwnGroup) {
    const auto first = Members<ShowFirstProps>(3, "a");
    const auto other = Members<ShowFirstProps>(1, "b");
    EXPECT_EQ(Shown(first), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown(other), (std::vector<bool>{true}));

    auto last = Members<ShowLastProps>(1, "c");
    last[0]->SetActive(false);
    // The object's name plays no part in grouping: this one is called c1 but does not count in
    // group c, so it stays shown beside that group's last member.
    engine::GameObject* second = engine::GameObject::Create("c1");
    second->AddComponent<ShowLastProps>();  // woke before its group was set: a group of its own ("")
    const auto more = Members<ShowLastProps>(1, "c");
    EXPECT_FALSE(last[0]->activeSelf());
    EXPECT_TRUE(more[0]->activeSelf());  // the last keeps its state
    EXPECT_TRUE(second->activeSelf());
    // A destroyed member leaves its group: the next to wake counts without it.
    engine::Object::DestroyImmediate(more[0]);
    EXPECT_EQ(Members<ShowFirstProps>(1, "a").at(0)->activeSelf(), false);
}

TEST_F(TrackProps, BannerBoardsShowConsecutiveBannersFromTheSharedCounter) {
    auto board = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* props = go->AddComponent<VeskRandomProps>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* banner = engine::GameObject::Create(std::string(name) + std::to_string(i));
            banner->transform()->SetParent(go->transform());
            props->allBanners.emplace_back(banner);
        }
        return props;
    };
    VeskRandomProps* a = board("A");
    VeskRandomProps* b = board("B");
    // Set after both boards exist and before the step in which they choose. Each board moves the
    // counter on by one and takes it modulo its three banners: A gets 2 and shows its third, B
    // gets 3, which wraps to 0, and shows its first.
    VeskRandomProps::_bannerCounter = 1;  // as if the random start had drawn 1
    rt->Step();
    auto shown = [](VeskRandomProps* p) {
        std::vector<bool> out;
        for (const auto& banner : p->allBanners) out.push_back(banner.Get()->activeSelf());
        return out;
    };
    EXPECT_EQ(shown(a), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shown(b), (std::vector<bool>{true, false, false}));
    // Destroying one board is enough to reset the shared counter, even though the other is still
    // there.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(VeskRandomProps::_bannerCounter, -1);
}

TEST_F(TrackProps, TheRoadHandsEachChunkWithBothPartsItsOwnData) {
    engine::GameObject* road = engine::GameObject::Create("Road");
    // Kept inactive until the components are linked, the chunks parented and the data assigned, so
    // that nothing wakes on a half-built road.
    road->SetActive(false);
    auto* root = road->AddComponent<RoadVertexPreprocess>();
    auto* applying = road->AddComponent<AdditionRoadApplying>();
    applying->roadVertexPreprocess = root;
    std::vector<engine::GameObject*> chunks;
    for (const char* name : {"Chunk0", "NoFilter", "Chunk1", "Chunk2"}) {
        engine::GameObject* chunk = engine::GameObject::Create(name);
        chunk->transform()->SetParent(road->transform());
        chunk->AddComponent<engine::MeshRenderer>();
        if (std::string(name) != "NoFilter") chunk->AddComponent<engine::MeshFilter>();
        chunks.push_back(chunk);
    }
    const auto a = std::make_shared<engine::Mesh>(), b = std::make_shared<engine::Mesh>();
    applying->readyAdditionalData = {a, b};  // one chunk more than there is data for
    road->SetActive(true);
    rt->Step();
    // Every child counts as a chunk, but only those with both a renderer and a filter enter the
    // renderer list, and data is matched by position in that shorter list. Chunk0 takes a, Chunk1
    // takes b although it is the third child, and Chunk2 has none left. Matching by child index
    // would shift b onto NoFilter.
    EXPECT_EQ(root->roadChunks.size(), 4u);
    ASSERT_EQ(root->meshRenderers.size(), 3u);
    EXPECT_EQ(chunks[0]->GetComponent<engine::MeshRenderer>()->additionalVertexStreams(), a);
    EXPECT_EQ(chunks[1]->GetComponent<AdditionalRoadData>(), nullptr);
    EXPECT_EQ(chunks[2]->GetComponent<engine::MeshRenderer>()->additionalVertexStreams(), b);
    EXPECT_EQ(chunks[3]->GetComponent<engine::MeshRenderer>()->additionalVertexStreams(), nullptr);
}

// On a shipped track: its road chunks carry their data, and its flag, marshal and chequered-flag
// groups show the first, the middle and the last.
TEST(ShippedTrackProps, TheBuiltTracksRoadAndGroupsAreApplied) {
    TrackScene scene(FreshTestFolder("mx_props_") / "persistent");
    LevelBuilder* builder = scene.Build("mx_d1_l1", "bg_desert");
    ASSERT_NE(builder, nullptr);
    scene.runtime().Step();
    engine::Transform* road = builder->PlacedTrack()->transform()->Find("Road");
    ASSERT_NE(road, nullptr);
    ASSERT_GT(road->childCount(), 1);
    for (int i = 0; i < road->childCount(); ++i) {
        const auto data = road->GetChild(i)->GetComponent<engine::MeshRenderer>()->additionalVertexStreams();
        ASSERT_NE(data, nullptr) << i;
        // The extra stream holds one entry per vertex, so its count has to equal that of the
        // chunk's own mesh.
        EXPECT_EQ(data->vertexCount(),
                  road->GetChild(i)->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount());
    }
    std::map<std::string, std::vector<bool>> groups;
    // Flags are collected in placement order, so the vectors below depend on the order in which
    // the builder lists its props.
    for (const auto& prop : builder->PlacedProps()) groups[prop.Get()->name()].push_back(prop.Get()->activeSelf());
    EXPECT_EQ(groups["MarkerFlag(Clone)"], (std::vector<bool>{true, false}));
    EXPECT_EQ(groups["Marshal(Clone)"], (std::vector<bool>{false, true, false}));
    EXPECT_EQ(groups["ChequeredFlag(Clone)"], (std::vector<bool>{false, true}));
    // Hay bales show the contrast: with no group rule hiding any, both stay active.
    EXPECT_EQ(groups["HayBale(Clone)"], (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace mx::test
