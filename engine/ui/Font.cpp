/*
 * Creates the default font on first use; all later callers share that one instance.
 */
#include "engine/ui/Font.h"

namespace engine {

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = std::make_shared<Font>();
    return font;
}

}  // namespace engine
