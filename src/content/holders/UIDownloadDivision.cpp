#include "src/content/holders/UIDownloadDivision.h"

#include <cstdio>

namespace mx {

std::string UIDownloadDivision::SizeText(float megabytes) {
    char size[32];
    std::snprintf(size, sizeof size, "%.2f", static_cast<double>(megabytes));
    return std::string("Download size is  ") + size + " mb.";
}

void UIDownloadDivision::Show(float megabytes) {
    if (engine::Text* text = SizeTMP.Get()) text->set_text(SizeText(megabytes));
}

}  // namespace mx
