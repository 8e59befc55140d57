#pragma once

#include "engine/core/Color.h"
#include "engine/ui/TextGraphic.h"

namespace engine {

// Signed-distance-field UI text: the same model as Text with the wider tag set (see
// RichTextParser) and the extra looks such text offers: outline, character spacing,
// auto-sizing and a visible-character limit (typewriter effects).
class SdfText : public TextGraphic {
public:
    SdfText() { set_fontSize(36.f); }
    SdfText(const SdfText&) = default;

    float characterSpacing() const { return characterSpacing_; }
    void set_characterSpacing(float v) { characterSpacing_ = v; }
    float outlineWidth() const { return outlineWidth_; }
    void set_outlineWidth(float v) { outlineWidth_ = v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
    Color outlineColor() const { return outlineColor_; }
    void set_outlineColor(Color c) { outlineColor_ = c; }
    bool enableAutoSizing() const { return autoSize_; }
    void set_enableAutoSizing(bool v) { autoSize_ = v; }
    float fontSizeMin() const { return fontSizeMin_; }
    void set_fontSizeMin(float v) { fontSizeMin_ = v; }
    float fontSizeMax() const { return fontSizeMax_; }
    void set_fontSizeMax(float v) { fontSizeMax_ = v; }
    // Characters past this count are not drawn; negative shows all.
    int maxVisibleCharacters() const { return maxVisible_; }
    void set_maxVisibleCharacters(int v) { maxVisible_ = v; }
    // The face colour is the graphic colour.
    Color faceColor() const { return color(); }
    void set_faceColor(Color c) { set_color(c); }

protected:
    RichTextParser::Dialect dialect() const override { return RichTextParser::Dialect::Sdf; }
    // Character spacing is in hundredths of an em.
    float extraSpacingPerGlyph() const override { return characterSpacing_ * 0.01f * fontSize(); }

private:
    float characterSpacing_ = 0.f;
    float outlineWidth_ = 0.f;
    Color outlineColor_ = Color::black();
    bool autoSize_ = false;
    float fontSizeMin_ = 18.f;
    float fontSizeMax_ = 72.f;
    int maxVisible_ = -1;
};

}  // namespace engine
