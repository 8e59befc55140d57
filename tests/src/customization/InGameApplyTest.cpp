// A customized display set up with fewer than two objects reports the fault and leaves them as they are.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "src/customization/scene/CustomizationInGameApply.h"

namespace mx {
namespace {

TEST(InGameApply, FewerThanTwoObjectsLogsAnErrorAndChangesNothing) {
    engine::RuntimeSettings settings;
    settings.logToConsole = false;
    engine::Runtime runtime(settings);
    for (const int count : {0, 1}) {
        engine::LogCapture log;
        engine::GameObject* stock = engine::GameObject::Create("Stock");
        engine::GameObject* display = engine::GameObject::Create("Display");
        auto* apply = display->AddComponent<CustomizationInGameApply>();
        if (count == 1) apply->ObjectsForApply.emplace_back(stock);
        runtime.Step();
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "needs two objects")) << count;
        EXPECT_TRUE(stock->activeSelf()) << count;
        EXPECT_FLOAT_EQ(display->transform()->position().z, 0.0f) << count;
    }
}

}  // namespace
}  // namespace mx
