#include "src/race/scoring/AllMXTricksManager.h"

#include <vector>

#include "engine/bundles/TextAsset.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

MX_JSON_RECORD(AllMXTricksManager::SimpleTierData, Name, Cost, CostCategory, Bought)
MX_JSON_RECORD(AllMXTricksManager::SimpleTrickData, Name, Cost, CostCategory, Bought, Score, FlowPoints,
               ExecutionPoints, StylePoints, DifficultyPoints, VarietyPoints, Category)

AllMXTricksManager* AllMXTricksManager::instance_ = nullptr;

AllMXTricksManager::TrickData AllMXTricksManager::SimpleTrickData::ToTrickData() const {
  TrickData d;
  d.Name = Name;
  d.Cost = Cost;
  d.CostCategory = CostCategory;
  d.Bought = Bought;
  d.Score = Score;
  d.FlowPoints = FlowPoints;
  d.ExecutionPoints = ExecutionPoints;
  d.StylePoints = StylePoints;
  d.DifficultyPoints = DifficultyPoints;
  d.VarietyPoints = VarietyPoints;
  d.Category = Category;
  return d;
}

AllMXTricksManager* AllMXTricksManager::Instance() {
  if (instance_ != nullptr) return instance_;
  return engine::Object::FindObjectOfType<AllMXTricksManager>();
}

namespace {

// Stored bought flags win over the text's own.
template <class Simple>
void ApplyStoredBought(std::vector<Simple>& records, std::string (*key)(std::string_view)) {
  for (auto& r : records) {
    const std::string k = key(r.Name);
    if (PrefsHelper::HasKey(k)) r.Bought = PrefsHelper::GetInt(k);
  }
}

}  // namespace

std::optional<std::vector<AllMXTricksManager::TrickData>> AllMXTricksManager::LoadTricks(std::string_view json) {
  auto simple = engine::json::JsonText::FromJson<std::vector<SimpleTrickData>>(json);
  if (!simple) return std::nullopt;
  ApplyStoredBought(*simple, &PrefsKeys::GetTrickBought);
  std::vector<TrickData> out;
  out.reserve(simple->size());
  for (const auto& s : *simple) out.push_back(s.ToTrickData());
  return out;
}

std::optional<std::vector<AllMXTricksManager::TierData>> AllMXTricksManager::LoadTiers(std::string_view json) {
  auto simple = engine::json::JsonText::FromJson<std::vector<SimpleTierData>>(json);
  if (!simple) return std::nullopt;
  ApplyStoredBought(*simple, &PrefsKeys::GetTierBought);
  std::vector<TierData> out;
  out.reserve(simple->size());
  for (const auto& s : *simple) out.push_back(s.ToTierData());
  return out;
}

void AllMXTricksManager::Awake() {
  instance_ = this;
  if (IsLoadJSON && TricksDataJsonLink) {
    if (auto tricks = LoadTricks(TricksDataJsonLink->text())) _tricks = std::move(*tricks);
  }
  if (IsLoadJSON && TierDataJsonLink) {
    if (auto tiers = LoadTiers(TierDataJsonLink->text())) _tiers = std::move(*tiers);
  }
}

void AllMXTricksManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

int AllMXTricksManager::Current360TrickIndex() {
  if (_current360TrickIndex < 0) {
    _current360TrickIndex = GetTrickIndexByCategory(PrefsHelper::GetInt(Current360Key, 0), Rotate360Category);
  }
  return _current360TrickIndex;
}

int AllMXTricksManager::GetTrickIndexByCategory(int index, int category) const {
  if (index < 0) return -1;
  int seen = 0;
  for (std::size_t i = 0; i < _tricks.size(); ++i) {
    if (_tricks[i].Category != category) continue;
    if (seen == index) return static_cast<int>(i);
    ++seen;
  }
  return -1;
}

int AllMXTricksManager::GetTrickIndexByName(std::string_view trick) const {
  for (std::size_t i = 0; i < _tricks.size(); ++i) {
    if (_tricks[i].Name == trick) return static_cast<int>(i);
  }
  return -1;
}

int AllMXTricksManager::GetTierByName(std::string_view trick) const {
  int position = 0;
  for (const auto& t : _tricks) {
    if (t.Category != AnimationCategory) continue;
    if (t.Name == trick) return position / TRICKS_IN_TIER;
    ++position;
  }
  return -1;
}

bool AllMXTricksManager::CheckAnimatedTrick(int index) const {
  const bool is360 = index >= Trick360Number;
  if (index < 0) return false;
  std::vector<const TrickData*> animated;
  for (const auto& t : _tricks) {
    if (t.Category == AnimationCategory) animated.push_back(&t);
  }
  const std::size_t tier = static_cast<std::size_t>(index / TRICKS_IN_TIER);
  if (tier >= _tiers.size() || !_tiers[tier].IsBought() || static_cast<std::size_t>(index) >= animated.size()) {
    return is360;
  }
  const TrickData& entry = *animated[static_cast<std::size_t>(index)];
  if (entry.IsBought() && entry.Name != "-") return true;
  return is360;
}

int AllMXTricksManager::GetFirstNotPurchasedIndex() const {
  for (std::size_t i = 0; i < _tiers.size(); ++i) {
    if (!_tiers[i].IsBought()) return static_cast<int>(i);
  }
  return -1;
}

bool AllMXTricksManager::CheckTier(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _tiers.size() && _tiers[static_cast<std::size_t>(index)].IsBought();
}

bool AllMXTricksManager::CheckTrick(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _tricks.size() &&
         _tricks[static_cast<std::size_t>(index)].IsBought();
}

}  // namespace mx
