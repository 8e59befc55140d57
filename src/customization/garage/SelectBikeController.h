#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/customization/garage/BikeItem.h"

namespace mx {

class IGaragePanel;

// The garage's bike list: which bike is shown, which are bought (in list order, for coins or gems),
// and which one is applied ("AppliedBike", the bike the player rides). Main thread only.
class SelectBikeController : public engine::MonoBehaviour {
public:
    std::vector<BikeItem> Bikes;
    std::string LatestAppliedBikeId;
    engine::Event<const std::string&> OnSelectBike;
    engine::Event<const std::string&> OnApplySelectedBike;
    // The garage panel (a component implementing IGaragePanel); none outside the menu.
    engine::Ref<engine::MonoBehaviour> PanelRef;
    IGaragePanel* Panel() const;

    // "AppliedBike" (the override table's for a ghost), the first bike when absent.
    static std::string GetAppliedPref(bool isGhost);
    static std::string GetBikeBoughtKey(const std::string& bikeId);
    // The scene's garage list, or null.
    static SelectBikeController* Find();

    // Takes prices and flags from the catalogue, then sets up. Nothing before the catalogue and the
    // bundle list are in.
    void Sync();
    void Setup();
    void EnableLatestAppliedBike();
    void UpdateBikesBoughtInfo();

    void SelectBike(int index);
    void ApplySelectedBike();
    // Bikes are sold in list order: one can be bought once the one before it is.
    bool CanBuy(int index) const;
    // False when the bike is bought already, out of order, or the currency refuses (then nothing
    // changes).
    bool BuyBike(int index, bool isFree);
    void UnlockTheBike(BikeItem& bike);
    void SetBought(BikeItem& bike);
    int GetBought(const BikeItem& bike) const;
    bool CheckBikeBoughtOrNot(int index, bool fromPrefs) const;
    void SetApplyedBike(const std::string& id);

    std::string GetSelectedId() const;
    int GetSelectedIndex() const;
    int GetFirstNotPurchasedIndex() const;
    std::vector<std::string> GetBoughtedKeys() const;

    void Start() override;

private:
    void ShowOnly(int index);
};

}  // namespace mx
