/*
 * Loads the trick and tier lists on waking, registers the component as the shared instance and
 * answers lookups by scanning those lists in order. Two kinds of index are in use: a position in
 * the whole trick list, which CheckTrick takes and the name and category lookups return, and a
 * position among the AnimationCategory entries alone, which CheckAnimatedTrick takes and which,
 * divided by TRICKS_IN_TIER, gives the tier. A purchase goes through MarkBought, which updates the
 * list, the stored preference and the profile's queue together.
 */
#include "src/race/scoring/AllMXTricksManager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/account/economy/BoughtCommands.h"
#include "src/frame/AllServices.h"
#include "src/frame/Helper.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

AllMXTricksManager* AllMXTricksManager::instance_ = nullptr;

std::unique_ptr<BoughtNamespace::BoughtData> AllMXTricksManager::SimpleTierData::ToObscured() const {
    auto d = std::make_unique<TierData>();
    CopyTo(*d);
    return d;
}

void AllMXTricksManager::SimpleTrickData::Read(const nlohmann::json& record) {
    SimpleBoughtData::Read(record);
    // Anything but an object leaves this struct's fields at their defaults, and so does a missing
    // key for its own field.
    if (!record.is_object()) return;
    auto readInt = [&](const char* key, int& field) {
        if (auto it = record.find(key); it != record.end()) field = Helper::ExtIntParse(*it);
    };
    readInt("Score", Score);
    readInt("FlowPoints", FlowPoints);
    readInt("ExecutionPoints", ExecutionPoints);
    readInt("StylePoints", StylePoints);
    readInt("DifficultyPoints", DifficultyPoints);
    readInt("VarietyPoints", VarietyPoints);
    readInt("Category", Category);
}

std::unique_ptr<BoughtNamespace::BoughtData> AllMXTricksManager::SimpleTrickData::ToObscured() const {
    auto d = std::make_unique<TrickData>();
    CopyTo(*d);
    d->Score = Score;
    d->FlowPoints = FlowPoints;
    d->ExecutionPoints = ExecutionPoints;
    d->StylePoints = StylePoints;
    d->DifficultyPoints = DifficultyPoints;
    d->VarietyPoints = VarietyPoints;
    d->Category = Category;
    return d;
}

AllMXTricksManager* AllMXTricksManager::Instance() {
    if (instance_ != nullptr) return instance_;
    // The component found is not stored, so until one has woken each call searches the scene
    // again.
    return engine::Object::FindObjectOfType<AllMXTricksManager>();
}

AllMXTricksManager* AllMXTricksManager::AddShipped(engine::GameObject& host) {
    auto* catalogue = host.AddComponent<AllMXTricksManager>();
    catalogue->TricksDataJsonLink = engine::Resources::Load<engine::TextAsset>("Tricks/TricksData");
    catalogue->TierDataJsonLink = engine::Resources::Load<engine::TextAsset>("Tricks/TiersData");
    return catalogue;
}

AllMXTricksManager* AllMXTricksManager::BuildShipped() {
    engine::GameObject* host = engine::GameObject::Create("AllMXTricksManager");
    // Inactive while the component is added, so that Awake runs only at the second SetActive, when
    // both text links are set.
    host->SetActive(false);
    AllMXTricksManager* catalogue = AddShipped(*host);
    host->SetActive(true);
    return catalogue;
}

namespace {

// The economy's loader answers an empty list for a text it cannot decode; the catalogue must tell
// that apart from an empty catalogue, since a broken text keeps the list the scene set.
template <class T, class TJson>
std::optional<std::vector<T>> LoadCatalogue(std::string_view text, std::string (*key)(std::string_view)) {
    // The last argument turns parse exceptions off; broken text gives a discarded value instead.
    const nlohmann::json list = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        engine::Debug::LogError("Trick catalogue text does not decode as a list; the scene's list stays");
        return std::nullopt;
    }
    // Decodes the text a second time, now into the economy's records, which are then copied out by
    // value.
    auto records = BoughtNamespace::BoughtCommands::LoadBoughtData<T, TJson>(
        text, [key](const std::string& name) { return key(name); });
    std::vector<T> out;
    out.reserve(records.size());
    for (const auto& r : records) out.push_back(*r);
    return out;
}

