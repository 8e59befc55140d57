/*
 * Keeps the stored bought flag and the profile's bought set in step, writing the local store first
 * and then telling the profile if there is one.
 */
#include "src/frame/PrefsUpdaterService.h"

#include <utility>

#include "engine/core/Debug.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

PrefsUpdaterService::PrefsUpdaterService(std::function<IProfilePrefsSync*()> profileManager)
    : _profileManager(std::move(profileManager)) {}

void PrefsUpdaterService::SetItemBought(const std::string& key, bool saveOnServer) {
    PrefsHelper::SetInt(key, 1);
    // Calling an empty std::function throws, so the getter is tested before it is used.
    IProfilePrefsSync* profile = _profileManager ? _profileManager() : nullptr;
    if (profile == nullptr) {
        engine::Debug::LogError("PrefsUpdaterService: no profile manager; " + key +
                                " is stored as bought but not synced");
        return;
    }
    profile->UpdateBoughtPrefs(key);
    // The upload comes after the set is updated, so that it can include this key.
    if (saveOnServer) profile->SaveToServer();
}

void PrefsUpdaterService::SaveToServer() {
    if (IProfilePrefsSync* profile = _profileManager ? _profileManager() : nullptr) profile->SaveToServer();
}

void PrefsUpdaterService::SetItemNotBought(const std::string& key) {
    // The key is removed rather than set to 0, so HasKey turns false as well.
    PrefsHelper::DeleteKey(key);
    if (IProfilePrefsSync* profile = _profileManager ? _profileManager() : nullptr) profile->RemoveBoughtPrefs(key);
}

}  // namespace mx
