/*
 * Brings the local profile, preferences and balances in line with the game service after a login.
 * SyncProfile waits for the menu, applies the profile already received, sends the first uploads
 * and posts the preferences; from there reply callbacks carry on through the currencies and a
 * second profile read to Finish. A shared Pass travels along that chain, and each start raises
 * _latestPass, so an older pass stops at its next check. Finish either asks for another pass or
 * marks the sync as ended.
 */
#include "src/account/sync/LoginSync.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Waits.h"
#include "src/account/CloudMessagesService.h"
#include "src/account/protocol/ProfileResponse.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/ProfileCurrencyUploads.h"
#include "src/account/customization/CustomizationServices.h"
#include "src/account/profile/ILevelMenus.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/QuorExt.h"

namespace mx {

// What one pass carries from the routine into the reply callbacks.
struct LoginSync::Pass {
    // Looked up again with Get() after each wait or reply, because the manager can be gone by
    // then.
    engine::Ref<ProfileManager> manager;
    // Filled through a reference by the currency merge and read in Finish.
    bool hasChange = false;
    // The manager's pass count, compared with kMaxSyncPasses to stop repeating.
    int number = 1;
    // The value of _latestPass when this pass began; a different value there means a newer pass
    // has started.
    int generation = 0;
};

namespace {

// How often the readiness wait names what it is still waiting for, in game seconds.
constexpr float kReadinessReport = 10.0f;

// Keeps the first entry of each key in the original order. For the keys a, b, a it returns the
// first a and b, and logs the warning twice, once for each entry of a.
std::vector<Preference> FirstOfEachKey(const std::vector<Preference>& list) {
    std::vector<Preference> reduced;
    std::map<std::string, int> counts;
    for (const auto& p : list) ++counts[p.key];
    for (const auto& p : list) {
        if (counts[p.key] > 1) engine::Debug::LogWarning("Duplicates On Response: " + p.key);
    }
    std::map<std::string, bool> seen;
    for (const auto& p : list)
        if (seen.emplace(p.key, true).second) reduced.push_back(p);
    return reduced;
}

}  // namespace

// Has to be asked after every wait or reply, before touching shared state; otherwise two passes
// would write over each other's results.
bool LoginSync::Superseded(const Pass& pass) {
    if (pass.generation == _latestPass) return false;
    engine::Debug::LogWarning(engine::Str("Login sync: pass ", pass.number, " gave way to a newer sync"));
    return true;
}

// Checks the parts in a fixed order and names the first one not ready in missing, which is left as
// it was when the result is true. Absent customizators and null controllers are skipped, but an
// absent currency controller, bike selector or level menu counts as not ready.
bool LoginSync::MenuReady(const char*& missing) {
    if (IAllCustomizators* all = CustomizationServices::AllCustomizators()) {
        for (ICustomiztionController* controller : all->GetCustomizers()) {
            if (controller != nullptr && !controller->IsInitialize()) {
                missing = "a customization controller";
                return false;
            }
        }
    }
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr || !currencies->IsInitialize()) {
        missing = "the currency controller";
        return false;
    }
    IBikeSelectorServerAdapter* bikes = CustomizationServices::BikeSelectorServerAdapter();
    if (bikes == nullptr || !bikes->IsInitialize()) {
        missing = "the bike selector";
        return false;
    }
    ILevelMenus* levels = AllServices::Container().Single<ILevelMenus>();
    if (levels == nullptr || !levels->IsInitialize()) {
        missing = "the level menus";
        return false;
    }
    return true;
}

