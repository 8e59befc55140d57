/*
 * Loads the texts table into the localization library and keeps the library's language in step
 * with the stored preference. Start loads and then applies, Choose switches and then stores, and
 * Release resets the library so that a later Start loads again.
 */
#include "src/frame/panels/GameLanguage.h"

#include <memory>
#include <vector>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

namespace {

bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

}  // namespace

void GameLanguage::Start() {
    if (!Loaded()) {
        // Set before the load is tried, so a failed load is logged once and not tried again until
        // Release clears the flag.
        Loaded() = true;
        auto table = engine::Resources::Load<engine::TextAsset>(TextsResource);
        auto source = std::make_shared<engine::LanguageSource>();
        if (!table) {
            engine::Debug::LogError(std::string("Language: no shipped texts \"") + TextsResource + "\"");
        } else if (!source->LoadJson(table->text())) {
            engine::Debug::LogError(std::string("Language: the shipped texts \"") + TextsResource + "\" do not read");
        } else {
            engine::LocalizationManager::AddSource(source);
        }
    }
    ApplyStored();
}

void GameLanguage::ApplyStored() {
    const std::string stored = Stored();
    if (!stored.empty() && engine::LocalizationManager::HasLanguage(stored)) {
        engine::LocalizationManager::SetCurrentLanguage(stored);
        return;
    }
    // Reached when nothing is stored or the stored name is unknown. The fallback is not written to
    // the preferences, so the player's choice applies again if a later table has that language.
    const std::vector<std::string> languages = engine::LocalizationManager::GetAllLanguages();
    // After a failed load the list can be empty, and front() on an empty vector is undefined.
    if (languages.empty()) return;
    if (!stored.empty()) {
        engine::Debug::LogWarning("Language: the stored \"" + stored + "\" is not among the texts; " +
                                  languages.front() + " instead");
    }
    engine::LocalizationManager::SetCurrentLanguage(languages.front());
}

bool GameLanguage::Choose(const std::string& language) {
    if (!engine::LocalizationManager::HasLanguage(language)) return false;
    engine::LocalizationManager::SetCurrentLanguage(language);
    // Stores the name the library reports after the switch, not the argument, so the preference
    // matches what is really current.
    PrefsHelper::SetString(PrefsKeys::CurrentLanguage, engine::LocalizationManager::CurrentLanguage());
    return true;
}

std::string GameLanguage::Stored() {
    return PrefsHelper::GetString(PrefsKeys::CurrentLanguage);
}

void GameLanguage::Release() {
    // Without a Start before it, this leaves the library untouched.
    if (!Loaded()) return;
    Loaded() = false;
    engine::LocalizationManager::Reset();
}

}  // namespace mx
