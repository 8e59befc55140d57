/*
 * Builds preference keys by gluing a name to a fixed suffix, and looks up pack amounts in fixed
 * tables. The pack getters each hand their own table and a label to PackAt, which does the range
 * check and the logging. The count functions report the size of those same tables, so an index
 * from 0 up to the count minus one is in range.
 */
#include "src/frame/PrefsKeys.h"

#include <array>
#include <span>

#include "engine/core/Debug.h"

namespace mx {

namespace {

// The position in a table is the index callers pass, so inserting or reordering amounts changes
// what an existing index yields: GetCoinPack(2) gives 11000. The lengths are written out, and a
// list shorter than its length would be filled up with zeros.
constexpr std::array<int, 10> kCoinPacks{200, 5000, 11000, 18000, 31000, 52000, 100000, 225000, 500000, 2000000};
constexpr std::array<int, 10> kGemPacks{10, 50, 110, 180, 310, 520, 1000, 2250, 5000, 20000};
constexpr std::array<int, 2> kFuelPacks{50, 100};
constexpr std::array<int, 2> kEnergyPacks{50, 100};
constexpr std::array<int, 4> kFuelCapacityPacks{20, 50, 110, 240};
constexpr std::array<int, 3> kEnergyCapacityPacks{20, 50, 110};

int PackAt(std::span<const int> table, int index, const char* tableName) {
    // For the two fuel packs, indexes 0 and 1 pass, while 2 and -1 are logged and give 0.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        engine::Debug::LogError(std::string("PrefsKeys: pack index ") + std::to_string(index) + " is outside the " +
                                tableName + " table");
        return 0;
    }
    return table[static_cast<std::size_t>(index)];
}

// Adds no separator; the underscore in a key comes from the suffix passed in.
std::string Join(std::string_view a, std::string_view b) {
    std::string key;
    key.reserve(a.size() + b.size());
    key.append(a);
    key.append(b);
    return key;
}

}  // namespace

std::string PrefsKeys::Currency(std::string_view coinName) {
    // CoinPrefix goes after the name: "Gold" gives "Gold_Coin".
    return Join(coinName, CoinPrefix);
}

std::optional<std::string> PrefsKeys::BestScoreByCore(std::string_view core) {
    // The match is exact and case-sensitive.
    if (core == "CoreMX") return std::string(BestScoreMX);
    return std::nullopt;
}

std::string PrefsKeys::GetTrickBought(std::string_view name) {
    return Join(name, BoughtPrefix);
}
std::string PrefsKeys::GetTierBought(std::string_view name) {
    return Join(name, BoughtPrefix);
}
std::string PrefsKeys::GetMxFmxBikeDetails(std::string_view bikeId) {
    return Join(bikeId, "_MxFmxDetails");
}

int PrefsKeys::GetCoinPack(int index) {
    return PackAt(kCoinPacks, index, "coin pack");
}
int PrefsKeys::GetGemPack(int index) {
    return PackAt(kGemPacks, index, "gem pack");
}
int PrefsKeys::GetFuelPack(int index) {
    return PackAt(kFuelPacks, index, "fuel pack");
}
int PrefsKeys::GetEnergyPack(int index) {
    return PackAt(kEnergyPacks, index, "energy pack");
}
int PrefsKeys::GetFuelCapacityPack(int index) {
    return PackAt(kFuelCapacityPacks, index, "fuel capacity pack");
}
int PrefsKeys::GetEnergyCapacityPack(int index) {
    return PackAt(kEnergyCapacityPacks, index, "energy capacity pack");
}

int PrefsKeys::CoinPackCount() {
    return static_cast<int>(kCoinPacks.size());
}
int PrefsKeys::GemPackCount() {
    return static_cast<int>(kGemPacks.size());
}
int PrefsKeys::FuelPackCount() {
    return static_cast<int>(kFuelPacks.size());
}
int PrefsKeys::EnergyPackCount() {
    return static_cast<int>(kEnergyPacks.size());
}
int PrefsKeys::FuelCapacityPackCount() {
    return static_cast<int>(kFuelCapacityPacks.size());
}
int PrefsKeys::EnergyCapacityPackCount() {
    return static_cast<int>(kEnergyCapacityPacks.size());
}

}  // namespace mx
