/*
 * Formats a download size for the text view and asks the content network for the summed size of a
 * list of bundles.
 */
#include "src/content/holders/UIDownloadDivision.h"

#include <cstdio>

#include "src/content/PathKeys.h"
#include "src/content/download/CDNService.h"

namespace mx {

// 12.5 gives "Download size is  12.50 mb."
std::string UIDownloadDivision::SizeText(float megabytes) {
    char size[32];
    std::snprintf(size, sizeof size, "%.2f", static_cast<double>(megabytes));
    return std::string("Download size is  ") + size + " mb.";
}

void UIDownloadDivision::Show(float megabytes) {
    if (engine::Text* text = SizeTMP.Get()) text->set_text(SizeText(megabytes));
}

long long UIDownloadDivision::ManifestBytes(const std::vector<std::string>& bundleNames) {
    const CDNService* cdn = CDNService::Instance();
    // Without the service the result is 0, the same as for bundles of no known size.
    if (cdn == nullptr) return 0;
    std::vector<std::string> files;
    files.reserve(bundleNames.size());
    // The path must not be empty, since substr(1) throws on an empty string.
    for (const std::string& name : bundleNames) files.push_back(PathKeys::GetBundlesResourcePath(name).substr(1));
    return cdn->GetSize(files);
}

}  // namespace mx
