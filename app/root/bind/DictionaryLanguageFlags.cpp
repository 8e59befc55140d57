/*
 * Finds a language's flag in the game dictionary. The result is null while the manager or its
 * dictionary is absent, so callers must cope with a missing flag.
 */
#include "app/root/bind/DictionaryLanguageFlags.h"

#include "engine/bundles/Sprite.h"
#include "src/content/GameDictionaryManager.h"

namespace mx::root {

std::shared_ptr<engine::Sprite> DictionaryLanguageFlags::FlagOf(const std::string& language) const {
    GameDictionaryManager* manager = GameDictionaryManager::Instance();
    if (manager == nullptr || !manager->GameDictionary) return nullptr;
    return manager->GameDictionary->GetLocalizationFlagByCountryName(language);
}

}  // namespace mx::root
