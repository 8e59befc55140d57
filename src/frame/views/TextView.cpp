/*
 * Finds its text component on first use, so UpdateView needs no earlier setup call.
 */
#include "src/frame/views/TextView.h"

namespace mx {

void TextView::UpdateView(const std::optional<std::string>& text) {
    if (!TextMP) TextMP = GetComponent<engine::SdfText>();
    if (engine::SdfText* shown = TextMP.Get()) shown->set_text(text.value_or(std::string()));
}

}  // namespace mx
