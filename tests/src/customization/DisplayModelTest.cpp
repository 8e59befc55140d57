// A display model dressed by its controller when the catalogue is read only after the model was built:
// the slots come once it is read, and the dresser syncs its controller, which then shows its stored
// choices on the model.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/mesh/CustomizableMeshRoot.h"
#include "src/customization/scene/DisplayModelDresser.h"
#include "src/customization/scene/DisplayModels.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"
#include "tests/support/DressedModel.h"

namespace mx {
namespace {

class DisplayModelTest : public test::ShippedCatalogueFixture {
protected:
    void BeforeCatalogue() override {
        user_->id = 42;
        PrefsHelper::SetInt("rider_1100__Brand_applied", 2);
        PrefsHelper::SetInt("rider_1100__Style_applied", 1);
        PrefsHelper::SetInt("rider_1100__EndPoint_applied", 0);
        engine::GameObject* host = engine::GameObject::Create("Display");
        model_ = DisplayModels::RiderOnly("1975", host->transform());
        ASSERT_NE(model_, nullptr);
        rider_ = host->AddComponent<CustomiztionController>();
        rider_->_id = CustomiztionController::RiderId;
        dresser_ = DisplayModelDresser::Attach(host, model_, {rider_}, true);
        EXPECT_FALSE(dresser_->SlotsBuilt) << "no catalogue read yet";
    }
    engine::Transform* model_ = nullptr;
    CustomiztionController* rider_ = nullptr;
    DisplayModelDresser* dresser_ = nullptr;
};

TEST_F(DisplayModelTest, TheSlotsComeWithTheCatalogueAndTheControllerDressesTheModel) {
    for (int i = 0; i < 600 && !rider_->IsInitialize(); ++i) Step();
    ASSERT_TRUE(rider_->IsInitialize());
    EXPECT_TRUE(dresser_->SlotsBuilt);
    EXPECT_EQ(rider_->RootCustomizableObject.Get(), model_);
    // One slot per rider item, the rider's own body kept beside them.
    for (const char* slot : {"Helmet", "Jersey", "Pants", "Boots", "Gloves", "Buttpatch"})
        EXPECT_TRUE(rider_->MeshRoot()->ContainRootPart(slot)) << slot;
    EXPECT_NE(model_->Find("PhysicsHips"), nullptr);
    const int helmet = rider_->GetFirstItemIndexesByName("Helmet");
    ASSERT_NE(test::PaletteTexture(*rider_, helmet, 2, 1, 0), nullptr);
    EXPECT_EQ(test::ShownTexture(*rider_, "Helmet"), test::PaletteTexture(*rider_, helmet, 2, 1, 0));
}

}  // namespace
}  // namespace mx
