#pragma once
// The light picture behind the search popup's avatars is turned and faded by the presentation code; the
// popup only makes the picture and hands it over. Until a maker is bound the light stands still.
#include <functional>

namespace engine {
class Image;
}

namespace mx {

class IAvatarLight {
public:
    using Maker = std::function<void(engine::Image& light)>;
    static void BindMaker(Maker maker);
    static void Dress(engine::Image& light);
};

}  // namespace mx