// Marks the first item of that name owned and queues its key for the profile's upload.
template <class T>
bool MarkBought(std::vector<T>& items, std::string_view name, std::string (*key)(std::string_view)) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.Name == name; });
    // Only the first entry of the name is looked at: when it is owned the answer is false, even if
    // a later duplicate is not.
    if (it == items.end() || it->IsBought()) return false;
    it->Bought = 1;
    const std::string storedKey = key(name);
    PrefsHelper::SetInt(storedKey, 1);
    if (auto* profile = AllServices::Container().Single<IProfilePrefsSync>()) {
        profile->UpdateBoughtPrefs(storedKey);
    } else {
        engine::Debug::LogWarning("No profile to queue the bought item " + storedKey + " for upload");
    }
    return true;
}

}  // namespace

std::optional<std::vector<AllMXTricksManager::TrickData>> AllMXTricksManager::LoadTricks(std::string_view json) {
    return LoadCatalogue<TrickData, SimpleTrickData>(json, &PrefsKeys::GetTrickBought);
}

std::optional<std::vector<AllMXTricksManager::TierData>> AllMXTricksManager::LoadTiers(std::string_view json) {
    return LoadCatalogue<TierData, SimpleTierData>(json, &PrefsKeys::GetTierBought);
}

bool AllMXTricksManager::SetTierBought(std::string_view name) {
    return MarkBought(_tiers, name, &PrefsKeys::GetTierBought);
}

bool AllMXTricksManager::SetTrickBought(std::string_view name) {
    return MarkBought(_tricks, name, &PrefsKeys::GetTrickBought);
}

void AllMXTricksManager::Awake() {
    instance_ = this;
    if (IsLoadJSON && TricksDataJsonLink) {
        // An empty JSON array is a valid catalogue and empties the list; only a nullopt leaves the
        // scene's list in place. Tricks and tiers succeed or fail independently.
        if (auto tricks = LoadTricks(TricksDataJsonLink->text())) _tricks = std::move(*tricks);
    }
    if (IsLoadJSON && TierDataJsonLink) {
        if (auto tiers = LoadTiers(TierDataJsonLink->text())) _tiers = std::move(*tiers);
    }
}

void AllMXTricksManager::OnDestroy() {
    // A newer catalogue may have registered itself since, and destroying an older one must not
    // unregister it.
    if (instance_ == this) instance_ = nullptr;
}

int AllMXTricksManager::Current360TrickIndex() {
    // A hit is cached, so a later change of the stored choice is not seen while the index stays
    // set; a miss leaves -1 and is looked up again on the next call.
    if (_current360TrickIndex < 0) {
        _current360TrickIndex = GetTrickIndexByCategory(PrefsHelper::GetInt(Current360Key, 0), Rotate360Category);
    }
    return _current360TrickIndex;
}

// The index counts within the category, the result within the whole list: for categories 4, 7, 4,
// 7, index 1 of category 7 gives 3.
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

// Only animated entries are counted: the tenth has position 9, and 9 / 8 puts it in tier 1. Names
// of other categories and unknown names give -1.
int AllMXTricksManager::GetTierByName(std::string_view trick) const {
    int position = 0;
    for (const auto& t : _tricks) {
        if (t.Category != AnimationCategory) continue;
        if (t.Name == trick) return position / TRICKS_IN_TIER;
        ++position;
    }
    return -1;
}

// The index counts animated entries only. Index 10 needs tier 1 owned, and the eleventh animated
// entry owned and not named "-". From Trick360Number (64) up a failed check still answers true, so
// such an index passes regardless.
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

// The answer is -1 when every tier is owned and also when there are no tiers.
int AllMXTricksManager::GetFirstNotPurchasedIndex() const {
    for (std::size_t i = 0; i < _tiers.size(); ++i) {
        if (!_tiers[i].IsBought()) return static_cast<int>(i);
    }
    return -1;
}

bool AllMXTricksManager::CheckTier(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _tiers.size() &&
           _tiers[static_cast<std::size_t>(index)].IsBought();
}

bool AllMXTricksManager::CheckTrick(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _tricks.size() &&
           _tricks[static_cast<std::size_t>(index)].IsBought();
}

}  // namespace mx
