#pragma once

#include "engine/ui/TextGraphic.h"

namespace engine {

// Plain UI text (basic rich-text tags: b, i, color, size).
class Text : public TextGraphic {
public:
    Text() = default;
    Text(const Text&) = default;

protected:
    RichTextParser::Dialect dialect() const override { return RichTextParser::Dialect::Basic; }
};

}  // namespace engine
