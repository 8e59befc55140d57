/*
 * Opens the real settings popup through the popup controller and works its controls as a player
 * would, then checks the stored preferences, the audio mixer and the visible state. Each test
 * opens the view, changes a toggle, slider or switch, and reads the result, often without a frame
 * in between to show that the handler acts at once. Whether the player is in a race or in the menu
 * depends on the active scene, which InMenu sets before the popup is opened. Reopening shows which
 * state comes back from storage.
 */
#include <string>

#include "src/frame/settings/ISettingsProfile.h"
#include "tests/support/ServiceNeighbours.h"
#include "app/root/GameRoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiTestDriver.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/social/nickname/ChangeNamePopup.h"
#include "src/frame/settings/IAudioSettings.h"
#include "src/frame/settings/SettingsPopupView.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupDictioary.h"
#include "tests/src/frame_settings/SettingsFixture.h"

namespace mx::test {
namespace {

class SettingsPopupTest : public SettingsFixture {
protected:
    // The base SetUp has to run first, since it makes the runtime that the subsystems and the
    // popup need. A new default mixer per test keeps a volume changed by one test from reaching
    // the next.
    void SetUp() override {
        SettingsFixture::SetUp();
        root::GameRoot::ComposeSubsystems(
            {root::Subsystem::Frame, root::Subsystem::Rewards, root::Subsystem::Social, root::Subsystem::Presentation});
        test::RegisterNone<ISettingsProfile>();  // no account: the stored names
        engine::AudioMixer::set_main(engine::AudioMixer::CreateDefault());
    }

    static PopupController& Popups() { return *Singleton<PopupController>::Instance(); }
    // The frame after showing lets the view start up before a test reads its controls.
    SettingsPopupView* Open() {
        auto* view =
            Popups().ShowPopup(PopupInfo<SettingsPopupView>(Popups().GetPopupByType(PopupType::Settings), false));
        runtime_->Step();
        return view;
    }
    // Replaces view, so controls must be fetched through it again afterwards. The step lets the
    // closing finish before the popup is asked for once more.
    void Reopen() {
        Popups().CloseAllPopups();
        runtime_->Step();
        view = Open();
    }
    static void InMenu() { engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(Loader::MenuScene)); }

    SettingsPopupView* view = nullptr;
};

TEST_F(SettingsPopupTest, FromARaceTheProfileTabIsClosedToThePlayerWhileTheOthersSwitchPages) {
    view = Open();
    ASSERT_NE(view, nullptr);
    // Toggles and pages share an index: 1 is the control page and 2 the profile page, while page 0
    // is the one shown on opening.
    engine::Toggle* profile = view->_toggles[2].Get();
    EXPECT_FALSE(profile->interactable());
    EXPECT_FLOAT_EQ(view->_profileToggleText.Get()->color().a, 0.5f);
    EXPECT_TRUE(view->_tabObjects[0].Get()->activeSelf());
    EXPECT_FALSE(view->_tabObjects[1].Get()->activeSelf());

    view->_toggles[1].Get()->set_isOn(true);
    EXPECT_TRUE(view->_tabObjects[1].Get()->activeSelf());
    EXPECT_FALSE(view->_tabObjects[0].Get()->activeSelf());

    Reopen();
    // The scene changes while the popup is open, and the profile tab is checked after the next
    // opening, when the view is set up for the menu.
    InMenu();
    Reopen();
    EXPECT_TRUE(view->_toggles[2].Get()->interactable());
}

TEST_F(SettingsPopupTest, WithNothingStoredTheControlsShowTheDefaultsAndOpeningWritesNoSetting) {
    view = Open();
    EXPECT_EQ(view->_controlTab.Get()->_sensitivity.Get()->selected(), 2);
    EXPECT_EQ(view->_controlTab.Get()->_stabilization.Get()->selected(), 2);
    EXPECT_FALSE(view->_controlTab.Get()->_leftRightControlSwitcher.Get()->isOn());
    EXPECT_TRUE(view->_systemTab.Get()->_musicToggle.Get()->isOn());
    // Putting a default on a control must not pass for a change by the player, so none of these
    // keys may exist after opening.
    for (const char* key : {PrefsKeys::SenseValue, PrefsKeys::Stabilization, PrefsKeys::IsAccelOnRightSide,
                            PrefsKeys::QualityLevel, "MusicVolume", "SoundsVolume"}) {
        EXPECT_FALSE(PrefsHelper::HasKey(key)) << key;
    }
}

TEST_F(SettingsPopupTest, TurningMusicOffMutesAtOnceAndReopeningShowsItOff) {
    view = Open();
    view->_systemTab.Get()->_musicToggle.Get()->set_isOn(false);
    // Off is held as a level of -80 and not as a separate flag. The preference and the mixer are
    // both read with no frame after the toggle, so its handler must write both.
    EXPECT_FLOAT_EQ(engine::storage::PlayerPrefs::GetFloat("MusicVolume"), -80.0f);
    float volume = 0.0f;
    ASSERT_TRUE(engine::AudioMixer::main()->GetFloat("MusicVolume", volume));
    EXPECT_FLOAT_EQ(volume, -80.0f);

    Reopen();
    EXPECT_FALSE(view->_systemTab.Get()->_musicToggle.Get()->isOn());
    EXPECT_TRUE(view->_systemTab.Get()->_soundsToggle.Get()->isOn());
}

TEST_F(SettingsPopupTest, ControlChangesAreStoredAndTheSideChangeIsAnnounced) {
    view = Open();
    view->_toggles[1].Get()->set_isOn(true);
    // The control tab listens only while its page is active, so the page is selected and given a
    // frame before its controls are used.
    runtime_->Step();
    SettingsControlTab* control = view->_controlTab.Get();
    int announced = 0;
    // The event is static and outlives this test, while the lambda refers to the local counter. It
    // is therefore removed at the end, or a later switch change would write to a dead variable.
    auto listener = SettingsControlTab::OnSwitcherChanged.Add([&announced] { ++announced; });

    control->_sensitivity.Get()->OnValueChanged.Invoke(4);  // what a release on level 4 reports
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::SenseValue), 4);
    ASSERT_TRUE(engine::UiTestDriver::Tap(control->_leftRightControlSwitcher.Get()));
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsAccelOnRightSide), 1);
    EXPECT_EQ(announced, 1);

    view->_toggles[0].Get()->set_isOn(true);  // the control page goes: its tab listens no more
    EXPECT_FALSE(control->isActiveAndEnabled());
    // With the page inactive the report of level 1 is ignored, and the store keeps the 4 from
    // before.
    control->_sensitivity.Get()->OnValueChanged.Invoke(1);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::SenseValue), 4);
    SettingsControlTab::OnSwitcherChanged.Remove(listener);
}

