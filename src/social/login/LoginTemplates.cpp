/*
 * Registers a builder for each login popup under the name PopupDictioary gives its type. Add wraps
 * the builder in a factory that makes the root and panel with PopupLayout, then lets the builder
 * add the popup component, place the widgets and store them in the component's public fields. The
 * popups reach their widgets through these fields, so a button that is made but not stored gets no
 * click listener from its popup.
 */
#include "src/social/login/LoginTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/social/login/AwaitLoginFBPopup.h"
#include "src/social/login/LinkSocialAccountsPopup.h"
#include "src/social/login/LoginToFacebookPopup.h"
#include "src/social/login/ReturnOrLinkToSoc.h"
#include "src/social/login/ReturnedLoginToFacebook.h"
#include "src/social/nickname/ChangeNamePopup.h"
#include "src/frame/ui/PopupLayout.h"

namespace mx {
namespace {

using Build = std::function<void(engine::GameObject& root, engine::Transform& panel)>;

// Leaves a name that already has a template alone, so the earlier registration wins and a second
// Register changes nothing. The factory captures name and builder by value, because it is kept
// after this call returns.
void Add(const std::string& name, Build build) {
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name, build] {
        engine::RectTransform* panel = nullptr;
        // Root hands the panel back through its second argument, so it has to run before panel is
        // used.
        engine::RectTransform* root = PopupLayout::Root(name, panel);
        build(*root->gameObject(), *panel->transform());
        return root->gameObject();
    });
}

// Keeps the X at the same spot in the popups that have one. The caller must put the result into
// _closeButtons, where the popup looks for the buttons that get its close listener.
engine::Button* Close(engine::Transform& panel) {
    return PopupLayout::Button("CloseButton", &panel, {340, 260}, "X");
}

// Makes one row, with the name used both as the box's object name and as the text of the label to
// its left. Rows sit 120 apart and the box is 70 high, which leaves 50 between two switches.
SliderSwitchWrapper* Switch(const char* name, engine::Transform& panel, float y) {
    PopupLayout::Label(std::string(name) + "Label", &panel, {-150, y}, name);
    return PopupLayout::Box(name, &panel, {200, y}, {160, 70})->gameObject()->AddComponent<SliderSwitchWrapper>();
}

// Registered for two popup types, so a change here shows in both the menu and the rider setup.
// Each switch must go to the field that Entries pairs with the same provider, or a tap would start
// the wrong sign-in.
void LinkAccounts(engine::GameObject& root, engine::Transform& panel) {
    auto* popup = root.AddComponent<LinkSocialAccountsPopup>();
    popup->_FbToggle = Switch("Facebook", panel, 120);
    popup->_AppleToggle = Switch("Apple", panel, 0);
    popup->_GoogleToggle = Switch("Google", panel, -120);
    popup->_closeButtons = {Close(panel)};
}

// The box, its image and the input field share one object. With a height of 90, fields placed at
// 120 and 0 leave a gap of 30.
engine::InputField* Field(const char* name, engine::Transform& panel, float y) {
    engine::RectTransform* field = PopupLayout::Box(name, &panel, {0, y}, {600, 90});
    field->gameObject()->AddComponent<engine::Image>();
    return field->gameObject()->AddComponent<engine::InputField>();
}

}  // namespace

