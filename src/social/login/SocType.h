#pragma once

#include <functional>
#include <vector>

namespace engine {
class Object;
}

namespace mx {

enum class SocType { FB = 0, Apple = 1, Google = 2 };

// The wait popup's options: callback i runs with the popup's optional object i.
struct AwaitLoginFBPopupData {
    std::vector<std::function<void(engine::Object*)>> OptionalCallbacks;
    SocType Type = SocType::FB;
};

}  // namespace mx
