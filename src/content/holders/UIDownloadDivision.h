#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace mx {

// The size line of a division download question; the buttons keep what the scene wired to them. The
// size is the real one: the content network's manifest sizes of the missing bundles.
class UIDownloadDivision : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> YesDownload;
    engine::Ref<engine::Button> NoDownload;
    engine::Ref<engine::Text> SizeTMP;

    // "Download size is  " + the size with two decimals + " mb."
    void Show(float megabytes);
    static std::string SizeText(float megabytes);

    // Bytes of the bundles in the content network's last manifest, each named by its store path without
    // the leading "/" ("assetbundles/android/levels/<name>"); a bundle the manifest lacks counts 0.
    static long long ManifestBytes(const std::vector<std::string>& bundleNames);
    static float Megabytes(long long bytes) { return static_cast<float>(static_cast<double>(bytes) / 1024.0 / 1024.0); }
};

}  // namespace mx
