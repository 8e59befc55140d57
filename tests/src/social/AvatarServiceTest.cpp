/*
 * Exercises the avatar service against a scripted server and the real cache files. An image gets a
 * picture at once, cached or default, and the reply then replaces it with the fetched picture or,
 * on failure, the default. The player and the opponent have separate cache files. Calm() lets
 * outstanding work finish, so checks before it see the immediate picture and checks after it the
 * final one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "src/social/avatars/AvatarService.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

class AvatarServiceTest : public SocialFixture {
protected:
    engine::RawImage* Image() { return engine::GameObject::Create("Avatar")->AddComponent<engine::RawImage>(); }
    // Counts the requests the server received for this id, which is how a cache read is told apart
    // from a second fetch.
    std::size_t PictureRequests(const std::string& id) const { return Requests("/avatars/" + id + "/picture").size(); }
};

TEST_F(AvatarServiceTest, AFetchedPictureIsCachedAndThenReadFromTheCache) {
    AvatarService* avatars = AvatarService::Instance();
    const std::string file = AvatarService::CachePath(AvatarService::ConstOpponent);
    // The test needs an empty cache to start with; a file left behind would make the default
    // picture checks fail.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(avatars->GetAvatarFromCache(false), avatars->GetDefaultAvatar(false));

    engine::RawImage* image = Image();
    avatars->SetAvatar(false, "opponent-1", image, true);
    EXPECT_EQ(image->texture(), avatars->GetDefaultAvatar(false)) << "shown at once, before the reply";
    ASSERT_TRUE(Calm());
    EXPECT_EQ(PictureRequests("opponent-1"), 1u);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(image->texture(), avatars->actualAvatar());
    const auto fetched = avatars->actualAvatar()->GetPixels32();

    // Read back from the file, without another request.
    const auto cached = avatars->GetAvatarFromCache(false);
    // Getting the default here would mean the file could not be read back, and the pixel
    // comparison would say nothing about the cache.
    ASSERT_NE(cached, avatars->GetDefaultAvatar(false));
    EXPECT_EQ(cached->GetPixels32(), fetched);
    EXPECT_EQ(PictureRequests("opponent-1"), 1u);
    EXPECT_EQ(avatars->GetAvatarFromCache(true), avatars->GetDefaultAvatar(true)) << "the player's side is apart";
}

TEST_F(AvatarServiceTest, AFailedFetchShowsTheCachedPictureFirstThenTheDefault) {
    AvatarService* avatars = AvatarService::Instance();
    // A successful fetch fills the opponent's cache, which the failing one below falls back on.
    avatars->SetAvatar(false, "opponent-1", Image(), true);
    ASSERT_TRUE(Calm());
    const auto cachedBefore = avatars->GetAvatarFromCache(false)->GetPixels32();

    // The cache file goes by side and not by id, so opponent-2 is first shown opponent-1's
    // picture.
    server_->Script("GET", "/avatars/opponent-2/picture", ProfileFixture::Answer(404, ""));
    engine::RawImage* image = Image();
    avatars->SetAvatar(false, "opponent-2", image, true);
    ASSERT_NE(image->texture(), avatars->GetDefaultAvatar(false));
    EXPECT_EQ(image->texture()->GetPixels32(), cachedBefore) << "the last opponent's picture first";
    ASSERT_TRUE(Calm());
    // The failure replaces the borrowed picture with the default, so the wrong face does not stay
    // on screen.
    EXPECT_EQ(image->texture(), avatars->GetDefaultAvatar(false));
    EXPECT_EQ(avatars->GetAvatarFromCache(false)->GetPixels32(), cachedBefore) << "the cache is kept";
    EXPECT_TRUE(log_->Contains(engine::LogType::Error, "Avatar is not loaded. Wrong URL."));
}

TEST_F(AvatarServiceTest, ACancelledFetchWritesNothing) {
    AvatarService* avatars = AvatarService::Instance();
    engine::RawImage* image = Image();
    avatars->SetAvatar(true, "me", image, true);
    avatars->Cancel();
    // Waiting after the cancel gives a late reply its chance to write the file or change the
    // image; checking straight away would prove little.
    ASSERT_TRUE(Calm());
    EXPECT_FALSE(std::filesystem::exists(AvatarService::CachePath(AvatarService::ConstPlayer)));
    EXPECT_EQ(image->texture(), avatars->GetDefaultAvatar(true));
}

}  // namespace
}  // namespace mx::test
