/*
 * Edits a UTF-8 string at a caret while the field has focus. OnKeyboardInput routes characters and
 * keys to the edit methods, which decode the text to code points, change it, encode it back and
 * finish in Changed, so the label is refreshed before listeners hear of it. A click or a selection
 * starts the focus and saves the text for Cancel. Submit, Cancel, losing the selection and being
 * disabled all end it through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextGraphic.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Code points from U+00C0 up count as letters, so accented and non-Latin names pass without a
// character table.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0xC0;
}

}  // namespace

// Zero means no limit, and negative values are stored as zero. A limit shorter than the current
// text cuts the text at once and notifies listeners.
void InputField::set_characterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    if (characterLimit_ > 0 && Utf8::Length(text_) > characterLimit_)
        SetText(Utf8::Prefix(text_, characterLimit_), true);
}

void InputField::set_textComponent(TextGraphic* t) {
    textComponent_ = t;
    ForceLabelUpdate();
}

void InputField::set_placeholder(Graphic* g) {
    placeholder_ = g;
    ForceLabelUpdate();
}

void InputField::set_caretPosition(int p) {
    caret_ = std::clamp(p, 0, Utf8::Length(text_));
}
void InputField::MoveTextEnd(bool) {
    caret_ = Utf8::Length(text_);
}
void InputField::MoveTextStart(bool) {
    caret_ = 0;
}

// Decides whether c may go in at index `at` of cur. For numbers the minus sign must stay first:
// with "-5", a 3 at index 0 is refused because it would give "3-5", while at index 1 it gives
// "-35".
bool InputField::Accepts(char32_t c, const std::u32string& cur, int at) const {
    if (c == U'\n' || c == U'\r') return lineType_ == LineType::MultiLineNewline;
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            if (c == U'-') return at == 0 && (cur.empty() || cur[0] != U'-');
            return IsDigit(c) && !(at == 0 && !cur.empty() && cur[0] == U'-');
        case ContentType::DecimalNumber:
            if (c == U'-') return at == 0 && (cur.empty() || cur[0] != U'-');
            // Point and comma share one allowance, so "1.5" takes neither a second point nor a
            // comma.
            if (c == U'.' || c == U',')
                return cur.find(U'.') == std::u32string::npos && cur.find(U',') == std::u32string::npos;
            return IsDigit(c) && !(at == 0 && !cur.empty() && cur[0] == U'-');
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            if (c == U'@') return cur.find(U'@') == std::u32string::npos;
            return IsDigit(c) || IsAsciiLetter(c) ||
                   std::u32string(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string::npos;
        default:
            return true;
    }
}

// Filters the new text one character at a time against what has been kept so far, as if it were
// typed in order: "1-2" in an IntegerNumber field becomes "12". Refused characters are dropped and
// the rest still goes in.
void InputField::SetText(const std::string& t, bool notify) {
    std::u32string in = Utf8::Decode(t);
    std::u32string out;
    for (char32_t c : in) {
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        bool lineBreak = c == U'\n' || c == U'\r';
        if (lineBreak && lineType_ == LineType::SingleLine) continue;
        // These four types skip Accepts, so a MultiLineSubmit field of such a type keeps line
        // breaks set from code, although typing cannot add them.
        if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected &&
            contentType_ != ContentType::Password && contentType_ != ContentType::Custom &&
            !Accepts(c, out, static_cast<int>(out.size())))
            continue;
        out.push_back(c);
    }
    std::string result = Utf8::Encode(out);
    // Equal text raises no event, so a listener that writes the same value back does not start a
    // loop. The label is still refreshed.
    if (result == text_) {
        ForceLabelUpdate();
        return;
    }
    text_ = result;
    caret_ = std::min(caret_, static_cast<int>(out.size()));
    ForceLabelUpdate();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ForceLabelUpdate() {
    if (TextGraphic* label = textComponent_.Get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            // One mask character stands for each code point, not each byte, so the mask is as long
            // as the caret range.
            label->set_text(Utf8::Encode(std::u32string(static_cast<size_t>(Utf8::Length(text_)), asterisk_)));
        } else {
            label->set_text(text_);
        }
    }
    if (Graphic* p = placeholder_.Get()) p->set_enabled(text_.empty());
}

void InputField::Changed() {
    ForceLabelUpdate();
    onValueChanged.Invoke(text_);
}

void InputField::Insert(char32_t c) {
    std::u32string cur = Utf8::Decode(text_);
    if (characterLimit_ > 0 && static_cast<int>(cur.size()) >= characterLimit_) return;
    caret_ = std::clamp(caret_, 0, static_cast<int>(cur.size()));
    if (!Accepts(c, cur, caret_)) return;
    cur.insert(cur.begin() + caret_, c);
    ++caret_;
    text_ = Utf8::Encode(cur);
    Changed();
}

void InputField::Backspace() {
    std::u32string cur = Utf8::Decode(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(cur.size()));
    if (caret_ == 0) return;
    cur.erase(cur.begin() + (caret_ - 1));
    --caret_;
    text_ = Utf8::Encode(cur);
    Changed();
}

void InputField::Delete() {
    std::u32string cur = Utf8::Decode(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(cur.size()));
    if (caret_ >= static_cast<int>(cur.size())) return;
    cur.erase(cur.begin() + caret_);
    text_ = Utf8::Encode(cur);
    Changed();
}

// A click and a selection can both lead here. The focus check keeps a second call from replacing
// originalText_ with half-edited text or moving the caret.
void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text_;
    MoveTextEnd();
    onSelect.Invoke(text_);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

// Focus ends before the selection is cleared, so an OnDeselect that follows finds the edit already
// closed and raises no second onEndEdit.
void InputField::Submit() {
    if (!focused_) return;
    onSubmit.Invoke(text_);
    DeactivateInputField();
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

// Restoring goes through Changed, so listeners get onValueChanged with the old text before
// onEndEdit reports it.
void InputField::Cancel() {
    if (!focused_) return;
    if (text_ != originalText_) {
        text_ = originalText_;
        caret_ = std::min(caret_, Utf8::Length(text_));
        Changed();
    }
    DeactivateInputField();
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

void InputField::OnKeyboardInput(const KeyboardInput& k) {
    if (!focused_ || !isActiveAndEnabled()) return;
    for (char32_t c : Utf8::Decode(k.text)) {
        // Submit or Cancel may have ended the focus midway. In a single-line field "ab\ncd"
        // submits after "ab" and the "cd" is dropped.
        if (!focused_) return;
        if (c == U'\b') {
            if (!readOnly_) Backspace();
        } else if (c == U'\n' || c == U'\r') {
            if (lineType_ == LineType::MultiLineNewline && !readOnly_)
                Insert(U'\n');
            else
                Submit();
        } else if (c == 0x1B) {
            Cancel();
        } else if (!readOnly_) {
            Insert(c);
        }
    }
    if (!focused_) return;
    // A read-only field refuses edits, but its caret still moves and it can still be submitted or
    // cancelled.
    if (k.backspace && !readOnly_) Backspace();
    if (k.del && !readOnly_) Delete();
    if (k.left) set_caretPosition(caret_ - 1);
    if (k.right) set_caretPosition(caret_ + 1);
    if (k.home) MoveTextStart();
    if (k.end) MoveTextEnd();
    if (k.submit) {
        if (lineType_ == LineType::MultiLineNewline && !readOnly_)
            Insert(U'\n');
        else
            Submit();
    }
    if (k.escape) Cancel();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

// The edit is closed first, so listeners get onEndEdit before onDeselect.
void InputField::OnDeselect() {
    DeactivateInputField();
    onDeselect.Invoke(text_);
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ForceLabelUpdate();
}

void InputField::OnDisable() {
    // Ends a running edit, so the field does not come back still focused when it is enabled again.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
