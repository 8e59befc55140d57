#pragma once

#include <memory>
#include <string>

#include "src/frame/panels/ILanguageFlags.h"

namespace mx::root {

// The language list's flags from the game dictionary's flag list.
class DictionaryLanguageFlags final : public ILanguageFlags {
public:
    std::shared_ptr<engine::Sprite> FlagOf(const std::string& language) const override;
};

}  // namespace mx::root
