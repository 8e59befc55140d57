/*
 * Turns one stored argument into text by switching on its kind. Numbers go to the NumberFormat
 * overload for their type and width, while booleans and text ignore the format.
 */
#include "engine/text/FormatArg.h"

#include "engine/text/NumberFormat.h"

namespace engine::text {

std::string FormatArg::Format(std::string_view format) const {
    switch (kind_) {
        case Kind::Signed:
            // Integers of one, two or four bytes share the 32-bit overload.
            if (bytes_ <= 4) return NumberFormat::Format(static_cast<std::int32_t>(signed_), format);
            return NumberFormat::Format(signed_, format);
        case Kind::Unsigned:
            if (bytes_ <= 4) return NumberFormat::Format(static_cast<std::uint32_t>(unsigned_), format);
            return NumberFormat::Format(unsigned_, format);
        case Kind::Float:
            return NumberFormat::Format(static_cast<float>(real_), format);
        case Kind::Double:
            return NumberFormat::Format(real_, format);
        case Kind::Bool:
            return signed_ != 0 ? "True" : "False";
        case Kind::Text:
            // text_ is just a view, so the caller's string must live until this copy is made.
            return std::string(text_);
    }
    return {};
}

}  // namespace engine::text
