/*
 * Shows a social account's picture in an image and keeps a copy on disk for next time. SetAvatar
 * starts Fetch, which puts up the cached file or the side's default at once, waits for the web
 * request, then decodes the reply, stores it in _actualAvatar, has CacheAvatar write it and shows
 * it. Both sides share _actualAvatar, so it holds the last picture fetched for either. Awake has
 * to run before a default is asked for, because it fills those left unset.
 */
#include "src/social/avatars/AvatarService.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/web/WebRequest.h"
#include "src/social/SocialSettings.h"

namespace mx {
namespace {

// Releases the request whenever the routine ends, also when it is stopped.
struct RequestRelease {
    std::shared_ptr<engine::web::WebRequest> request;
    // A finished request is left alone; one still running when the coroutine's frame is destroyed
    // is cut off here.
    ~RequestRelease() {
        if (request && !request->isDone()) request->Abort();
    }
};

// The image may be destroyed while a download runs; its Ref then yields null and nothing is set.
void Show(const engine::Ref<engine::RawImage>& target, std::shared_ptr<engine::Texture2D> texture) {
    if (engine::RawImage* image = target.Get()) image->set_texture(std::move(texture));
}

}  // namespace

void AvatarService::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (!avatarPlayerDefault) avatarPlayerDefault = engine::Texture2D::whiteTexture();
    if (!avatarOpponentDefault) avatarOpponentDefault = engine::Texture2D::whiteTexture();
}

std::string AvatarService::CachePath(const std::string& name) {
    return engine::Application::persistentDataPath() + "/" + name + ".png";
}

std::shared_ptr<engine::Texture2D> AvatarService::GetDefaultAvatar(bool isPlayer) const {
    return isPlayer ? avatarPlayerDefault : avatarOpponentDefault;
}

// Returns null if the file can't be opened, which GetTextureFromCache turns into the fallback. The
// file is read from disk again at each call.
std::shared_ptr<engine::Texture2D> AvatarService::CheckInCache(const std::string& name) const {
    std::ifstream file(CachePath(name), std::ios::binary);
    if (!file) {
        engine::Debug::Log("Avatar not in cache");
        return nullptr;
    }
    engine::Debug::Log("Avatar in cache");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto texture = engine::Texture2D::Create(512, 512);
    // A damaged file shows as the blank texture; the next successful fetch overwrites it.
    texture->LoadImage(bytes);
    return texture;
}

std::shared_ptr<engine::Texture2D> AvatarService::GetTextureFromCache(
    const std::string& name, std::shared_ptr<engine::Texture2D> fallback) const {
    std::shared_ptr<engine::Texture2D> cached = CheckInCache(name);
    return cached ? cached : fallback;
}

std::shared_ptr<engine::Texture2D> AvatarService::GetAvatarFromCache(bool isPlayer) {
    return GetTextureFromCache(GetCacheName(isPlayer), GetDefaultAvatar(isPlayer));
}

// Writes whatever _actualAvatar holds, so the caller must set it first; without a picture an
// existing file stays as it is.
void AvatarService::CacheAvatar(const std::string& name) const {
    if (!_actualAvatar) return;
    const std::vector<std::uint8_t> png = _actualAvatar->EncodeToPNG();
    std::ofstream file(CachePath(name), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers it too.
    if (!file) {
        engine::Debug::LogError("Avatar could not be saved in cache");
        return;
    }
    engine::Debug::Log("Avatar saved in cache");
}

void AvatarService::SetAvatar(bool isPlayer, const std::string& socialId, engine::RawImage* target, bool) {
    StartCoroutine(Fetch(isPlayer, socialId, engine::Ref<engine::RawImage>(target)));
}

void AvatarService::Cancel() {
    StopAllCoroutines();
}

// The id is taken by value and the image as a Ref because the routine outlives the call that
// started it.
engine::Routine AvatarService::Fetch(bool isPlayer, std::string socialId, engine::Ref<engine::RawImage> target) {
    Show(target, GetAvatarFromCache(isPlayer));
    RequestRelease release{engine::web::WebRequest::Get(SocialSettings::PictureUrl(socialId))};
    co_await release.request->SendWebRequest();
    const engine::web::WebRequest& request = *release.request;
    if (request.result() == engine::web::WebRequestResult::ConnectionError) {
        engine::Debug::LogError("Avatar is not loaded. Network connection issue");
        // The default replaces even a cached picture shown a moment ago, but the cache file is not
        // touched.
        Show(target, GetDefaultAvatar(isPlayer));
        co_return;
    }
    if (request.result() != engine::web::WebRequestResult::Success) {
        engine::Debug::LogError("Avatar is not loaded. Wrong URL. " + request.url());
        Show(target, GetDefaultAvatar(isPlayer));
        co_return;
    }
    engine::Debug::Log("Avatar is loaded.");
    auto texture = engine::Texture2D::Create(512, 512);
    if (!texture->LoadImage(request.data())) {
        engine::Debug::LogError("Avatar is not loaded. The picture could not be read");
        Show(target, GetDefaultAvatar(isPlayer));
        co_return;
    }
    // There is no wait between this line and the write, so another side's fetch can't swap the
    // shared picture before it is saved.
    _actualAvatar = texture;
    CacheAvatar(GetCacheName(isPlayer));
    Show(target, texture);
}

}  // namespace mx
