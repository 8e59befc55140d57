/*
 * Holds a string with its style settings and measures it, parsing the rich text lazily. Setters
 * whose input feeds the parser clear a flag, and the next read parses once and keeps the result.
 * Font and line spacing are applied only while measuring, so changing them leaves the cached parse
 * alone.
 */
#include "engine/ui/TextGraphic.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

void TextGraphic::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    parsedValid_ = false;
}

void TextGraphic::set_supportRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    parsedValid_ = false;
}

// The base size goes into the parser, so the cached runs are stale after a change. Negative and
// NaN sizes both fail the comparison and become 0.
void TextGraphic::set_fontSize(float s) {
    fontSize_ = s > 0.f ? s : 0.f;
    parsedValid_ = false;
}

void TextGraphic::set_font(std::shared_ptr<Font> f) {
    font_ = f ? std::move(f) : Font::Default();
}

void TextGraphic::set_lineSpacing(float v) {
    lineSpacing_ = v;
}

void TextGraphic::EnsureParsed() const {
    if (parsedValid_) return;
    parsed_ = RichTextParser::Parse(text_, richText_, dialect(), fontSize_);
    parsedValid_ = true;
}

// The reference points into the cache, so its content changes with the next parse.
const std::string& TextGraphic::GetParsedText() const {
    EnsureParsed();
    return parsed_.plainText;
}

const std::vector<TextRun>& TextGraphic::runs() const {
    EnsureParsed();
    return parsed_.runs;
}

float TextGraphic::preferredWidth() const {
    EnsureParsed();
    float widest = 0.f, line = 0.f;
    for (const TextRun& r : parsed_.runs) {
        float size = r.size.value_or(fontSize_);
        for (char32_t c : Utf8::Decode(r.text)) {
            if (c == U'\n') {
                widest = std::max(widest, line);
                line = 0.f;
                continue;
            }
            // Advances scale with size: an advance of 0.5 at size 14 adds 7, plus the subclass's
            // spacing.
            line += font_->Advance(c) * size + extraSpacingPerGlyph();
        }
    }
    return std::max(widest, line);
}

float TextGraphic::preferredHeight() const {
    EnsureParsed();
    if (parsed_.plainText.empty()) return 0.f;
    float total = 0.f, lineMax = 0.f;
    bool any = false;
    for (const TextRun& r : parsed_.runs) {
        float size = r.size.value_or(fontSize_);
        for (char32_t c : Utf8::Decode(r.text)) {
            if (c == U'\n') {
                // A line is as tall as its largest run; a blank line has none and uses the
                // component's size.
                total += (any ? lineMax : fontSize_) * font_->lineHeight * lineSpacing_;
                lineMax = 0.f;
                any = false;
                continue;
            }
            lineMax = std::max(lineMax, size);
            any = true;
        }
    }
    // No newline closes the last line, so "a\n" measures as two lines.
    total += (any ? lineMax : fontSize_) * font_->lineHeight * lineSpacing_;
    return total;
}

}  // namespace engine
