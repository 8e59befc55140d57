#pragma once
// The JSON form of a bought-state record; each item kind reads its own extra keys and builds its
// BoughtData.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/account/economy/BoughtData.h"

namespace BoughtNamespace {

class SimpleBoughtData {
public:
    virtual ~SimpleBoughtData() = default;
    std::string Name;
    int Cost = 0;
    int CostCategory = 0;
    int Bought = 0;

    // Reads "Name", "Cost", "CostCategory" and "Bought"; kinds add their own keys. Never throws.
    virtual void Read(const nlohmann::json& record);
    virtual std::unique_ptr<BoughtData> ToObscured() const = 0;

protected:
    void CopyTo(BoughtData& data) const;
};

}  // namespace BoughtNamespace
