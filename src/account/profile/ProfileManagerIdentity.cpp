// The profile manager's identity of the install: the device id, the device hash (made once, kept in the
// secure storage), the nicknames, and what the last authorization says about the account.
#include "src/account/profile/ProfileManager.h"

#include <xxhash.h>

#include "engine/core/Random.h"
#include "engine/core/SystemInfo.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/account/profile/ProfileManagerSupport.h"
#include "src/account/profile/ProfileSettings.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

using namespace profile_support;

// ---------------------------------------------------------------- identity

std::string ProfileManager::DeviceId() {
    // An empty _deviceId means it has not been looked up in this run.
    if (!_deviceId.empty()) return _deviceId;
    std::string stored = PrefsHelper::GetString(PrefsKeys::DeviceId);
    if (stored.empty()) {
        // The platform is asked only when nothing is stored. Its answer is stored at once, so
        // later runs keep this id even if the platform then reports another.
        stored = engine::SystemInfo::deviceUniqueIdentifier();
        PrefsHelper::SetString(PrefsKeys::DeviceId, stored);
    }
    _deviceId = stored;
    return _deviceId;
}

std::string ProfileManager::GetDeviceHash(bool& isSocHash) {
    // The social hash wins over the device hash. Once a link or a social sign-in has stored one,
    // the following device authorizations and links send it, with isSocHash telling the service
    // which kind it gets.
    if (std::optional<std::string> social = StoredCredential(PrefsKeys::SocHash)) {
        isSocHash = true;
        return *social;
    }
    isSocHash = false;
    if (std::optional<std::string> device = StoredCredential(PrefsKeys::DeviceHash)) return *device;
    // Reached once per install, as the result is stored. A drawn 42 becomes the text "42", its two
    // bytes are hashed with the seed from the settings, and the 32-bit result is kept as decimal
    // text of at most ten digits.
    const std::string number = std::to_string(engine::Random::Range(0, 9999999));
    const XXH32_hash_t hash = XXH32(number.data(), number.size(), ProfileSettings::Current().deviceHashSeed);
    const std::string text = std::to_string(static_cast<std::uint32_t>(hash));
    StoreCredential(PrefsKeys::DeviceHash, text);
    return text;
}

void ProfileManager::SetNicknames() {
    // Without a stored key InstNickname stays without a value, which differs from a stored empty
    // name.
    if (PrefsHelper::HasKey(PrefsKeys::InstNicknameKey))
        InstNickname = PrefsHelper::GetString(PrefsKeys::InstNicknameKey);
    if (PrefsHelper::HasKey(PrefsKeys::NicknameKey)) {
        Nickname = PrefsHelper::GetString(PrefsKeys::NicknameKey);
    } else {
        // The guest name is stored right away, so the next run finds the key and shows the same
        // name.
        Nickname = "Guest" + std::to_string(engine::Random::Range(10000, 99999));
        PrefsHelper::SetString(PrefsKeys::NicknameKey, Nickname);
    }
    EventManager::Instance().Invoke(ProfileChanged());
}

// ---------------------------------------------------------------- state

const QuorServices::Authoriztaion::User* ProfileManager::UserOf(const std::optional<AuthResponse>& reply) {
    // One null covers both a missing reply and a reply without a user. The pointer leads into the
    // optional passed in, so it must not be kept past the next change of _authResponse.
    if (!reply || !reply->user) return nullptr;
    return &*reply->user;
}

bool ProfileManager::IsAutorized() const {
    return _authResponse && _authResponse->success;
}

std::optional<int> ProfileManager::UserId() const {
    if (const User* user = UserOf(_authResponse)) return user->id;
    return std::nullopt;
}

std::optional<int> ProfileManager::ProfileId() const {
    // Comes from the profile download, not from the authorization, so it has no value until a
    // profile has been read.
    if (_profileResponse && _profileResponse->profile) return _profileResponse->profile->id;
    return std::nullopt;
}

std::optional<std::string> ProfileManager::FbId() const {
    const User* user = UserOf(_authResponse);
    return user ? user->facebook : std::nullopt;
}

std::optional<std::string> ProfileManager::GsiId() const {
    const User* user = UserOf(_authResponse);
    return user ? user->gsi_id : std::nullopt;
}

std::optional<std::string> ProfileManager::GsiToken() const {
    const User* user = UserOf(_authResponse);
    return user ? user->gsi_access_token : std::nullopt;
}

bool ProfileManager::IsFbLinked() const {
    const User* user = UserOf(_authResponse);
    return user && HasText(user->facebook);
}

bool ProfileManager::IsAppleLinked() const {
    const User* user = UserOf(_authResponse);
    return user && HasText(user->apple_id);
}

bool ProfileManager::IsGoogleLinked() const {
    const User* user = UserOf(_authResponse);
    return user && HasText(user->gsi_id);
}

bool ProfileManager::IsHaveSoc() const {
    return IsFbLinked() || IsAppleLinked() || IsGoogleLinked();
}

bool ProfileManager::IsFirstAuth() const {
    // A missing key reads as 0, so a fresh install counts as a first authorization.
    return engine::storage::PlayerPrefs::GetInt(PrefsKeys::LoggedInKey, 0) == 0;
}

void ProfileManager::set_IsFirstAuth(bool value) {
    // The stored number is the reverse of the flag: true writes 0 and false writes 1.
    engine::storage::PlayerPrefs::SetInt(PrefsKeys::LoggedInKey, value ? 0 : 1);
}

}  // namespace mx
