/*
 * Reads the common fields of a bought-state record from JSON and copies them into a BoughtData.
 */
#include "src/account/economy/SimpleBoughtData.h"

#include <nlohmann/json.hpp>

#include "src/frame/Helper.h"

namespace BoughtNamespace {

void SimpleBoughtData::Read(const nlohmann::json& record) {
    if (!record.is_object()) return;
    if (auto it = record.find("Name"); it != record.end() && it->is_string()) Name = it->get<std::string>();
    auto readInt = [&](const char* key, int& field) {
        // A missing key leaves the field as it was, so reading into a used object keeps the old
        // value.
        if (auto it = record.find(key); it != record.end()) field = mx::Helper::ExtIntParse(*it);
    };
    readInt("Cost", Cost);
    readInt("CostCategory", CostCategory);
    readInt("Bought", Bought);
}

void SimpleBoughtData::CopyTo(BoughtData& data) const {
    data.Name = Name;
    data.Cost = Cost;
    data.CostCategory = CostCategory;
    data.Bought = Bought;
}

}  // namespace BoughtNamespace
