/*
 * Builds the world in which the rider setup tests run: an engine on its own folder, the composed
 * subsystems, and a setup wired to an order, a recording rider and a text renderer. SetUp wires
 * everything on an inactive host and activates it last. Tests then act through the stored
 * component pointers, reach popups through Open and move time on with Frames. TearDown takes the
 * world apart in a fixed order, because the run state and the preferences outlive a single fixture
 * object unless they are reset and closed.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/order/IOrderProfile.h"
#include "tests/support/ServiceNeighbours.h"
#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/account/customization/ICustomiztionController.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/setup/SdftextToTexture.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// The setup with the authorization reply under the test's control.
class TestRiderSetup : public FirstRiderSetup {
public:
    // Read again whenever the setup asks, so a test can change the answer between two visits.
    bool linkedSocial = false;

protected:
    bool IsHaveSoc() const override { return linkedSocial; }
};

// Reports no preferences and index 0 for whatever is applied; the name is the one part that
// differs between items.
struct FakeItem : ICustomizableItem {
    std::string Name() const override { return name; }
    std::vector<Preference> GetPreferences() const override { return {}; }
    int AppliedBrandIndex() const override { return 0; }
    int AppliedStyleIndex() const override { return 0; }
    int AppliedEndPointIndex() const override { return 0; }
    std::string name;
};

// A rider controller with a jersey and a butt patch, recording what it is asked.
class FakeRiderCustomization : public engine::MonoBehaviour, public ICustomiztionController {
public:
    // Holds the arguments of one AssignMaterial call, in the order in which they were passed.
    struct Assign {
        int item, brand, style, palette;
        bool apply, dupl;
    };
    FakeRiderCustomization() {
        jersey.name = "Jersey";
        patch.name = "Buttpatch";
    }
    bool IsInitialize() const override { return initialized; }
    std::vector<ICustomizableItem*> ItemsForCustomize() const override {
        // The interface wants mutable pointers from a const method, hence the casts. The pointers
        // lead into this component and are valid as long as it lives. Jersey before patch matches
        // the indices 0 and 1 given by GetFirstItemIndexesByName.
        return {const_cast<FakeItem*>(&jersey), const_cast<FakeItem*>(&patch)};
    }
    std::vector<Preference> GetPreferences() const override { return {}; }
    std::vector<SimpleCustomizeData> GetCurrentStyleBoughtData() const override { return {}; }
    int GetFirstItemIndexesByName(const std::string& itemName) const override {
        // Counted so that a test can tell a remembered index from a repeated search; the counter
        // is mutable because the method is const.
        ++lookups;
        return itemName == "Jersey" ? 0 : itemName == "Buttpatch" ? 1 : -1;
    }
    void AssignMaterial(int iItem, int iBrand, int iStyle, int iPalette, bool isApply, bool checkDupl) override {
        // Records the call and changes no material, so tests can check the exact arguments.
        assigned.push_back({iItem, iBrand, iStyle, iPalette, isApply, checkDupl});
    }

    bool initialized = true;
    mutable int lookups = 0;
    std::vector<Assign> assigned;
    FakeItem jersey;
    FakeItem patch;
};

// A running engine on a fresh persistent folder with the popup manager, the social stand-ins, the menu's
// order, the rider setup (linked to the order) with its jersey fields, four butt-patch toggles and
// jersey model, and the jersey texts' renderer.
class SetupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_setup_");
        engine::RuntimeSettings settings = test::PortraitPhoneSettings(folder_ / "persistent");
        // A sixteenth of a second is exact in binary floating point, so frame times add up without
        // drift: four frames are exactly 0.25.
        settings.frameDeltaTime = 1.0f / 16.0f;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        // The order's run state is static and would carry over from an earlier test in the same
        // process, so it is reset here as well as in TearDown.
        OrderActions::ResetRunState();
        root::GameRoot::ComposeSubsystems({root::Subsystem::Frame, root::Subsystem::Customization,
                                           root::Subsystem::Rewards, root::Subsystem::Social,
                                           root::Subsystem::Presentation});
        test::RegisterNone<IOrderProfile, IProfilePrefsSync>();  // no account
        Singleton<PopupController>::Instance();

        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        engine::GameObject* host = engine::GameObject::Create("Setup");
        // The host stays inactive until the fields, the toggles, the rider and the order's link
        // are set, so that activation finds them in place.
        host->SetActive(false);
        setup = host->AddComponent<TestRiderSetup>();
        setup->JerseyNameInputField = Field("Name", canvas, 200.0f);
        setup->JerseyNumberInputField = Field("Number", canvas, -200.0f);
        for (int i = 0; i < 4; ++i) {
            // The position in this list is the toggle number used by the tests, so index 3 is the
            // last of the four.
            setup->AllButtpatchToggle.emplace_back(engine::GameObject::Create("Patch")->AddComponent<engine::Toggle>());
        }
        jersey = engine::GameObject::Create("Jersey")->AddComponent<engine::MeshRenderer>();
        // The jersey needs a material of its own, because the finished texture is read back from
        // it.
        jersey->set_sharedMaterial(std::make_shared<engine::Material>(nullptr));
        setup->JerseyInfoRenderer = jersey;
        rider = engine::GameObject::Create("Rider")->AddComponent<FakeRiderCustomization>();
        setup->_riderCustomiztion = rider;

        engine::GameObject* texts = engine::GameObject::Create("Texts");
        toTexture = texts->AddComponent<SdftextToTexture>();
        toTexture->camera = texts->AddComponent<engine::Camera>();
        toTexture->NumberText = engine::GameObject::Create("No")->AddComponent<engine::SdfText>();
        toTexture->NameText = engine::GameObject::Create("NameText")->AddComponent<engine::SdfText>();

        order = host->AddComponent<OrderActions>();
        order->_riderSetup = setup;
        host->SetActive(true);
        // Added after activation, so the count covers finishes from this point on. The callback
        // captures the fixture, whose counter it changes.
        setup->OnFirstSetupFin().Add([this] { ++finishes; });
    }

    void TearDown() override {
        // The root is released and the preferences are closed while the engine still exists. The
        // folder is removed last, after whatever keeps its files there has shut down.
        root::GameRoot::Release();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        OrderActions::ResetRunState();
        std::filesystem::remove_all(folder_);
    }

    // Makes an input field with an image and a text component of its own. The callers place the
    // two fields 400 units apart, well beyond the 80 units of height, so they do not overlap.
    static engine::InputField* Field(const std::string& name, engine::RectTransform* canvas, float y) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, canvas);
        rect->set_sizeDelta({400, 80});
        rect->set_anchoredPosition({0, y});
        rect->gameObject()->AddComponent<engine::Image>();
        auto* field = rect->gameObject()->AddComponent<engine::InputField>();
        field->set_textComponent(engine::GameObject::Create("Text")->AddComponent<engine::Text>());
        return field;
    }

    static PopupController& Popups() { return *Singleton<PopupController>::Instance(); }
    // The open popup whose copy is named after the template, else null.
    template <class T>
    static T* Open(const std::string& templateName) {
        for (IBasePopup* popup : Popups().OpenedPopups()) {
            // Searching backwards from position 0 can match at the very start only, which makes
            // this a prefix test: "Popup(Clone)" matches "Popup". The first match decides, so a
            // popup of another type than T yields null and the search stops there.
            if (popup->gameObject()->name().rfind(templateName, 0) == 0) return dynamic_cast<T*>(popup);
        }
        return nullptr;
    }
    void Frames(float seconds) { runtime_->RunFor(seconds); }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    // These pointers refer to components created in SetUp. The fixture does not delete them, and
    // they must not be used once TearDown has reset the engine.
    TestRiderSetup* setup = nullptr;
    OrderActions* order = nullptr;
    engine::MeshRenderer* jersey = nullptr;
    FakeRiderCustomization* rider = nullptr;
    SdftextToTexture* toTexture = nullptr;
    int finishes = 0;
};

}  // namespace mx::test