engine::Routine LoginSync::SyncProfile(engine::Ref<ProfileManager> managerRef) {
    ProfileManager* manager = managerRef.Get();
    if (manager == nullptr) co_return;
    auto pass = std::make_shared<Pass>();
    pass->manager = managerRef;
    pass->number = manager->SyncPass();
    // Raised only once the manager is known to exist, so a call without one does not push out a
    // running pass.
    pass->generation = ++_latestPass;
    manager->IsCustomizersUpdated = false;
    engine::Debug::Log(engine::Str("Login sync: pass ", pass->number, " started"));

    const char* missing = "";
    float waited = 0.0f;
    float reported = 0.0f;
    while (!MenuReady(missing)) {
        // Read before the suspension, since the manager may no longer exist when the routine
        // resumes.
        const float wait = manager->_wait;
        co_await engine::WaitForSeconds(wait);
        manager = managerRef.Get();
        if (manager == nullptr || Superseded(*pass)) co_return;
        waited += wait;
        // Measured from the last report, so with a _wait of 0.5 the warnings come at 10, 20 and 30
        // seconds. The loop has no limit of its own: it ends when the menu is ready, the manager
        // is gone or a newer pass starts.
        if (waited - reported >= kReadinessReport) {
            reported = waited;
            engine::Debug::LogWarning(std::string("Login sync: still waiting for ") + missing);
        }
    }

    engine::Debug::Log("Login sync: the menu is ready");
    manager->IsCustomizersUpdated = true;
    manager->SetupBoughtPrefs();
    manager->SetupProfilePrefs();

    std::optional<ProfileResponse> response = manager->LatestProfileResponse();
    if (response && response->profile) {
        engine::Debug::Log("Sync prefs from server");
        // Changes only the local copy of the response; ProfileUpdated below passes the reduced
        // list on to the manager.
        response->profile->preferences = FirstOfEachKey(response->profile->preferences);
        manager->ProfileUpdated(*response);
        // Both stores get the same full table, built after the duplicates are removed.
        const PreferenceTable table = ProfilePreferences::ToTable(response->profile->preferences);
        manager->_profilePrefs.SyncUploaded(table);
        manager->_boughtPrefs.SyncUploaded(table);
    }
    // The service stops calling a profile new as soon as the first of the new-profile uploads lands; a
    // run that ended before all of them were answered left its mark, and the step is made again.
    const int profileId = response && response->profile ? response->profile->id : 0;
    // The mark holds the profile id, so a mark of 42 repeats the step for profile 42 but not for
    // 43. An id of 0 is ruled out first, because 0 is also what GetInt gives when there is no
    // mark.
    const bool repeatNew =
        !(response && response->isNew) && profileId != 0 && PrefsHelper::GetInt(kNewProfilePendingKey, 0) == profileId;
    const bool isNew = (response && response->isNew) || repeatNew;
    engine::Debug::Log(isNew ? "Login sync: a new profile" : "Login sync: a returning player");
    if (repeatNew) engine::Debug::LogWarning("Login sync: the new profile's first uploads were cut short; made again");
    if (!isNew && response && response->profile && !response->profile->players.empty()) {
        std::optional<std::string> inst;
        if (const auto& auth = manager->LatestAuthResponse(); auth && auth->user) inst = auth->user->instagramLink;
        manager->EditNicknames(response->profile->players.front().nickname, inst, false);
    }

    // Kept in a local because the manager's flag is cleared at once, while the preferences upload
    // at the end still needs the old value.
    const bool isFirstAuth = manager->IsFirstAuth();
    if (isFirstAuth) manager->set_IsFirstAuth(false);

    // Uploads before the comparison; each callback clears its own flag.
    auto waiting = std::make_shared<int>(0);
    // The new-profile uploads the service confirmed.
    auto committed = std::make_shared<int>(0);
    ProfileCurrencyUploads* uploads = ProfileCurrencyUploads::Instance();
    if (isNew) {
        // Marked before anything goes, cleared only once all three are confirmed.
        if (profileId != 0) PrefsHelper::SetInt(kNewProfilePendingKey, profileId);
        PrefsHelper::SetInt(PrefsKeys::NeedAddFirstCoinsAfterLogin, 1);
        *waiting = 3;
        // The counters are shared, since an answer can come after the routine has stopped waiting
        // and ended. Every answer lowers waiting, but only a success raises committed.
        manager->PlayerStats().UploadAtFirstTime([waiting, committed](const std::optional<StatsPostResponseDTO>& r) {
            if (r && r->success) ++*committed;
            --*waiting;
        });
        if (uploads != nullptr) {
            // The balances hold every energy and fuel change kept so far: once taken, those do not go again.
            uploads->UploadCurrency(uploads->GetCurrencies(),
                                    [waiting, committed, included = ProfileCurrencyUploads::PendingCurrencyChangeIds()](
                                        std::optional<CurrencyPostResponseDTO> r) {
                                        // Passes on just the ids gathered when the upload was
                                        // called, so a change kept while the request was under way
                                        // is not among them.
                                        if (r && r->success) {
                                            ++*committed;
                                            ProfileCurrencyUploads::ForgetPendingCurrencyChanges(included);
                                        }
                                        --*waiting;
                                    });
        } else {
            // Counted as confirmed too; otherwise committed could reach only 2 and the pending
            // mark would stay.
            ++*committed;  // nothing to upload
            --*waiting;
        }
        manager->UploadProfile([waiting, committed](const std::string& text) {
            // With exceptions turned off, text that is not JSON gives a discarded value, which is
            // no object: the upload counts as answered but not confirmed.
            const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
            if (reply.is_object() && reply.value("success", false) == true) ++*committed;
            --*waiting;
        });
    } else {
        *waiting = 1;
        if (CurrencyController* currencies = CurrencyController::Instance()) {
            if (TransactionPool* pool = currencies->Coins.GetTransactionPool()) pool->CheckInitialize();
            if (TransactionPool* pool = currencies->Gems.GetTransactionPool()) pool->CheckInitialize();
        }
        if (uploads != nullptr) {
            // The only upload the wait below holds for when the player is returning.
            uploads->UploadTransactionCoinsGems([waiting] { --*waiting; });
        } else {
            --*waiting;
        }
    }
    // Race results kept while the service was away go again: it counts each once.
    if (uploads != nullptr) uploads->UploadPendingTrophyResults();
    // Left out for a new profile, whose first uploads already carry the balances and the
    // statistics totals. These repeats are not counted in waiting, so the pass goes on without
    // their answers.
    if (!isNew) {
        // So do the energy and fuel changes and the statistics changes, each applied once.
        if (uploads != nullptr) uploads->UploadPendingCurrencyChanges();
        manager->PlayerStats().UploadPending();
    }
    float uploading = 0.0f;
    while (*waiting > 0) {
        // Adds up the requested waits rather than measuring time. After the limit the pass
        // continues, and a late answer only changes the shared counters.
        if (uploading >= kUploadWaitLimit) {
            engine::Debug::LogWarning("Login sync: the first uploads did not all answer; going on without them");
            break;
        }
        co_await engine::WaitForSeconds(0.1f);
        uploading += 0.1f;
        manager = managerRef.Get();
        if (manager == nullptr || Superseded(*pass)) co_return;
    }
    // Needs confirmations, not just answers: three answers with two successes keep the mark, and
    // the next sign-in repeats the step.
    if (isNew && *waiting == 0 && *committed == 3) {
        PrefsHelper::DeleteKey(kNewProfilePendingKey);
    } else if (isNew) {
        engine::Debug::LogWarning(
            "Login sync: not every new-profile upload was confirmed; made again at the next sign-in");
    }

    engine::Debug::Log("UploadPreferences");
    // The reply text is ignored, so the chain goes on to the currencies whatever it says. The
    // routine ends here, and the callbacks keep the pass alive through their shared pointer.
    manager->UploadPreferences([pass](const std::string&) { OnPreferencesPosted(pass); }, isFirstAuth && !isNew);
}

