/*
 * Shows the stored jersey name and number, draws them onto the jersey's texture and slides the
 * side panel in and out. Text flows from the preferences or the input fields into Render, which
 * gets a texture and passes it to ApplyTexture for the material. The edit popup works on the same
 * preferences, and its callbacks bring the panel up to date through SetValuesFromPrefs. The slide
 * is separate from this and keeps its own open and animated flags.
 */
#include "src/customization/jersey/JerseyInfoPanel.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/customization/jersey/JerseyInfoEditPopup.h"
#include "src/customization/jersey/JerseyTextPixels.h"
#include "src/frame/Singleton.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/setup/SdftextToTexture.h"

namespace mx {

std::string JerseyInfoPanel::CheckValue(const std::string& number) {
    // Only the length is limited, not the kind of character: "12" stays as it is, "1234" becomes
    // "123" and "A7b9" becomes "A7b".
    return number.size() > MaxNumberLength ? number.substr(0, MaxNumberLength) : number;
}

void JerseyInfoPanel::Start() {
    SetValuesFromPrefs();
    if (ButtonClickHolder* left = LeftPanelClickListener.Get()) left->PUp.Add(this, &JerseyInfoPanel::OpenEditPopup);
}

void JerseyInfoPanel::OpenEditPopup() {
    engine::Debug::Log("infoPanel click");
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    JerseyInfoEditOptions options;
    // Without a rider setup the jersey callbacks stay empty. The popup then skips drawing while
    // typing, but its apply button still stores the texts.
    if (FirstRiderSetup* setup = engine::Object::FindObjectOfType<FirstRiderSetup>(true))
        options.Jersey = setup->JerseyInfoCallbacks();
    // The callbacks are kept by the popup and may run after this panel is gone, so they hold a
    // checked reference instead of a plain pointer.
    engine::Ref<JerseyInfoPanel> self(this);
    options.ApplyCallback = [self] {
        if (JerseyInfoPanel* panel = self.Get()) panel->SetValuesFromPrefs();
    };
    options.ButtonHandler = [self] {
        // Done before the panel is checked, so the popups close even if the panel no longer
        // exists.
        if (PopupController* all = Singleton<PopupController>::Instance()) all->CloseAllPopups();
        JerseyInfoPanel* panel = self.Get();
        if (panel == nullptr) return;
        if (InfiniteScrollLite* items = panel->ItemsScroll.Get()) items->GoToTarget(panel->ButtpatchButtonGoTo);
        // Typing in the popup may already have stored new texts, so the labels and the jersey are
        // refreshed on this way out too.
        panel->SetValuesFromPrefs();
    };
    popups->ShowPopup(PopupInfo<JerseyInfoEditPopup>(popups->GetPopupByType(PopupType::JerseyInfoEdit), false),
                      std::move(options));
}

void JerseyInfoPanel::SetValuesFromPrefs() {
    const std::string name = PrefsHelper::GetString(PrefsKeys::JerseyName);
    const std::string number = PrefsHelper::GetString(PrefsKeys::JerseyNo);
    if (engine::Text* label = JerseyNameLeftPanel.Get()) label->set_text(name.empty() ? NamePlaceholder : name);
    if (engine::Text* label = JerseyNumberLeftPanel.Get()) label->set_text(number.empty() ? NumberPlaceholder : number);
    // The raw texts are passed on, so the placeholders appear on the labels but are not drawn onto
    // the jersey.
    Render(number, name);
}

void JerseyInfoPanel::SetJerseyInfo() {
    const std::string number = JerseyNumberInputField.Get() ? JerseyNumberInputField.Get()->text() : std::string();
    const std::string name = JerseyNameInputField.Get() ? JerseyNameInputField.Get()->text() : std::string();
    Render(number, name);
    PrefsHelper::SetString(PrefsKeys::JerseyNo, number);
    PrefsHelper::SetString(PrefsKeys::JerseyName, name);
}

void JerseyInfoPanel::Render(const std::string& number, const std::string& name) {
    engine::Ref<JerseyInfoPanel> self(this);
    if (SdftextToTexture* toTexture = SdftextToTexture::Instance()) {
        // The texts are captured by value because the texture may arrive after this call has
        // returned, when the caller's strings may be gone.
        toTexture->TextToTexture(number, name, [self, number, name](std::shared_ptr<engine::Texture2D> texture) {
            if (JerseyInfoPanel* panel = self.Get()) panel->ApplyTexture(std::move(texture), number, name);
        });
        return;
    }
    // Without the text renderer a new texture goes straight to ApplyTexture, which draws the texts
    // itself if the pixels are clear.
    ApplyTexture(engine::Texture2D::Create(SdftextToTexture::kSize, SdftextToTexture::kSize), number, name);
}

void JerseyInfoPanel::ApplyTexture(std::shared_ptr<engine::Texture2D> texture, const std::string& number,
                                   const std::string& name) {
    // No texture means the jersey keeps the one it has. When both texts are empty, the texture is
    // applied without any drawing, which replaces the earlier name and number.
    if (!texture) return;
    // Without a renderer the capture is empty: the texts are drawn into its pixels instead.
    if ((!number.empty() || !name.empty()) && JerseyTextPixels::IsClear(*texture))
        JerseyTextPixels::Draw(*texture, number, name);
    engine::Renderer* jersey = JerseyInfoRenderer.Get();
    if (jersey == nullptr) return;
    if (std::shared_ptr<engine::Material> material = jersey->material()) material->set_mainTexture(std::move(texture));
}

void JerseyInfoPanel::OnOpenButtonClick() {
    // A click during a slide is ignored; otherwise two slides would set the same position in turn.
    if (_isAnimated) return;
    if (_isOpen) {
        Close();
    } else {
        Show();
    }
}

void JerseyInfoPanel::Show() {
    StartCoroutine(Slide(OpenX, true));
}

void JerseyInfoPanel::Close() {
    StartCoroutine(Slide(0.0f, false));
}

// Moves the panel in a straight line from wherever it stands, changing x only. Opening from 0 to
// 224, it is at 224 * (0.25 / 0.5) = 112 after a quarter of a second.
engine::Routine JerseyInfoPanel::Slide(float toX, bool open) {
    _isAnimated = true;
    engine::RectTransform* root = JerseyInfoRoot.Get();
    const float fromX = root != nullptr ? root->anchoredPosition().x : toX;
    for (float t = 0.0f; t < SlideSeconds; t += engine::Time::deltaTime()) {
        // Looked up again on every pass, since the object may be destroyed while the routine waits
        // for the next frame.
        if (engine::RectTransform* rect = JerseyInfoRoot.Get()) {
            engine::Vector2 at = rect->anchoredPosition();
            at.x = fromX + (toX - fromX) * (t / SlideSeconds);
            rect->set_anchoredPosition(at);
        }
        co_await engine::NextFrame{};
    }
    // The loop ends once t reaches SlideSeconds, so its last step falls short of the target; this
    // sets the exact end position.
    if (engine::RectTransform* rect = JerseyInfoRoot.Get()) {
        engine::Vector2 at = rect->anchoredPosition();
        at.x = toX;
        rect->set_anchoredPosition(at);
    }
    // Changed only at the end, so IsOpen reports the old state during the slide. Without a root
    // object the flags still change after the same time.
    _isOpen = open;
    _isAnimated = false;
}

}  // namespace mx
