#pragma once

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace mx {

// Our own in-level ad network's content: the creatives the sponsor tool draws, served in turn into the
// placements the network loads (banners for banners, videos for videos). Installed by the composition
// root as the network's content; the pictures also paint the placeholders and the TV's own clip.
class OwnInLevelAds {
public:
    OwnInLevelAds() = delete;
    static void Install();
    // A material showing the drawn picture of that name; null (with an error) when it cannot be read.
    static std::shared_ptr<engine::Material> Picture(const std::string& name);
};

}  // namespace mx
