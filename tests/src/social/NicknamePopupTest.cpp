/*
 * Drives the change-name popup through its input fields, the way a player would type. Every text
 * change rewrites the field, sets the warning and enables or disables Apply; an accepted name is
 * then posted to the profile, stored in the manager and reported through the callback. The tests
 * compare the field, the warning and the button after each change, and the posted requests after
 * applying.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "src/social/nickname/ChangeNamePopup.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

// The change-name popup of an authorized install.
class NicknamePopupTest : public SocialFixture {
protected:
    ChangeNamePopup* Show(bool riderSetup) {
        ChangeNameInfoCallbackProvider options;
        options.IsRiderSetup = riderSetup;
        // The callback captures the fixture and counts its runs, so a test can tell that applying
        // reported back exactly once.
        options.ApplyCallback = [this] { ++callbacks; };
        return popups_->ShowPopup(PopupInfo<ChangeNamePopup>(popups_->GetPopupByType(PopupType::Nickname), false),
                                  options);
    }

    // The two markers tell a profile that was not posted from one posted without a nickname
    // string.
    std::string LastPostedNickname() const {
        const auto posts = Requests("/profile", "POST");
        if (posts.empty()) return "<none>";
        const auto body = Body(posts.back());
        return body.contains("nickname") && body["nickname"].is_string() ? body["nickname"].get<std::string>()
                                                                         : "<null>";
    }

    int callbacks = 0;
};

TEST_F(NicknamePopupTest, TypedNamesFollowTheNamingRules) {
    struct Case {
        const char* typed;
        const char* field;    // the field's text afterwards
        const char* warning;  // empty: no warning, Apply usable
    };
    // A leading character that is not a letter empties the field, but the warning still depends on
    // what was typed: "1" is too short, "1abc" is long enough and fails on its first character.
    // Thirteen letters are cut to twelve and the warning stays. Cyrillic letters count as letters.
    const Case cases[] = {
        {"1", "", "3 is min chars amount"},
        {"1abc", "", "First char should be letter"},  // pasted: the length rule judges the text as typed
        {"Ab", "Ab", "3 is min chars amount"},
        {"Abc", "Abc", ""},
        {"Abcdefghijklm", "Abcdefghijkl", "12 is max chars amount"},
        {"Жора", "Жора", ""},
        {"", "", "3 is min chars amount"},
    };
    ChangeNamePopup* popup = Show(false);
    ASSERT_NE(popup, nullptr);
    engine::InputField* field = popup->_fields.nickname.Get();
    engine::Text* warning = popup->_fields.warning.Get();
    EXPECT_FALSE(warning->gameObject()->activeSelf()) << "no check before the first change";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->set_text("Valid");  // a change from a known state
        field->set_text(c.typed);
        EXPECT_EQ(field->text(), c.field);
        // An empty expected warning marks an accepted name.
        const bool refused = *c.warning != '\0';
        EXPECT_EQ(warning->gameObject()->activeSelf(), refused);
        // The text matters only while the warning is visible.
        if (refused) {
            EXPECT_EQ(warning->text(), c.warning);
        }
        EXPECT_EQ(popup->_fields.apply.Get()->interactable(), !refused);
    }
    engine::InputField* insta = popup->_fields.instagram.Get();
    // Every '@' typed is removed and a single one is put in front: "@@rider@" becomes "@rider",
    // and an empty text leaves just "@".
    const std::pair<const char*, const char*> names[] = {{"rider", "@rider"}, {"@@rider@", "@rider"}, {"", "@"}};
    for (const auto& [typed, shown] : names) {
        insta->set_text(typed);
        EXPECT_EQ(insta->text(), shown) << typed;
    }
}

TEST_F(NicknamePopupTest, ApplyPostsAnAllowedNameClosesThePopupAndRunsTheCallback) {
    // Signing in may have posted the profile already, so posts are counted from here.
    const std::size_t postsBefore = Requests("/profile", "POST").size();
    ChangeNamePopup* popup = Show(true);
    ASSERT_NE(popup, nullptr);
    // In rider-setup mode the close button is hidden, so the player cannot skip the name that way.
    EXPECT_FALSE(popup->_closeButtons.front().Get()->gameObject()->activeSelf()) << "rider-setup mode";
    EXPECT_TRUE(popup->_titleRiderSetup.Get()->activeSelf());

    popup->_fields.nickname.Get()->set_text("7Riders");
    // Calls Apply() directly rather than through the button, which a refused name disables.
    // Apply() has to check the name itself: the popup stays open and nothing is posted.
    popup->Apply();
    EXPECT_EQ(Open<ChangeNamePopup>().size(), 1u) << "a refused name is not applied";
    EXPECT_EQ(Requests("/profile", "POST").size(), postsBefore);

    popup->_fields.nickname.Get()->set_text("Vesna");
    popup->_fields.instagram.Get()->set_text("vesna.mx");
    popup->_fields.apply.Get()->Press();
    ASSERT_TRUE(Calm());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Open<ChangeNamePopup>().empty()) << "an applied name closes the popup";
    EXPECT_EQ(manager_->Nickname, "Vesna");
    // The Instagram name is stored with its leading '@', although it was typed without one.
    EXPECT_EQ(manager_->InstNickname, "@vesna.mx");
    EXPECT_EQ(LastPostedNickname(), "Vesna");
    EXPECT_TRUE(LogNeverShows("Vesna")) << "a nickname is personal data";
}

}  // namespace
}  // namespace mx::test
