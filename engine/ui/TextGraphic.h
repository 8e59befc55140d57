#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>

namespace engine {

// The model shared by plain text (Text) and signed-distance-field text (SdfText): the
// string, rich-text parsing into styled runs, font, size, alignment and measured preferred
// size (from the font's metrics: per-glyph advances, lines from "\n" and <br>).
class TextGraphic : public Graphic, public ILayoutElement {
public:
    TextGraphic() = default;
    TextGraphic(const TextGraphic&) = default;

    const std::string& text() const { return text_; }
    virtual void set_text(std::string t);
    bool supportRichText() const { return richText_; }
    void set_supportRichText(bool v);
    float fontSize() const { return fontSize_; }
    void set_fontSize(float s);
    const std::shared_ptr<Font>& font() const { return font_; }
    void set_font(std::shared_ptr<Font> f);
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float v);

    // Tags removed (what a player reads).
    const std::string& GetParsedText() const;
    const std::vector<TextRun>& runs() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

protected:
    virtual RichTextParser::Dialect dialect() const = 0;
    virtual float extraSpacingPerGlyph() const { return 0.f; }
    void Invalidate() { parsedValid_ = false; }

private:
    void EnsureParsed() const;

    std::string text_;
    bool richText_ = true;
    float fontSize_ = 14.f;
    std::shared_ptr<Font> font_ = Font::Default();
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.f;
    mutable RichTextParser::Result parsed_;
    mutable bool parsedValid_ = false;
};

}  // namespace engine
