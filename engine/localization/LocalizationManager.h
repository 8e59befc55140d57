#pragma once

#include "engine/core/Event.h"
#include "engine/localization/LanguageSource.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's language and its terms (application-wide, main thread).
//
// Sources are searched in the order they were added. The current language starts as the
// first enabled language of the first source. A term missing in the current language falls
// back to the fallback language (the first language when none is set), then to the term's
// key itself, so a missing text shows up on screen and in the log (one warning per term)
// instead of as an empty label. Changing the language raises OnLocalizeEvent, which the
// Localize components use to refresh their texts.
class LocalizationManager {
public:
    static void AddSource(std::shared_ptr<LanguageSource> source);
    // Reads a JSON or CSV table into a new source; false (logged) when it cannot be read.
    static bool LoadFile(const std::string& path);
    static const std::vector<std::shared_ptr<LanguageSource>>& Sources();
    // Drops sources, languages and listeners (tests).
    static void Reset();

    static std::string CurrentLanguage();
    // Accepts a name or code, with or without region; false (and logged) for an unknown one.
    static bool SetCurrentLanguage(std::string_view language);
    static void set_CurrentLanguage(std::string_view language) { SetCurrentLanguage(language); }
    static std::string CurrentLanguageCode();
    static void set_CurrentLanguageCode(std::string_view code) { SetCurrentLanguage(code); }
    static std::string FallbackLanguage();
    static void set_FallbackLanguage(std::string_view language);

    static std::vector<std::string> GetAllLanguages(bool skipDisabled = true);
    static std::vector<std::string> GetAllLanguagesCode(bool skipDisabled = true);
    static bool HasLanguage(std::string_view language, bool allowDiscardingRegion = true, bool skipDisabled = true);
    // The language's full name as the tables spell it, or empty.
    static std::string GetLanguageName(std::string_view language, bool allowDiscardingRegion = true);

    static std::string GetTranslation(const std::string& term);
    // In a given language (name or code); an empty language means the current one.
    static std::string GetTranslation(const std::string& term, std::string_view language);
    // By index in GetAllLanguages(false) (every language, disabled ones too).
    static std::string GetTranslationByLanguageIndex(const std::string& term, int languageIndex);
    // Without fallback: false when the language has no text for the term.
    static bool TryGetTranslation(const std::string& term, std::string& out, std::string_view language = {});

    static Event<>& OnLocalizeEvent();
};

}  // namespace engine
