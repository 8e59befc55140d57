// The in-level pause: its popup opened from the pause menu, the camera switches, closing and resuming.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/levels/hud/GamePausePopup.h"
#include "src/levels/hud/ICameraModes.h"
#include "src/levels/hud/PausePopupInstall.h"
#include "src/levels/hud/UIPauseMenu.h"
#include "src/race/start/GUIShowHide.h"
#include "tests/support/TestFolders.h"

namespace mx::test {
namespace {

// Opens the pause popup through UIPauseMenu in a bare runtime, without a race scene, and checks
// what it does to time, the race interface and the camera. The recording camera modes are
// installed as the current ones before the popup opens; its switches write into them and each
// ChangeMode call stores the resulting mode. Opening and closing take effect over frames, so the
// tests run two frames before they look for the popup.
class RecordedCameraModes final : public ICameraModes {
public:
    void set_CameraModesSwitcher(bool on) override { fmx = on; }
    void set_CloseFarSwitcher(bool on) override { far = on; }
    void ChangeMode(bool snap) override {
        // The two switches combine into one number: FMX counts 2 and far counts 1, so both on give
        // 3 and both off give 0.
        modes.push_back((fmx ? 2 : 0) + (far ? 1 : 0));
        // Once any call has snapped, this stays true, so one check at the end covers all calls.
        snapped = snapped || snap;
    }
    bool fmx = false;
    bool far = false;
    bool snapped = false;
    std::vector<int> modes;
};

class PausePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("mx_pause_");
        engine::RuntimeSettings s;
        s.screenWidth = 1080;
        s.screenHeight = 1920;
        s.frameDeltaTime = 1.0f / 16.0f;
        s.logToConsole = false;
        s.persistentDataPath = folder_.string();
        // The capture starts before the runtime and is released after it, so it spans the
        // runtime's whole life.
        log = std::make_unique<engine::LogCapture>();
        rt = std::make_unique<engine::Runtime>(s);
        // The popup's template has to be registered before the first pause asks for it.
        PausePopupInstall::RegisterTemplate();
        ICameraModes::set_Current(&camera);
        gui = engine::GameObject::Create("RaceGui");
        auto* showHide = engine::GameObject::Create("GUIShowHide")->AddComponent<GUIShowHide>();
        showHide->_guiObjects = {gui};
        menu = engine::GameObject::Create("UIPauseMenu")->AddComponent<UIPauseMenu>();
    }
    void TearDown() override {
        // The current camera modes point at a member of this fixture, so the pointer is cleared
        // before the fixture goes.
        ICameraModes::set_Current(nullptr);
        // The preference store is closed before its folder is deleted below.
        engine::storage::PlayerPrefs::Close();
        rt.reset();
        log.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Returns null when no popup came up, so callers assert on the result before using it.
    GamePausePopup* Open() {
        menu->PauseGame();
        rt->RunFrames(2, 1.0f / 16.0f);
        return engine::Object::FindObjectOfType<GamePausePopup>();
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Runtime> rt;
    RecordedCameraModes camera;
    engine::GameObject* gui = nullptr;
    UIPauseMenu* menu = nullptr;
};

TEST_F(PausePopupTest, PauseOpensThePopupAtNormalSpeedAndItsCloseButtonsResume) {
    // Slowed time and a hidden interface are set first, so normal speed and a visible interface
    // can only come from the pause.
    engine::Time::set_timeScale(0.5f);
    gui->SetActive(false);
    GamePausePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(gui->activeSelf());  // the race interface stays in view behind it
    ASSERT_EQ(popup->_closeButtons.size(), 2u);

    // Hidden again, so that its return has to come from the resume button.
    gui->SetActive(false);
    popup->_closeButtons[1]->onClick.Invoke();  // resume
    rt->RunFrames(2, 1.0f / 16.0f);
    EXPECT_EQ(engine::Object::FindObjectOfType<GamePausePopup>(), nullptr);  // not kept for reuse
    EXPECT_TRUE(gui->activeSelf());

    // Opened again it is a fresh popup; unpausing keeps normal speed.
    ASSERT_NE(Open(), nullptr);
    // Slowed once more, because opening the popup had already restored the speed and would mask
    // what unpausing does.
    engine::Time::set_timeScale(0.5f);
    menu->UnpauseGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PausePopupTest, CameraSwitchesPickTheModeWithoutSnappingOneListenerPerEnable) {
    GamePausePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    SliderSwitchWrapper* fmx = popup->_cameraModesSwitcher.Get();
    SliderSwitchWrapper* far = popup->_closeFarSwitcher.Get();
    struct Case {
        bool fmx, far;
        int mode;
    };
    // The FMX switch is set silently, so only the far switch reports and each case gives one
    // ChangeMode built from both values. The third case leaves far on as it was and still expects
    // a call: setting the same value reports too.
    for (const Case& c : {Case{true, false, 2}, Case{true, true, 3}, Case{false, true, 1}, Case{false, false, 0}}) {
        fmx->SetWithoutNotify(c.fmx);
        camera.modes.clear();
        far->set_isOn(c.far);
        ASSERT_EQ(camera.modes.size(), 1u);
        EXPECT_EQ(camera.modes[0], c.mode) << c.fmx << c.far;
    }
    EXPECT_FALSE(camera.snapped);

    // A listener added again on enabling without being removed on disabling would make the next
    // switch call ChangeMode twice.
    popup->gameObject()->SetActive(false);
    popup->gameObject()->SetActive(true);
    camera.modes.clear();
    fmx->set_isOn(true);
    EXPECT_EQ(camera.modes.size(), 1u);
}

TEST_F(PausePopupTest, WithoutCameraModesItSaysSoAndStillCloses) {
    // Cleared before opening, so the popup finds no camera modes when it comes up.
    ICameraModes::set_Current(nullptr);
    GamePausePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log->Contains("CameraModsController is Null"));
    popup->_closeButtons[0]->onClick.Invoke();
    rt->RunFrames(2, 1.0f / 16.0f);
    EXPECT_EQ(engine::Object::FindObjectOfType<GamePausePopup>(), nullptr);
}

}  // namespace
}  // namespace mx::test
