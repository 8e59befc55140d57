#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/account/protocol/CurrencyGetResponseDTO.h"
#include "src/account/protocol/DivisionTrophies.h"
#include "src/account/protocol/OnlyCurrencyInResponseDTO.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/account/profile/ILoginSync.h"

namespace mx {

// The login sync. After every successful authorization (and once more after each menu reload that a
// pass with differences asked for) it waits until the menu's customization, currency, garage and level
// objects are ready, reconciles the local preferences, bought items, currencies, trophies and profile
// fields with the game service's profile and currency replies, uploads what the service lacks, and
// then completes the authorization or asks for a menu reload so the scene is rebuilt from the merged
// values. Bought items merge as a union, profile preferences keep the local values, balances and
// trophies take the service's.
//
// No step waits for ever on the service: a failed or unreadable reply is logged and the sync goes on
// with what it has, and the third pass completes even when the service still differs (a value that
// never compares equal would otherwise reload the menu for ever). A sync started while another runs
// replaces it. Main thread only.
class LoginSync : public ILoginSync, public ICurrencyMerge {
public:
    // Longest wait for the upload replies of one pass, in game seconds, before going on without them.
    static constexpr float kUploadWaitLimit = 30.0f;
    // Stored key: the id of a new profile whose first uploads (statistics, currency record, profile
    // fields) are not all confirmed yet. While it names the profile, every sync treats it as new again,
    // although the service, which cleared its own mark at the first upload, says otherwise.
    static constexpr const char* kNewProfilePendingKey = "NewProfileUploadsPending";

    engine::Routine SyncProfile(engine::Ref<ProfileManager> manager) override;

    // The service's balances are taken, a capacity above 0 is taken, the trophies go to the currency
    // controller; hasChanged is raised where a merged value needs a menu rebuild.
    void SyncAllCurrencies(bool& hasChanged, const OnlyCurrencyInResponseDTO& currency,
                           const std::vector<DivisionTrophies>& trophies) override;
    // Posts the local capacities the service holds none of, then runs the callback (at once when the
    // service has both).
    static void CheckCurrencyCapacity(const OnlyCurrencyInResponseDTO& server, std::function<void()> callback);

    // Every menu object the sync reads is there and initialized; `missing` names the first that is not.
    static bool MenuReady(const char*& missing);

private:
    struct Pass;
    // A pass that a newer one has replaced (a second authorization while one syncs) stops at its next
    // step, so only the latest pass completes the authorization or asks for a reload.
    static bool Superseded(const Pass& pass);
    static inline int _latestPass = 0;
    static void OnPreferencesPosted(const std::shared_ptr<Pass>& pass);
    static void OnCurrencies(const std::shared_ptr<Pass>& pass, const std::optional<CurrencyGetResponseDTO>& reply);
    static void ReadProfileAgain(const std::shared_ptr<Pass>& pass);
    static void Finish(const std::shared_ptr<Pass>& pass, const std::string& text);
};

}  // namespace mx
