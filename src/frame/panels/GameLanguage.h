#pragma once

#include <string>

namespace mx {

// The game's language: the shipped texts table loaded into the localization library, the player's
// choice stored in the preferences and applied again at the next start.
class GameLanguage {
public:
    GameLanguage() = delete;

    // The shipped texts among the built-in resources.
    static constexpr const char* TextsResource = "Localization/Texts";

    // Loads the shipped texts once per run (a missing or broken table is logged: terms then show their
    // keys) and applies the stored language; a stored language the texts do not have gives way to the
    // first listed one.
    static void Start();
    // Makes the language current and stores it; false (nothing changed) when the texts lack it.
    static bool Choose(const std::string& language);
    // The stored choice, empty when none.
    static std::string Stored();
    // Forgets the loaded texts (the end of a run).
    static void Release();

    // Applies the stored language (what Start does after loading).
    static void ApplyStored();
};

}  // namespace mx
