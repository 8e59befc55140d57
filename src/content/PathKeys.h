#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/content/PathType.h"

namespace mx {

// The one table of content paths. Every content file and bundle has one store-relative path
// (beginning with "/") that is the same on the file store or CDN, under the persistent data folder
// and under the shipped-data folder. The path builders only glue texts; turning a store path into a
// file path (GetFullPath and the Get...FullPath forms) goes through the engine's safe join, because
// the names come from downloaded content and server replies.
class PathKeys {
public:
    PathKeys() = delete;

    static constexpr const char* MainJsonName = "mx_main_json";
    static constexpr const char* LevelsJsonName = "mx_levels";
    static constexpr const char* EquipmentsJsonName = "mx_shop_v2";
    static constexpr const char* BundlesJsonName = "mx_bundles";
    static constexpr const char* BundleItemsJsonName = "bundle_items";
    static constexpr const char* TrackItemsJsonName = "track_items";
    static constexpr const char* BackItemJsonName = "bg_item";
    static constexpr const char* UniqueItemsJsonName = "unique_items";
    static constexpr const char* PaletteItemsJsonName = "palette_items";
    static constexpr const char* TextsJsonName = "mx_texts";
    static constexpr const char* ParametersJsonName = "mx_parameters";
    static constexpr const char* ManifestJsonName = "manifest";
    static constexpr const char* SponsorsJsonName = "mx_sponsors";
    static constexpr const char* JsonExt = ".json";
    static constexpr const char* PngExt = ".png";
    static constexpr const char* EquipPackBundle = "equip_pack";
    static constexpr const char* DefaultBrand = "BrandPreviewQuor_white";

    // The content catalogue file: "mx_content", or "mx_content_debug_2" while the debug content
    // switch is on.
    static std::string ContentJsonName();

    struct Prefix {
        static constexpr const char* Back = "bg_";
        static constexpr const char* BrandPreview = "BrandPreview";
        static constexpr const char* PalettePreview = "palette_preview_";
        static constexpr const char* Map = "map_";
    };

    // Suffixes of the texture maps of an equipment item.
    struct Postfix {
        static constexpr const char* Albedo = "_albedo";
        static constexpr const char* Ao = "_ao";
        static constexpr const char* Metallic = "_metallic";
        static constexpr const char* Normal = "_normal";
    };

    struct Folders {
        static constexpr const char* Json = "json";
        static constexpr const char* Sponsors = "sponsors";
        static constexpr const char* Brands = "Brands";
        static constexpr const char* Divisions = "divisions";
        static constexpr const char* TrackIcons = "TrackIcons";
        static constexpr const char* TrackIconsPrefix = "icons_";
        static constexpr const char* SceneBundles = "assetbundles/android/levels";
        static constexpr const char* BestReplay = "BestReplay";
        // The engine's built-in resources folder under the shipped-data folder.
        static constexpr const char* Folder = "Resources";
    };

    // Store paths.
    static std::string GetJsonResourcePath(std::string_view fileName);        // "/json/" + name + ".json"
    static std::string GetBundlesResourcePath(std::string_view fileName);     // "/assetbundles/android/levels/" + name
    static std::string GetSponsorsResourcePath(std::string_view fileName);    // "/sponsors/" + name + ".png"
    static std::string GetBestReplayResourcePath(std::string_view fileName);  // "/BestReplay/" + name + ".json"
    static std::string GetBrandsResourcePath(std::string_view fileName);      // "/Brands/" + name

    // The root folder of the path type, then the store path (a leading "/" or none gives the same
    // result). Nothing, with a logged error, when the path would leave the root (absolute parts,
    // "..", ".", empty parts, backslashes).
    static std::optional<std::string> GetFullPath(std::string_view filePath, PathType pathType);
    static std::optional<std::string> GetJsonFullPath(std::string_view fileName, PathType pathType);
    static std::optional<std::string> GetBundlesFullPath(std::string_view fileName, PathType pathType);
    static std::optional<std::string> GetSponsorsFullPath(std::string_view fileName, PathType pathType);
    static std::optional<std::string> GetBestReplayFullPath(std::string_view fileName, PathType pathType);

    static std::string RootFolder(PathType pathType);
};

}  // namespace mx
