#pragma once
// Price and owned state of a trick, trick tier or customization style.
#include <string>

namespace BoughtNamespace {

class BoughtData {
public:
    virtual ~BoughtData() = default;
    std::string Name;
    int Cost = 0;
    int CostCategory = 0;  // 1 paid with gems, any other value paid with coins
    int Bought = 0;        // 1 owned

    bool IsBought() const { return Bought == 1; }
};

}  // namespace BoughtNamespace
