/*
 * Checks how the debug switches get their values: from the scene object at wake, from the presets,
 * and from the settings file. One flag, _isDebugInBuild, decides whether the switches set on a
 * scene object survive its wake. Instance() hands out a single object, so a test that needs a
 * fresh wake must first destroy the earlier one.
 */
#include "src/content/DebugConfigs.h"

#include <gtest/gtest.h>

#include "engine/bundles/Resources.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "tests/src/content/ContentFixture.h"

namespace mx {
namespace {

using DebugConfigsTest = ContentFixture;

// A scene's DebugConfigs with the given switches set before it wakes.
engine::Ref<DebugConfigs> Placed(bool debugInBuild) {
    engine::Ref<DebugConfigs> configs;
    // Holds back the wake while the switches below are set; without it the component would wake
    // before they had their values.
    engine::BuildScope scope;
    configs = engine::GameObject::Create("DebugConfigs")->AddComponent<DebugConfigs>();
    configs->_isDebugInBuild = debugInBuild;
    configs->_isCDN = true;
    configs->_isContentDebug = true;
    configs->_isAllwaysRelease = true;
    configs->_showSuddenDeathTrack = true;
    configs->_autoCompliteStartTutorial = true;
    configs->_autoCompliteRiderSetup = true;
    configs->_showDevPanel = true;
    return configs;  // the wake runs as the scope ends
}

TEST_F(DebugConfigsTest, SwitchesAreClearedAtWakeUnlessTheBuildKeepsThem) {
    for (bool keep : {false, true}) {
        engine::Ref<DebugConfigs> configs = Placed(keep);
        ASSERT_TRUE(configs);
        EXPECT_EQ(configs->IsCDN(), keep);
        EXPECT_EQ(configs->IsContentDebug(), keep);
        EXPECT_EQ(configs->IsAllwaysRelease(), keep);
        EXPECT_EQ(configs->ShowSuddenDeathTrack(), keep);
        EXPECT_EQ(configs->AutoCompliteStartTutorial(), keep);
        EXPECT_EQ(configs->AutoCompliteRiderSetup(), keep);
        EXPECT_EQ(configs->ShowDevPanel(), keep);
        // Frees the place at once for the next pass. If the first object stayed, the second one
        // would be destroyed as a later copy and the ASSERT above would fail.
        engine::Object::DestroyImmediate(configs->gameObject());
    }
}

TEST_F(DebugConfigsTest, LaterCopiesGoAndAnInstanceMadeOnUseHasEverySwitchOff) {
    DebugConfigs* made = DebugConfigs::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsCDN() || made->IsContentDebug() || made->AutoCompliteStartTutorial());

    engine::Ref<DebugConfigs> copy = Placed(true);
    EXPECT_FALSE(copy);  // destroyed at wake: the first one keeps its place
    EXPECT_EQ(engine::Object::FindObjectsOfType<DebugConfigs>().size(), 1u);
}

TEST_F(DebugConfigsTest, Presets) {
    DebugConfigs& configs = *DebugConfigs::Instance();
    // The preset turns _isDebugInBuild on together with two switches, and that flag is what lets
    // switches outlast a wake.
    configs.ReleaseBuild();
    EXPECT_TRUE(configs._isDebugInBuild && configs.IsCDN() && configs.IsContentDebug());
    EXPECT_FALSE(configs.IsAllwaysRelease() || configs.ShowSuddenDeathTrack() || configs.AutoCompliteStartTutorial() ||
                 configs.AutoCompliteRiderSetup() || configs.ShowDevPanel());
    // Applied on top of the release preset, so the three switches expected in addition have to go
    // from off to on here.
    configs.ReplayBuild();
    EXPECT_TRUE(configs._isDebugInBuild && configs.IsCDN() && configs.IsContentDebug() &&
                configs.ShowSuddenDeathTrack() && configs.AutoCompliteStartTutorial() &&
                configs.AutoCompliteRiderSetup());
    EXPECT_FALSE(configs.IsAllwaysRelease());
}

#ifdef MX_TEST_SHIPPED_DATA_DIR
TEST_F(DebugConfigsTest, SwitchesComeFromOurSettingsFile) {
    engine::Resources::set_rootFolder(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/Resources");
    DebugConfigs& configs = *DebugConfigs::Instance();
    // Turned on beforehand, so that the false read after loading must come from the file and not
    // from the default.
    configs._isCDN = true;
    ASSERT_TRUE(configs.LoadSettings(DebugConfigs::SettingsAssetPath));
    EXPECT_FALSE(configs._isDebugInBuild);  // what we ship: a release build, every switch off
    EXPECT_FALSE(configs.IsCDN());
    EXPECT_FALSE(configs.ShowDevPanel());

    engine::LogCapture log;
    // An asset that is not there gives false and an error in the log, not an exception.
    EXPECT_FALSE(configs.LoadSettings("Settings/Missing"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no settings file"));
    engine::Resources::UnloadAll();
}
#endif

}  // namespace
}  // namespace mx
