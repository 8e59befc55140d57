/*
 * Routes the customization tree's reads and writes to the preference store, the profile manager
 * and the bought-item updater. The ghost flag picks the source of a read and ends a write before
 * it reaches any of them. Services are looked up at each call, and a missing one leads to a local
 * write, no value or no action, so the tree also works without an account session.
 */
#include "src/customization/model/CustomizationPrefs.h"

#include <charconv>
#include <system_error>

#include "engine/core/Object.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsUpdaterService.h"

namespace mx {

bool CustomizationPrefs::Has(std::string_view key, bool ghost) {
    return ghost ? PrefsHelper::HasKey(key, true) : PrefsHelper::HasKey(key);
}

int CustomizationPrefs::GetInt(std::string_view key, int fallback, bool ghost) {
    return PrefsHelper::GetInt(key, fallback, ghost);
}

float CustomizationPrefs::GetFloat(std::string_view key, float fallback, bool ghost) {
    return PrefsHelper::GetFloat(key, fallback, ghost);
}

void CustomizationPrefs::SetInt(std::string_view key, int value, bool ghost) {
    if (!ghost) PrefsHelper::SetInt(key, value);
}

void CustomizationPrefs::SetFloat(std::string_view key, float value, bool ghost) {
    if (!ghost) PrefsHelper::SetFloat(key, value);
}

std::string CustomizationPrefs::IntText(std::string_view key, bool ghost) {
    // Presence is tested first because the fallback 0 would look like a stored 0: a stored 0 gives
    // "0", a missing key gives empty text.
    if (!Has(key, ghost)) return {};
    return std::to_string(GetInt(key, 0, ghost));
}

void CustomizationPrefs::Send(const Preference& preference, bool ghost) {
    if (ghost) return;
    // Found, never created: a scene without the account session keeps its choices locally.
    if (auto* profile = engine::Object::FindObjectOfType<ProfileManager>()) profile->UpdatePrefs(preference);
}

void CustomizationPrefs::SetItemBought(const std::string& key, bool saveOnServer, bool ghost) {
    if (ghost) return;
    if (auto* updater = AllServices::Container().Single<PrefsUpdaterService>()) {
        updater->SetItemBought(key, saveOnServer);
    } else {
        // Without the updater the purchase is kept as a plain local flag, and saveOnServer has no
        // effect.
        PrefsHelper::SetInt(key, 1);
    }
}

void CustomizationPrefs::SaveBoughtToServer(bool ghost) {
    if (ghost) return;
    if (auto* updater = AllServices::Container().Single<PrefsUpdaterService>()) updater->SaveToServer();
}

void CustomizationPrefs::SetItemNotBought(const std::string& key, bool ghost) {
    if (ghost) return;
    if (auto* updater = AllServices::Container().Single<PrefsUpdaterService>()) {
        updater->SetItemNotBought(key);
    } else {
        // Mirrors the local branch of SetItemBought, removing the key instead of storing 0, so a
        // later presence test does not find it.
        PrefsHelper::DeleteKey(key);
    }
}

std::optional<int> CustomizationPrefs::UserId() {
    const auto* users = AllServices::Container().Single<IUserIdSource>();
    return users ? users->UserId() : std::nullopt;
}

std::string CustomizationPrefs::FloatText(float value) {
    char buffer[32];
    // Called without a precision, to_chars writes the shortest round-trip text and ignores the
    // locale, so 0.5 becomes "0.5". It adds no terminating zero, hence the string is built from
    // the range up to end.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace mx
