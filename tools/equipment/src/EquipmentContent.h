#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools::equipment {

struct EquipmentReport {
    std::vector<std::string> errors;
    std::vector<std::string> bundles;  // the bundle files written
};

// Expands the equipment description into the customization catalogue (json/mx_shop_v2.json) and one
// equipment bundle per brand (assetbundles/android/levels/<bundle>) under shippedData: per brand its
// preview, per object and bundle the palette list "palette_items_<object>", per palette its four maps
// and preview, all drawn here. workDir holds the bundles' sources. The same description always gives the
// same bytes. Nothing is claimed done when any error was found.
bool BuildEquipmentContent(const std::filesystem::path& description, const std::filesystem::path& shippedData,
                           const std::filesystem::path& workDir, EquipmentReport& report);

}  // namespace tools::equipment
