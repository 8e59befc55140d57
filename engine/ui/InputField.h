#pragma once

#include "engine/ui/TextGraphic.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Graphic;
class TextGraphic;

// Editable text. Tapping it selects and focuses it; typed characters go in at the caret
// (checked against the content type and the character limit, in code points); Backspace,
// Delete, arrows, Home and End edit and move the caret. Return ends a single-line edit
// (onSubmit, then onEndEdit), Escape ends it restoring the text it had when focused, and
// losing the selection (a tap elsewhere) ends it as it stands (onEndEdit).
// onValueChanged follows every change of the text made by typing or by set_text.
class InputField : public Selectable, public IPointerClickHandler, public IKeyboardInputHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    InputField(const InputField&) = default;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;
    Event<const std::string&> onSelect;
    Event<const std::string&> onDeselect;

    const std::string& text() const { return text_; }
    void set_text(const std::string& t) { SetText(t, true); }
    void SetTextWithoutNotify(const std::string& t) { SetText(t, false); }
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void set_contentType(ContentType t) { contentType_ = t; }
    LineType lineType() const { return lineType_; }
    void set_lineType(LineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void set_readOnly(bool v) { readOnly_ = v; }
    // Shown character for passwords and pins.
    char32_t asteriskChar() const { return asterisk_; }
    void set_asteriskChar(char32_t c) { asterisk_ = c; }

    TextGraphic* textComponent() const { return textComponent_.Get(); }
    void set_textComponent(TextGraphic* t);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void set_placeholder(Graphic* g);

    // Caret index in code points, 0..length.
    int caretPosition() const { return caret_; }
    void set_caretPosition(int p);
    void MoveTextEnd(bool shift = false);
    void MoveTextStart(bool shift = false);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Refreshes the text component and placeholder from the field.
    void ForceLabelUpdate();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyboardInput(const KeyboardInput& k) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetText(const std::string& t, bool notify);
    bool Accepts(char32_t c, const std::u32string& current, int at) const;
    void Insert(char32_t c);
    void Backspace();
    void Delete();
    void Submit();
    void Cancel();
    void Changed();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    char32_t asterisk_ = U'*';
    Ref<TextGraphic> textComponent_;
    Ref<Graphic> placeholder_;
    int caret_ = 0;
    bool focused_ = false;
    std::string originalText_;
};

}  // namespace engine
