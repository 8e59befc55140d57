/*
 * Follows the jersey's name and number from the stored preferences to the pixels of the drawn
 * texture, and from the edit popup back to the preferences. The first fixture wires a side panel
 * by hand and inspects its labels, its slide and the texture on its renderer. The second opens the
 * popup through the popup controller and hands it recording callbacks. Drawing, sliding and
 * closing take simulated time, so the tests run frames before they check those results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "src/customization/jersey/JerseyInfoEditPopup.h"
#include "src/customization/jersey/JerseyInfoPanel.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/setup/SetupInstall.h"
#include "tests/src/customization/CustomizationFixture.h"

namespace mx {
namespace {

class JerseyTest : public test::CustomizationFixture {
protected:
    // The references are assigned right after AddComponent and before a frame runs, so the panel's
    // first frame finds them set. Preferences that a test wants shown have to be stored before
    // this call.
    JerseyInfoPanel* Panel() {
        auto* panel = engine::GameObject::Create("JerseyInfo")->AddComponent<JerseyInfoPanel>();
        auto* renderer = engine::GameObject::Create("Jersey")->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Standard")));
        panel->JerseyInfoRenderer = renderer;
        panel->JerseyNameLeftPanel = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        panel->JerseyNumberLeftPanel = engine::GameObject::Create("No")->AddComponent<engine::Text>();
        panel->JerseyInfoRoot = engine::RectTransform::Create("Root");
        return panel;
    }

    // Lets 0.3 s pass for the drawing and then takes the main texture from the renderer's
    // material. The cast gives null when there is no texture or it is of another type, which is
    // why callers assert on the result first.
    std::shared_ptr<engine::Texture2D> Jersey(JerseyInfoPanel& panel) {
        runtime_->RunFor(0.3f);
        return std::dynamic_pointer_cast<engine::Texture2D>(panel.JerseyInfoRenderer.Get()->material()->mainTexture());
    }

    // Lit pixels in rows [from, to) counted from the bottom.
    static int Lit(const engine::Texture2D& texture, int from, int to) {
        // A pixel counts when its alpha is above 200 of 255, so faint edge pixels are left out.
        // Pixels lie row after row: in a texture 4 wide, x 1 in row 2 is index 2 * 4 + 1 = 9.
        int lit = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < texture.width(); ++x)
                if (texture.pixels32()[static_cast<std::size_t>(y * texture.width() + x)].a > 200) ++lit;
        return lit;
    }
};

TEST_F(JerseyTest, TheStoredNumberAndNameAreDrawnWhereTheyGoAndPlaceholdersShowWhenEmpty) {
    // The setup's texture renderer, which draws nothing without a window.
    SetupInstall::BuildJerseyTexts();
    JerseyInfoPanel* blank = Panel();
    auto empty = Jersey(*blank);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(blank->JerseyNameLeftPanel.Get()->text(), "Jersey Name");
    EXPECT_EQ(blank->JerseyNumberLeftPanel.Get()->text(), "Jersey No.");
    // The blank texture's width also serves as the height, here and for the second jersey, so the
    // row ranges below rely on square textures of one size.
    const int size = empty->width();
    // The placeholder words appear in the side panel's labels only; the jersey itself stays clear.
    EXPECT_EQ(Lit(*empty, 0, size), 0);

    PrefsHelper::SetString(PrefsKeys::JerseyNo, "27");
    PrefsHelper::SetString(PrefsKeys::JerseyName, "Vega");
    JerseyInfoPanel* panel = Panel();
    auto dressed = Jersey(*panel);
    ASSERT_NE(dressed, nullptr);
    EXPECT_EQ(panel->JerseyNameLeftPanel.Get()->text(), "Vega");
    // The number in the upper half, the name in a band below it, clear around them.
    EXPECT_GT(Lit(*dressed, size / 2, size), 600);
    // In a texture of 512 rows, for example, the number would be sought in rows 256 to 511, the
    // name in rows 64 to 255, and rows 0 to 63 must be clear.
    EXPECT_GT(Lit(*dressed, size / 8, size / 2), 200);
    EXPECT_EQ(Lit(*dressed, 0, size / 8), 0);
}

TEST_F(JerseyTest, ATypedNumberKeepsThreeCharactersAndTheSlideIgnoresPressesWhileMoving) {
    EXPECT_EQ(JerseyInfoPanel::CheckValue("1234"), "123");
    EXPECT_EQ(JerseyInfoPanel::CheckValue("42"), "42");

    JerseyInfoPanel* panel = Panel();
    runtime_->Step(1.0f / 60.0f);
    panel->OnOpenButtonClick();
    // The second press comes 0.2 s into the slide. If it were accepted, the panel would turn back
    // and would not stand open at OpenX after the further 0.5 s.
    runtime_->RunFor(0.2f);
    panel->OnOpenButtonClick();  // mid-slide: ignored
    runtime_->RunFor(0.5f);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FLOAT_EQ(panel->JerseyInfoRoot.Get()->anchoredPosition().x, JerseyInfoPanel::OpenX);
    panel->OnOpenButtonClick();
    // Closing gets 0.7 s in one go, the same time that the opening had in two parts.
    runtime_->RunFor(0.7f);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FLOAT_EQ(panel->JerseyInfoRoot.Get()->anchoredPosition().x, 0.0f);
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

// The edit popup opened from the side panel, as the popup controller shows it.
class JerseyEditPopupTest : public test::CustomizationFixture {
protected:
    // The template is registered before the controller is asked for the popup by its type. The
    // options come in by value and are moved on, so a caller's own copy stays intact.
    JerseyInfoEditPopup* Open(JerseyInfoEditOptions options) {
        JerseyInfoEditPopup::RegisterTemplate();
        PopupController* popups = Singleton<PopupController>::Instance();
        return popups->ShowPopup(
            PopupInfo<JerseyInfoEditPopup>(popups->GetPopupByType(PopupType::JerseyInfoEdit), false),
            std::move(options));
    }
};

TEST_F(JerseyEditPopupTest, EveryKeystrokeReachesTheJerseyANumberKeepsThreeDigitsAndApplyStoresAndCloses) {
    PrefsHelper::SetString(PrefsKeys::JerseyName, "VEGA");
    // The callbacks below capture these locals by reference, so they may only be called while the
    // test body runs.
    std::vector<std::pair<std::string, std::string>> shown, saved;
    int applied = 0;
    JerseyInfoEditOptions options;
    options.Jersey.SetJerseyInfo = [&shown](const std::string& n, const std::string& s) { shown.emplace_back(n, s); };
    options.Jersey.SaveJerseyInfo = [&saved](const std::string& n, const std::string& s) { saved.emplace_back(n, s); };
    options.ApplyCallback = [&applied] { ++applied; };
    JerseyInfoEditPopup* popup = Open(options);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_jerseyNameInputField.Get()->text(), "VEGA");
    // Setting the text triggers the field's change handling, which cuts the fourth character and
    // passes on the shortened number together with the untouched name. Only the last recorded pair
    // is compared, so the number of calls made on the way is left open.
    popup->_jerseyNumberInputField.Get()->set_text("1234");
    EXPECT_EQ(popup->_jerseyNumberInputField.Get()->text(), "123");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), (std::pair<std::string, std::string>{"123", "VEGA"}));
    popup->_jerseyNameInputField.Get()->set_text("NOVA");
    EXPECT_EQ(shown.back(), (std::pair<std::string, std::string>{"123", "NOVA"}));
    // Held by reference: the closed popup is destroyed and freed during the frames below.
    engine::Ref<engine::GameObject> go(popup->gameObject());
    // The recording callbacks store nothing themselves, so the two preferences checked below must
    // be written by the popup's own code. They are read before a frame runs, which means that
    // applying stores at once while closing may take longer.
    popup->_applyButton.Get()->onClick.Invoke();
    EXPECT_EQ(saved, (std::vector<std::pair<std::string, std::string>>{{"123", "NOVA"}}));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyNo), "123");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyName), "NOVA");
    runtime_->RunFor(1.0f);
    // A closed popup may be gone, waiting for destruction or merely inactive, and each outcome
    // counts as closed. The null test comes first because the other two use the object.
    EXPECT_TRUE(go.Get() == nullptr || go.Get()->destroyPending() || !go.Get()->activeInHierarchy());
}

TEST_F(JerseyEditPopupTest, TheButtPatchButtonRunsTheOpenersHandlerAndCloses) {
    int handled = 0;
    JerseyInfoEditOptions options;
    // The jersey callbacks and ApplyCallback stay unset, so this popup must open and close without
    // them.
    options.ButtonHandler = [&handled] { ++handled; };
    JerseyInfoEditPopup* popup = Open(options);
    ASSERT_NE(popup, nullptr);
    // Held by reference: the closed popup is destroyed and freed during the frames below.
    engine::Ref<engine::GameObject> go(popup->gameObject());
    popup->_buttpatchButton.Get()->onClick.Invoke();
    // The handler has run by the time Invoke returns, before the frames in which the popup closes.
    EXPECT_EQ(handled, 1);
    runtime_->RunFor(1.0f);
    EXPECT_TRUE(go.Get() == nullptr || go.Get()->destroyPending() || !go.Get()->activeInHierarchy());
}

}  // namespace
}  // namespace mx