TEST_F(SettingsPopupTest, TheProfileTabDimsAnEmptyInstagramNameFollowsRenamesAndOpensTheNicknamePopupClosable) {
    InMenu();
    PrefsHelper::SetString(PrefsKeys::NicknameKey, "Rider07");
    // A lone "@" counts as an empty name, so the field is dimmed to 0.65 until a real name such as
    // "@vega" restores it to 1.
    PrefsHelper::SetString(PrefsKeys::InstNicknameKey, "@");
    view = Open();
    view->_toggles[2].Get()->set_isOn(true);
    runtime_->Step();
    SettingsProfileTab* profile = view->_profileTab.Get();
    EXPECT_EQ(profile->_nickname.Get()->text(), "Rider07");
    EXPECT_FLOAT_EQ(profile->_instaUsernameFieldView.Get()->color().a, 0.65f);

    PrefsHelper::SetString(PrefsKeys::NicknameKey, "Vega");
    PrefsHelper::SetString(PrefsKeys::InstNicknameKey, "@vega");
    // The event brings no names with it: the tab reads them again from the preferences, so they
    // have to be stored before it is raised.
    EventManager::Instance().Invoke(ProfileChanged());
    EXPECT_EQ(profile->_nickname.Get()->text(), "Vega");
    EXPECT_FLOAT_EQ(profile->_instaUsernameFieldView.Get()->color().a, 1.0f);

    profile->_changeNameButtons[0].Get()->Press();
    ChangeNamePopup* nickname = nullptr;
    for (IBasePopup* popup : Popups().OpenedPopups()) {
        if (auto* found = dynamic_cast<ChangeNamePopup*>(popup)) nickname = found;
    }
    ASSERT_NE(nickname, nullptr);
    // Opened from settings the popup is not part of the rider setup, and its close button is
    // available.
    EXPECT_FALSE(nickname->options().IsRiderSetup);
    EXPECT_TRUE(nickname->_closeButtons[0].Get()->gameObject()->activeSelf());
    nickname->_closeButtons[0].Get()->Press();
    runtime_->Step();
    // The closed popup is looked for in the open list and not through the old pointer, which may
    // no longer be valid after the frame.
    for (IBasePopup* popup : Popups().OpenedPopups()) {
        EXPECT_EQ(dynamic_cast<ChangeNamePopup*>(popup), nullptr);
    }
}

}  // namespace
}  // namespace mx::test
