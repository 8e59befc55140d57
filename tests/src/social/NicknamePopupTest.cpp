#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "src/social/standin/StandinSocialScreens.h"
#include "tests/src/account_profile/ProfileFixture.h"

namespace mx::test {
namespace {

// The nickname popup of an authorized install: an applied name goes to the game service as a name
// change does, so the service does not keep the guest name the login sync posted before.
class NicknamePopupTest : public ProfileFixture {
protected:
    standin::StandinChangeNamePopup* Popup() {
        engine::GameObject* host = engine::GameObject::Create("Nickname");
        auto* popup = host->AddComponent<standin::StandinChangeNamePopup>();
        popup->_nameField = engine::GameObject::Create("NameField")->AddComponent<engine::InputField>();
        return popup;
    }

    std::string LastPostedNickname() const {
        const auto posts = Requests("/profile", "POST");
        if (posts.empty()) return "<none>";
        const auto body = Body(posts.back());
        return body.contains("nickname") && body["nickname"].is_string() ? body["nickname"].get<std::string>()
                                                                         : "<null>";
    }
};

TEST_F(NicknamePopupTest, AnAcceptedNameIsPostedAndARefusedOneChangesNothing) {
    ProfileManager* manager = WakeProfileManager();
    ASSERT_TRUE(AuthorizeDevice(manager));
    ASSERT_TRUE(Settle());
    const std::string guest = manager->Nickname;
    const std::size_t postsBefore = Requests("/profile", "POST").size();

    standin::StandinChangeNamePopup* popup = Popup();
    popup->_nameField.Get()->set_text("7Riders");
    popup->Apply();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(manager->Nickname, guest);
    EXPECT_EQ(Requests("/profile", "POST").size(), postsBefore);
    EXPECT_TRUE(log_->Contains(engine::LogType::Warning, "First char should be letter"));

    popup->_nameField.Get()->set_text("  Vesna ");
    popup->Apply();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(manager->Nickname, "Vesna");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::NicknameKey), "Vesna");
    EXPECT_EQ(LastPostedNickname(), "Vesna");
    EXPECT_TRUE(LogNeverShows("Vesna")) << "a nickname is personal data";
}

}  // namespace
}  // namespace mx::test