// Without the uploads object there is nothing to fetch balances with, so the currency step is
// skipped and the profile is read again directly.
void LoginSync::OnPreferencesPosted(const std::shared_ptr<Pass>& pass) {
    if (Superseded(*pass)) return;
    ProfileCurrencyUploads* uploads = ProfileCurrencyUploads::Instance();
    if (uploads == nullptr) {
        ReadProfileAgain(pass);
        return;
    }
    uploads->DownloadCurrencies([pass](std::optional<CurrencyGetResponseDTO> reply) { OnCurrencies(pass, reply); });
}

void LoginSync::OnCurrencies(const std::shared_ptr<Pass>& pass, const std::optional<CurrencyGetResponseDTO>& reply) {
    if (Superseded(*pass)) return;
    if (!reply || !reply->success || !reply->currency) {
        // The local balances stay as they are; the authorization still completes.
        engine::Debug::LogWarning(engine::Str("Login sync: the currency reply ",
                                              reply ? "was not a success" : "could not be read", " (success ",
                                              reply && reply->success, "); currencies not merged"));
        ReadProfileAgain(pass);
        return;
    }
    // Copied by value because the lambda below may run after a further request, when the reply is
    // no longer there.
    const OnlyCurrencyInResponseDTO currency = *reply->currency;
    std::vector<DivisionTrophies> trophies;
    // Only the first entry's trophies are used; an empty list is merged when the reply has none.
    if (!reply->trophies.empty()) trophies = reply->trophies.front().trophies;
    // The merge waits for the capacity step, which may involve a request, hence the second check
    // for a newer pass.
    CheckCurrencyCapacity(currency, [pass, currency, trophies] {
        if (Superseded(*pass)) return;
        if (auto* merge = AllServices::Container().Single<ICurrencyMerge>()) {
            // Writes straight into the pass, so Finish learns whether the merge found a
            // difference.
            merge->SyncAllCurrencies(pass->hasChange, currency, trophies);
            engine::Debug::Log(
                engine::Str("Login sync: currencies merged, coins ", currency.coins, ", gems ", currency.gems));
        }
        ReadProfileAgain(pass);
    });
}

