/*
 * Answers the match flow's questions about the player by forwarding each one to the object that
 * holds the value; no answer is cached here. Name, country and Facebook id go through Profile(),
 * trophies through Currencies(), and rank straight to the service container. A missing source
 * gives an empty, zero or absent answer.
 */
#include "src/account/sync/ProfileService.h"

#include "src/account/currency/CurrencyController.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/AllServices.h"

namespace mx {

ProfileManager* ProfileService::Profile() {
    // The lookup runs again only when the held reference gives null, on first use or after the
    // manager is destroyed. The result may still be null, so callers check it.
    if (ProfileManager* held = _profile.Get()) return held;
    _profile = engine::Ref<ProfileManager>(ProfileManager::Instance());
    return _profile.Get();
}

CurrencyController* ProfileService::Currencies() {
    if (CurrencyController* held = _currencies.Get()) return held;
    _currencies = engine::Ref<CurrencyController>(CurrencyController::Instance());
    return _currencies.Get();
}

std::string ProfileService::GetNickname() {
    ProfileManager* profile = Profile();
    return profile != nullptr ? profile->Nickname : std::string();
}

int ProfileService::GetTrophies() {
    CurrencyController* currencies = Currencies();
    return currencies != nullptr ? currencies->GetViewTrophiesSum() : 0;
}

std::optional<std::string> ProfileService::GetFacebookID() {
    ProfileManager* profile = Profile();
    return profile != nullptr ? profile->FbId() : std::nullopt;
}

std::optional<int> ProfileService::GetRank() {
    // The leagues' service is asked each time: it may be replaced when the menu reloads.
    IRatingSystem* rating = AllServices::Container().Single<IRatingSystem>();
    return rating != nullptr ? rating->GetCurrentRank() : std::nullopt;
}

std::string ProfileService::GetCountry() {
    ProfileManager* profile = Profile();
    return profile != nullptr ? profile->Country : std::string();
}

}  // namespace mx