void LoginTemplates::Register() {
    // Named through a TwinablePopup value, unlike the PopupType of the others, and the one popup
    // here without a close button.
    Add(PopupDictioary::TemplateName(TwinablePopup::AwaitLoginFB),
        [](engine::GameObject& root, engine::Transform& panel) {
            auto* popup = root.AddComponent<AwaitLoginFBPopup>();
            PopupLayout::Label("Message", &panel, {0, 60}, "Signing in...");
            popup->_fbIcon = PopupLayout::Picture("FbIcon", &panel, {0, -60}, {96, 96});
        });
    Add(PopupDictioary::TemplateName(PopupType::LinkSocialAccounts), LinkAccounts);
    Add(PopupDictioary::TemplateName(PopupType::LinkSocialAccountsStartSetup), LinkAccounts);
    Add(PopupDictioary::TemplateName(PopupType::ReturnOrLinkToSoc),
        [](engine::GameObject& root, engine::Transform& panel) {
            auto* popup = root.AddComponent<ReturnOrLinkToSoc>();
            // ReturnOrLinkToSoc::Show uses the number of the message type as an index into
            // _socialUIGroups, so this order decides which network's text appears: 0 takes
            // Facebook, 2 takes Google. The six labels lie on the same spot and rely on Show to
            // leave at most one visible.
            for (const char* network : {"Facebook", "Apple", "Google"}) {
                ReturnOrLinkToSoc::SocialUIGroup group;
                group._linkAuth = PopupLayout::Label(std::string(network) + "LinkAuth", &panel, {0, 120},
                                                     "This account belongs to another player. Link it here?")
                                      ->gameObject();
                group._authOnly = PopupLayout::Label(std::string(network) + "AuthOnly", &panel, {0, 120},
                                                     "This account belongs to another player. Sign in as them?")
                                      ->gameObject();
                popup->_socialUIGroups.push_back(group);
            }
            popup->_leftButton = PopupLayout::Button("LeftButton", &panel, {-180, -170}, "LINK HERE");
            popup->_rightButton = PopupLayout::Button("RightButton", &panel, {180, -170}, "SIGN IN");
            popup->_closeButtons = {Close(panel)};
        });
    Add(PopupDictioary::TemplateName(PopupType::ReturnedLoginToFacebook),
        [](engine::GameObject& root, engine::Transform& panel) {
            auto* popup = root.AddComponent<ReturnedLoginToFacebook>();
            PopupLayout::Label("Message", &panel, {0, 120}, "Welcome back! Log in with Facebook?");
            popup->_logiinButton = PopupLayout::Button("LoginButton", &panel, {180, -170}, "LOG IN");
            popup->_createNewAccountButton = PopupLayout::Button("NewAccountButton", &panel, {-180, -170}, "NEW");
            popup->_closeButtons = {Close(panel)};
        });
    Add(PopupDictioary::TemplateName(PopupType::LoginToFacebook),
        [](engine::GameObject& root, engine::Transform& panel) {
            auto* popup = root.AddComponent<LoginToFacebookPopup>();
            PopupLayout::Label("Message", &panel, {0, 120}, "Sign in to keep your progress.");
            popup->_logiinButton = PopupLayout::Button("LoginButton", &panel, {0, -170}, "LOG IN");
            popup->_closeButtons = {Close(panel)};
        });
    Add(PopupDictioary::TemplateName(PopupType::Nickname), [](engine::GameObject& root, engine::Transform& panel) {
        auto* popup = root.AddComponent<ChangeNamePopup>();
        popup->_titleDefault = PopupLayout::Label("TitleDefault", &panel, {0, 250}, "NICKNAME")->gameObject();
        engine::GameObject* setupTitle =
            PopupLayout::Label("TitleRiderSetup", &panel, {0, 250}, "NAME YOUR RIDER")->gameObject();
        // Both titles take the same place, so the setup one starts hidden. ChangeNamePopup::Show
        // swaps them for the rider setup and OnDisable swaps them back.
        setupTitle->SetActive(false);
        popup->_titleRiderSetup = setupTitle;
        popup->_fields.nickname = Field("NameField", panel, 120);
        popup->_fields.instagram = Field("InstagramField", panel, 0);
        // Made without text, since NicknameFields::CheckNickname fills it in and shows it when a
        // name is refused.
        popup->_fields.warning = PopupLayout::Label("Warning", &panel, {0, -80});
        popup->_fields.apply = PopupLayout::Button("ApplyButton", &panel, {0, -200}, "APPLY");
        popup->_closeButtons = {Close(panel)};
    });
}

}  // namespace mx
