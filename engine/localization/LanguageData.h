#pragma once

#include <string>

namespace engine {

// One language of a localization table: its display name ("English", "Portuguese (Brazil)"),
// its code ("en", "pt-BR") and whether it is offered to the player.
struct LanguageData {
    std::string name;
    std::string code;
    bool enabled = true;
};

}  // namespace engine
