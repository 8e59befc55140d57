/*
 * Resolves an asset class to its bundle type tag at compile time, with nullopt standing for no
 * restriction on the type.
 */
#pragma once
// Which bundle asset type a C++ asset class is loaded from. Object means any type.
#include <optional>
#include <type_traits>

#include "engine/bundles/BundleFormat.h"
#include "engine/bundles/Sprite.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

template <class T>
constexpr std::optional<AssetType> BundleAssetKind() {
    // The comparisons are exact, so a class derived from a listed one gets no mapping and reaches
    // the assert. The assert tests sizeof(T) to depend on T, which makes it fire only for an
    // instantiation that takes that branch.
    if constexpr (std::is_same_v<T, Object>)
        return std::nullopt;
    else if constexpr (std::is_same_v<T, TextAsset>)
        return AssetType::Text;
    else if constexpr (std::is_same_v<T, Texture2D> || std::is_same_v<T, Texture>)
        return AssetType::Texture;
    else if constexpr (std::is_same_v<T, Sprite>)
        return AssetType::Sprite;
    else if constexpr (std::is_same_v<T, Mesh>)
        return AssetType::Mesh;
    else if constexpr (std::is_same_v<T, Template>)
        return AssetType::Template;
    else
        static_assert(!sizeof(T), "not a bundle asset class");
}

}  // namespace engine
