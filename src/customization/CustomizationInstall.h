#pragma once

namespace mx {

// Start-up parts of customization for the composition root.
class CustomizationInstall {
public:
    CustomizationInstall() = delete;

    // The catalogue holder joins the version list, which queues it when "mx_shop_v2" is out of date.
    static void ProvideHolder();
    // Brings the catalogue holder up, so its local copy is read shortly after (the splash does this).
    static void EnsureCatalogue();
};

}  // namespace mx
