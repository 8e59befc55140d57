/*
 * Makes its object outlive scene changes, then loads the dictionary only if none was set
 * beforehand.
 */
#include "src/content/GameDictionaryManager.h"

namespace mx {

void GameDictionaryManager::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (GameDictionary) return;
    if (auto loaded = Data::GameDictionary::LoadShipped(_dictionaryPath)) {
        GameDictionary = std::make_shared<Data::GameDictionary>(std::move(*loaded));
    }
}

}  // namespace mx
