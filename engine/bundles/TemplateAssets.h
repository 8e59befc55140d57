#pragma once
// TemplateAssets: the assets a bundle's template names in its fields, loaded with it and kept by
// it, so the template still instantiates whole after its bundle is closed. A text that named
// nothing loadable when the template was made (itself, or one of the templates making it) is asked
// of the bundle again at build time, while the bundle is open.
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundles/BundleFormat.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateTree.h"

namespace engine {

class AssetBundle;

class TemplateAssets {
public:
    TemplateAssets(std::shared_ptr<const TemplateTree> tree, std::weak_ptr<AssetBundle> bundle)
        : tree_(std::move(tree)), bundle_(std::move(bundle)) {}

    // `text` is one of the tree's field texts.
    void Add(std::string_view text, std::shared_ptr<Object> asset);
    // After the last Add: kept in text order, each text once.
    void Finish();
    Object* Resolve(std::string_view text);

    // "Sprite:Left" names the sprite Left; a plain name takes the first asset of any kind. Inline:
    // a template splits every text of its fields when it loads.
    static std::pair<std::optional<AssetType>, std::string_view> SplitTypedName(std::string_view text) {
        const auto colon = text.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view prefix = text.substr(0, colon);
            for (AssetType t :
                 {AssetType::Text, AssetType::Texture, AssetType::Sprite, AssetType::Mesh, AssetType::Template})
                if (prefix == AssetTypeName(t)) return {t, text.substr(colon + 1)};
        }
        return {std::nullopt, text};
    }

private:
    std::shared_ptr<const TemplateTree> tree_;  // the texts of found_ point into it
    std::weak_ptr<AssetBundle> bundle_;
    std::vector<std::pair<std::string_view, std::shared_ptr<Object>>> found_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> later_;
};

}  // namespace engine
