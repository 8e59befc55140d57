#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/buttons/ButtonClickHolder.h"
#include "src/frame/lists/InfiniteScrollLite.h"

namespace mx {

// The rider garage's jersey side panel: the stored name and number (placeholders when empty), drawn onto
// the jersey's texture, and a panel that slides open and closed. Name and number are local preferences.
class JerseyInfoPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePlaceholder = "Jersey Name";
    static constexpr const char* NumberPlaceholder = "Jersey No.";
    static constexpr float OpenX = 224.0f;
    static constexpr float SlideSeconds = 0.5f;
    // What the edit popup keeps of a typed number.
    static constexpr std::size_t MaxNumberLength = 3;

    engine::Ref<engine::RectTransform> JerseyInfoRoot;
    engine::Ref<engine::Renderer> JerseyInfoRenderer;
    engine::Ref<engine::InputField> JerseyNameInputField;
    engine::Ref<engine::InputField> JerseyNumberInputField;
    engine::Ref<engine::Text> JerseyNameLeftPanel;
    engine::Ref<engine::Text> JerseyNumberLeftPanel;
    // The item list of the customize panel, scrolled to the butt patch from the edit popup; may be empty.
    engine::Ref<InfiniteScrollLite> ItemsScroll;
    std::string ButtpatchButtonGoTo = "Buttpatch";
    // A pointer-up on the left panel opens the edit popup; may be empty.
    engine::Ref<ButtonClickHolder> LeftPanelClickListener;

    // A typed number cut to its first three characters.
    static std::string CheckValue(const std::string& number);

    void SetValuesFromPrefs();
    // The edit popup, bound to the first rider setup's jersey rendering and store.
    void OpenEditPopup();
    // The input fields' texts drawn and stored.
    void SetJerseyInfo();
    void OnOpenButtonClick();
    void Show();
    void Close();
    bool IsOpen() const { return _isOpen; }
    bool IsAnimated() const { return _isAnimated; }

    void Start() override;

private:
    void Render(const std::string& number, const std::string& name);
    void ApplyTexture(std::shared_ptr<engine::Texture2D> texture, const std::string& number, const std::string& name);
    engine::Routine Slide(float toX, bool open);

    bool _isOpen = false;
    bool _isAnimated = false;
};

}  // namespace mx
