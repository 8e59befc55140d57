/*
 * Keeps one maker for the whole process and passes it each light picture; with none bound the
 * picture is left untouched.
 */
#include "src/replays/search/IAvatarLight.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace mx {

namespace {

// Made on first use, so a maker can be bound even during static initialization.
IAvatarLight::Maker& Bound() {
    static IAvatarLight::Maker maker;
    return maker;
}

}  // namespace

void IAvatarLight::BindMaker(Maker maker) {
    Bound() = std::move(maker);
}

void IAvatarLight::Dress(engine::Image& light) {
    if (!Bound()) return;
    // A standard exception from the maker costs only the light's effect, not the popup.
    try {
        Bound()(light);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Search: the avatar light could not be dressed: ") + e.what());
    }
}

}  // namespace mx
