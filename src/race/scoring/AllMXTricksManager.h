#pragma once
// The scene's trick and tier catalogue: every name the scoring knows with its points and bought
// state, and the tiers that group the animated air tricks by eight. Read from two JSON text assets
// when the component wakes; bought flags are taken from the stored "<name>_Bought" preferences.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class TextAsset;
}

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

  // Bought state of an item bought with coins (CostCategory other than 1) or gems (1).
  struct TierData {
    std::string Name;
    int Cost = 0;
    int CostCategory = 0;
    int Bought = 0;
    bool IsBought() const { return Bought == 1; }
  };

  struct TrickData : TierData {
    int Score = 0;
    int FlowPoints = 0;
    int ExecutionPoints = 0;
    int StylePoints = 0;
    int DifficultyPoints = 0;
    int VarietyPoints = 0;
    int Category = 0;
  };

  // The plain records of the catalogue texts; their conversion copies every field.
  struct SimpleTierData {
    std::string Name;
    int Cost = 0;
    int CostCategory = 0;
    int Bought = 0;
    TierData ToTierData() const { return TierData{Name, Cost, CostCategory, Bought}; }
  };
  struct SimpleTrickData : SimpleTierData {
    int Score = 0;
    int FlowPoints = 0;
    int ExecutionPoints = 0;
    int StylePoints = 0;
    int DifficultyPoints = 0;
    int VarietyPoints = 0;
    int Category = 0;
    TrickData ToTrickData() const;
  };

  // The registered catalogue, else the first one found in the scene; null when there is none.
  static AllMXTricksManager* Instance();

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

  // Decode a catalogue text (a JSON array of records); each record's Bought is replaced by the
  // stored preference of its item when one exists. Text that cannot be decoded yields nothing.
  static std::optional<std::vector<TrickData>> LoadTricks(std::string_view json);
  static std::optional<std::vector<TierData>> LoadTiers(std::string_view json);

  void Awake() override;
  void OnDestroy() override;

 private:
  static AllMXTricksManager* instance_;
};

}  // namespace mx
