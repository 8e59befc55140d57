#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace mx {

// The flag shown beside a language in the language list. The content side registers it in the service
// container; without it the toggles show no flag.
class ILanguageFlags {
public:
    virtual ~ILanguageFlags() = default;
    virtual std::shared_ptr<engine::Sprite> FlagOf(const std::string& language) const = 0;
};

}  // namespace mx
