#pragma once
// The scene's trick and tier catalogue: every name the scoring knows with its points and bought
// state, and the tiers that group the animated air tricks by eight. Read from two JSON text assets
// when the component wakes; bought flags are taken from the stored "<name>_Bought" preferences.
// Entries and tiers are the economy's bought records, so the trick shop and the profile sync read
// and set them like every other bought item.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/json/JsonRecord.h"
#include "src/account/economy/BoughtData.h"
#include "src/account/economy/SimpleBoughtData.h"

namespace engine {
class GameObject;
class TextAsset;
}  // namespace engine

namespace mx {

class AllMXTricksManager : public engine::MonoBehaviour {
public:
    static constexpr int AnimationCategory = 4;
    static constexpr int ScrubCategory = 5;
    static constexpr int WhipCategory = 6;
    static constexpr int Rotate360Category = 7;
    static constexpr int TRICKS_IN_TIER = 8;
    static constexpr int Trick360Number = 64;

    static constexpr const char* CurrentScrubKey = "CurrentScrub";
    static constexpr const char* CurrentWhipKey = "CurrentWhip";
    static constexpr const char* Current360Key = "Current360";

    // A catalogue tier: its price and whether the player owns it.
    struct TierData : BoughtNamespace::BoughtData {};

    // A catalogue entry: price, owned state, score, the five judging criteria and its category.
    struct TrickData : BoughtNamespace::BoughtData {
        int Score = 0;
        int FlowPoints = 0;
        int ExecutionPoints = 0;
        int StylePoints = 0;
        int DifficultyPoints = 0;
        int VarietyPoints = 0;
        int Category = 0;
    };

    // The plain records of the catalogue texts; their conversion copies every field.
    struct SimpleTierData : BoughtNamespace::SimpleBoughtData {
        std::unique_ptr<BoughtNamespace::BoughtData> ToObscured() const override;
    };
    struct SimpleTrickData : BoughtNamespace::SimpleBoughtData {
        int Score = 0;
        int FlowPoints = 0;
        int ExecutionPoints = 0;
        int StylePoints = 0;
        int DifficultyPoints = 0;
        int VarietyPoints = 0;
        int Category = 0;
        void Read(const nlohmann::json& record) override;
        std::unique_ptr<BoughtNamespace::BoughtData> ToObscured() const override;
    };

    // The registered catalogue, else the first one found in the scene; null when there is none.
    static AllMXTricksManager* Instance();

    // The shipped catalogue ("Tricks/TricksData", "Tricks/TiersData") added to `host`, which must be
    // inactive: it reads its texts when the host wakes. Every scene that sells, syncs or rides tricks
    // carries one: the menu and the track and tutorial scenes.
    static AllMXTricksManager* AddShipped(engine::GameObject& host);
    // A scene object of its own carrying the shipped catalogue, awake.
    static AllMXTricksManager* BuildShipped();

    bool IsLoadJSON = true;
    std::shared_ptr<engine::TextAsset> TricksDataJsonLink;
    std::vector<TrickData> _tricks;
    std::shared_ptr<engine::TextAsset> TierDataJsonLink;
    std::vector<TierData> _tiers;
    int _current360TrickIndex = -1;

    const std::vector<TrickData>& Tricks() const { return _tricks; }
    const std::vector<TierData>& Tiers() const { return _tiers; }

    int Current360TrickIndex();
    int GetTrickIndexByCategory(int index, int category) const;
    int GetTrickIndexByName(std::string_view trick) const;
    int GetTierByName(std::string_view trick) const;
    bool CheckAnimatedTrick(int index) const;
    int GetFirstNotPurchasedIndex() const;
    bool CheckTier(int index) const;
    bool CheckTrick(int index) const;

    // Purchases and the profile sync's unlocks: false when no entry has the name or it is owned
    // already; otherwise it becomes owned, 1 is stored under its "<name>_Bought" key, the key joins
    // the profile's bought set, and the answer is true.
    bool SetTierBought(std::string_view name);
    bool SetTrickBought(std::string_view name);

    // Decode a catalogue text (a JSON array of records); each record's Bought is replaced by the
    // stored preference of its item when one exists. Text that cannot be decoded yields nothing
    // (logged), so the caller keeps what it had.
    static std::optional<std::vector<TrickData>> LoadTricks(std::string_view json);
    static std::optional<std::vector<TierData>> LoadTiers(std::string_view json);

    void Awake() override;
    void OnDestroy() override;

private:
    static AllMXTricksManager* instance_;
};

// The JSON form of catalogue records, keys the member names in declaration order (what the
// catalogue texts hold, and what our tools write when they build a trick list).
MX_JSON_RECORD(AllMXTricksManager::TierData, Name, Cost, CostCategory, Bought)
MX_JSON_RECORD(AllMXTricksManager::TrickData, Name, Cost, CostCategory, Bought, Score, FlowPoints, ExecutionPoints,
               StylePoints, DifficultyPoints, VarietyPoints, Category)

}  // namespace mx
