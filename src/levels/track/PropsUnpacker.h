#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Template.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/levels/track/PropsItem.h"
#include "src/levels/track/TrackItems.h"

namespace mx {

class SceneBundles;

// Reads the track texts and finds the templates they name, through one bundle opener the caller
// holds for the whole read. Holds no state: the bundle catalogue is taken afresh on every call.
class PropsUnpacker {
public:
    // An entry with the template that places it; one template may serve many entries.
    using Placement = std::pair<PropsItem, std::shared_ptr<engine::Template>>;

    struct Track {
        std::optional<TrackItems> items;        // none without a readable "track_items"
        std::shared_ptr<engine::Template> tpl;  // none without a track name or object
    };
    struct Back {
        std::optional<BackItem> item;
        std::shared_ptr<engine::Template> tpl;
    };

    // "track_items" of the level bundle and the track object it names.
    Track GetTrack(BundleUnpacker& opener, const std::string& levelBundle) const;
    // "bg_item" of the background bundle and its tile object.
    Back GetBack(BundleUnpacker& opener, const std::string& backBundle) const;
    // "unique_items" of the background bundle; none when it does not read.
    std::optional<UniqueItems> GetUnique(BundleUnpacker& opener, const std::string& backBundle) const;
    // The templates of the entries, in order: each from the first bundle whose item list holds its
    // name; entries without bundle or object are left out.
    std::vector<Placement> GetProps(BundleUnpacker& opener, const std::vector<PropsItem>& props) const;
    // The object of that name in the first bundle listing it; none for an empty name.
    std::shared_ptr<engine::Template> GetSkyBox(BundleUnpacker& opener, const std::string& name) const;

private:
    std::shared_ptr<engine::Template> FindInCatalogue(BundleUnpacker& opener, const std::string& name) const;
};

}  // namespace mx
