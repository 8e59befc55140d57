/*
 * Moves two images upwards as a reel and brings it to rest on the opponent's picture. Each Update
 * shifts both images, lets Wrap put the upper one back at the bottom with a new picture, then
 * lowers the rate. StopMoving only sets flags; the halt comes out of the wraps that follow, the
 * first noting the request, the second placing the final picture and the third stopping with it
 * centred. Update must therefore go on being called after the stop is asked.
 */
#include "src/replays/search/AvatarMoveService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"

namespace mx {

namespace {

constexpr float kSearchSlowing = 0.3f;  // rate lost per second while searching
constexpr float kStopSlowing = 0.1f;    // rate lost per second once the stop is asked

void MoveUp(engine::RawImage* image, float step) {
    engine::Transform* t = image->transform();
    engine::Vector3 p = t->localPosition();
    p.y += step;
    t->set_localPosition(p);
}

}  // namespace

AvatarMoveService::AvatarMoveService(engine::RawImage* opponentAvatar1, engine::RawImage* opponentAvatar2, float speed,
                                     float speedRate, Textures allTextures, float avatartHeight,
                                     engine::RawImage* opponentAvatarFinal)
    : _opponentAvatar1(opponentAvatar1),
      _opponentAvatar2(opponentAvatar2),
      _opponentAvatarFinal(opponentAvatarFinal),
      _speed(speed),
      _speedRate(speedRate),
      _allTextures(std::move(allTextures)),
      _avatartHeight(avatartHeight) {}

// Clears the flags of an earlier run as well, so a halted reel can be stopped anew; isPause is
// left alone, and a paused reel stays still until Resume.
void AvatarMoveService::StopMoving() {
    isStopMoving = true;
    isNextAvatar = false;
    isFinalAvatarSetted = false;
    isDisabled = false;
}

void AvatarMoveService::Update() {
    if (isPause) return;
    engine::RawImage* final = _opponentAvatarFinal.Get();
    engine::RawImage* target = _opponentTargetAvatar.Get();
    // The opponent's picture may arrive after it was placed.
    if (isFinalAvatarSetted && final != nullptr && target != nullptr) target->set_texture(final->texture());
    // Tested after the refresh above, so a halted reel still takes a late picture.
    if (isDisabled) return;
    engine::RawImage* a = _opponentAvatar1.Get();
    engine::RawImage* b = _opponentAvatar2.Get();
    if (a == nullptr || b == nullptr) return;

    // Per frame, not scaled by the frame time.
    const float step = _speed * _speedRate;
    MoveUp(a, step);
    MoveUp(b, step);
    const bool aAbove = a->transform()->localPosition().y > b->transform()->localPosition().y;
    if (aAbove ? Wrap(a, b) : Wrap(b, a)) {
        // Set only after Wrap has returned, so the wrap that notices the stop still draws a random
        // picture.
        if (isStopMoving && !isNextAvatar) isNextAvatar = true;
    }

    const float dt = engine::Time::deltaTime();
    if (!isStopMoving) {
        _speedRate = std::clamp(_speedRate - kSearchSlowing * dt, 0.3f, 1.0f);
    } else {
        // Falls from 0.3 to 0.1 in two seconds; a stop asked early, at rate 0.8 say, drops to 0.3
        // at once through the upper bound.
        _speedRate = std::clamp(_speedRate - kStopSlowing * dt, 0.1f, 0.3f);
    }
}

bool AvatarMoveService::Wrap(engine::RawImage* upper, engine::RawImage* lower) {
    if (upper->transform()->localPosition().y < _avatartHeight) return false;
    // Both images are set to exact places, which drops the overshoot: with steps of 50 and a
    // height of 170.39 the upper one wraps at 200, and the gap is again 170.39.
    upper->transform()->set_localPosition({0.0f, -_avatartHeight, 0.0f});
    lower->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    if (!isFinalAvatarSetted) {
        NextAvatar(upper, lower);
    } else {
        // The image that got the final picture went to the bottom one wrap earlier, so it is the
        // lower one now and has just been set to 0.
        isDisabled = true;  // the final picture is centred
    }
    return true;
}

void AvatarMoveService::NextAvatar(engine::RawImage* jumped, engine::RawImage* other) {
    if (isNextAvatar) {
        if (engine::RawImage* final = _opponentAvatarFinal.Get()) jumped->set_texture(final->texture());
        _opponentTargetAvatar = jumped;
        isFinalAvatarSetted = true;
        return;
    }
    jumped->set_texture(NextPicture(_allTextures, jumped->texture(), other->texture()));
}

std::shared_ptr<engine::Texture2D> AvatarMoveService::NextPicture(const Textures& all,
                                                                  const std::shared_ptr<engine::Texture2D>& own,
                                                                  const std::shared_ptr<engine::Texture2D>& other) {
    // One draw among the pictures that qualify, so the draw always ends.
    const auto pick = [&all](auto&& accept) -> std::shared_ptr<engine::Texture2D> {
        std::vector<std::size_t> fits;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (accept(all[i])) fits.push_back(i);
        }
        if (fits.empty()) return nullptr;
        return all[fits[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(fits.size())))]];
    };
    if (auto both = pick([&](const auto& t) { return t && t != own && t != other; })) return both;
    // With only pictures A and B, own A and other B, the first draw has no candidate and this one
    // gives B.
    if (auto notOwn = pick([&](const auto& t) { return t && t != own; })) return notOwn;
    return own;
}

}  // namespace mx
