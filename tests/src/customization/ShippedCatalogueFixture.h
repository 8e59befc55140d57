#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/content/JsonSaveLoad.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/customization/CustomizationFixture.h"

namespace mx::test {

// The catalogue and the equipment bundles we ship, as a first run finds them: every bundle current and
// the holder's local copy read.
class ShippedCatalogueFixture : public CustomizationFixture {
protected:
    void SetUp() override {
        CustomizationFixture::SetUp();
        BeforeCatalogue();
        auto content = JsonSaveLoad::LoadStreamingFileContainer<GameContentDTO>("json/mx_content");
        ASSERT_TRUE(content.has_value() && content->SceneBundles.has_value());
        for (SceneBundle& entry : content->SceneBundles->Bundles) entry.IsNotUpdated = false;
        LoadedBundlesJson::Instance();
        EventManager::Instance().Invoke(LoadLocalSuccess(&*content));
        holder_ = LoadedEquipmentsJson::Instance();
        Step(70);
        ASSERT_TRUE(holder_->Initialized);
    }

    // What a suite builds while the catalogue is not read yet.
    virtual void BeforeCatalogue() {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_->Step(1.0f / 60.0f);
    }

    CustomiztionControllerDTO Unpacked(const std::string& id) {
        std::optional<CustomiztionControllerDTO> delivered;
        const engine::Coroutine run = holder_->StartCoroutine(
            holder_->GetCustomiztionController(id, [&](CustomiztionControllerDTO dto) { delivered = std::move(dto); }));
        for (int i = 0; i < 30 && run.isRunning(); ++i) Step();
        EXPECT_TRUE(delivered.has_value()) << id;
        return delivered.value_or(CustomiztionControllerDTO{});
    }

    LoadedEquipmentsJson* holder_ = nullptr;
};

}  // namespace mx::test