// Makes no check for a newer pass itself; Finish does that before it uses the text.
void LoginSync::ReadProfileAgain(const std::shared_ptr<Pass>& pass) {
    ProfileManager* manager = pass->manager.Get();
    if (manager == nullptr) return;
    manager->DownloadProfile([pass](const std::string& text) { Finish(pass, text); });
}

// Decides whether the pass has settled. A currency difference or a true result from SetPlayerPrefs
// asks for another pass; an unreadable profile leaves just the currency result to decide.
void LoginSync::Finish(const std::shared_ptr<Pass>& pass, const std::string& text) {
    ProfileManager* manager = pass->manager.Get();
    if (manager == nullptr || Superseded(*pass)) return;
    bool differs = pass->hasChange;
    const std::optional<ProfileResponse> reply = QuorExt::FromJson<ProfileResponse>(text);
    if (reply && reply->profile) {
        if (manager->SetPlayerPrefs(reply->profile->preferences)) differs = true;
    } else {
        engine::Debug::LogWarning("Login sync: the profile could not be read again; nothing more is compared");
    }
    if (differs) {
        engine::Debug::Log(engine::Str("hasChange ", pass->hasChange));
        // With a limit of 3, passes 1 and 2 would ask for another one and pass 3 would complete.
        // The early return leaves the sync not ended, so the completion steps below run only in
        // the final pass.
        if (pass->number < ProfileManager::kMaxSyncPasses) {
            manager->set_IsResyncProfile(true);
            engine::Debug::Log("Doesn't Synced");
            return;
        }
        engine::Debug::LogWarning(engine::Str("Login sync: the service still differs after ", pass->number,
                                              " passes; completing with the merged values"));
    }
    engine::Debug::Log("Synced");
    // Set up again, as the merge and the second profile read may have changed values since the
    // pass began.
    manager->SetupBoughtPrefs();
    manager->SetupProfilePrefs();
    if (const auto& latest = manager->LatestProfileResponse()) manager->ProfileResponseEvent.Invoke(*latest);
    if (auto* messages = AllServices::Container().Single<CloudMessagesService>()) messages->SendVapID();
    if (auto* rating = AllServices::Container().Single<IRatingSystem>()) rating->CheckRatingTimer();
    // Set last, after the profile event and the services above have been called.
    manager->set_IsSyncEnded(true);
}

// Gives the service the local capacities where it holds none, then runs the callback. With a
// server energy capacity of 0, a fuel capacity of 50 and a local energy maximum of 30, the record
// carries energy capacity 30 and fuel capacity 0, and 0 leaves the server's 50 unchanged. The
// amounts stay 0, so no balance moves.
void LoginSync::CheckCurrencyCapacity(const OnlyCurrencyInResponseDTO& server, std::function<void()> callback) {
    PostUpdatableCurrenciesDTO record;
    CurrencyController* currencies = CurrencyController::Instance();
    if (server.energyCapacity == 0 && currencies != nullptr)
        record.energyCapacity = currencies->Energy.MaxValue().value_or(0);
    if (server.fuelCapacity == 0 && currencies != nullptr)
        record.fuelCapacity = currencies->Fuel.MaxValue().value_or(0);
    ProfileCurrencyUploads* uploads = ProfileCurrencyUploads::Instance();
    if ((server.energyCapacity == 0 || server.fuelCapacity == 0) && uploads != nullptr) {
        // The result is not looked at, so a failed capacity upload does not stop the sync.
        uploads->UploadCurrency(record, [callback = std::move(callback)](std::optional<CurrencyPostResponseDTO>) {
            if (callback) callback();
        });
        // The callback has been moved into the lambda, so it must not be reached again below.
        return;
    }
    if (callback) callback();
}

// Hands the merge to the currency controller; without one, hasChanged keeps its value and no
// further pass is asked for on its account.
void LoginSync::SyncAllCurrencies(bool& hasChanged, const OnlyCurrencyInResponseDTO& currency,
                                  const std::vector<DivisionTrophies>& trophies) {
    CurrencyController* controller = CurrencyController::Instance();
    if (controller == nullptr) {
        engine::Debug::LogWarning("Login sync: no currency controller alive; currencies not merged");
        return;
    }
    controller->SyncAllCurrencies(hasChanged, currency, trophies);
}

}  // namespace mx
